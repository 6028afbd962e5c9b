/*
 * Reads the percentage towards the next level afresh on each call and passes it to the label in
 * hundredths and to the bar as a width, either at once or animated.
 */
#include "widgets/experience_bar.hpp"

#include <cmath>

#include "content/application_data.hpp"
#include "services/shared_state.hpp"
#include "widgets/screen.hpp"

namespace slots {
namespace {

constexpr double FULL_WIDTH = 0.158 * CW;
/// As long as the label's count.
constexpr Millis GROWTH_TIME = 470ms;

double percentage(const SharedState& shared) {
    return shared.appData.calculatePercentageToNextLevel(shared.user.experience);
}

// Rounds up from a fraction of about 0.1, and keeps at least 1 so that zero progress still shows a
// sliver. With a full width of 200, 1.2 percent is 2.4, which gives 3.
double barWidth(double percent) {
    return std::max(1.0, std::floor(FULL_WIDTH * percent / 100 + 0.9));
}

// 50.123 percent becomes 5012; anything above 100 becomes 10000.
Credits hundredths(double percent) {
    return Credits{std::llround(std::min(percent, 100.0) * 100)};
}

}  // namespace

ExperienceBar::ExperienceBar(Screen& screen, stage::ImagePtr bar, CounterPtr label)
    : screen_(screen),
      growth_(screen.scene().lifetime.child()),
      bar_(std::move(bar)),
      label_(std::move(label)) {
    bar_->anchorX = 0;
}

void ExperienceBar::draw() {
    screen_.step("updateExperienceProgressBar");
    const double percent = percentage(screen_.app.shared);
    // A growth still running would go on changing the width that is set below.
    growth_.cancelAll();
    label_->drawValue(hundredths(percent));
    bar_->setWidth(barWidth(percent));
}

void ExperienceBar::count() {
    screen_.step("updateExperienceProgressBar");
    const double percent = percentage(screen_.app.shared);
    if (percent > 100) {
        label_->drawValue(hundredths(percent));
    } else {
        label_->countToNewValue(hundredths(percent));
    }
    growth_.cancelAll();
    growth_.tween(bar_, {.width = barWidth(percent)}, GROWTH_TIME);
}

}  // namespace slots
