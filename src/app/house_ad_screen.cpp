/*
 * Shows a five-second animated ad on the stage's system layer and tells the caller whether it was
 * watched through. `play` builds the whole view and starts its animations; either the close button
 * or the end of the progress bar then calls `end`, which cancels whatever is still running. A
 * non-null `view_` means that an ad is playing, and `onEnd_` holds its callback for that time.
 */
#include "app/house_ad_screen.hpp"

#include "platform/platform.hpp"
#include "services/packs/image_sheet_service.hpp"
#include "stage/stage.hpp"
#include "widgets/pane.hpp"
#include "widgets/screen.hpp"

namespace slots {
namespace {

constexpr Millis AD_TIME = 5s;
constexpr Millis FIRST_REEL_TIME = 1600ms;
constexpr Millis REEL_STAGGER = 600ms;
// The last reel stops at 1600 + 2 * 600 = 2800 ms, so the slogan starts to appear 100 ms later.
constexpr Millis SLOGAN_DELAY = 2900ms;
constexpr Millis SLOGAN_TIME = 300ms;

constexpr int REELS = 3;
constexpr int MIDDLE_REEL = REELS / 2;
constexpr int PASSING_SYMBOLS = 12;
constexpr int FRUITS = 4;
constexpr Size WINDOW{84, 96};
constexpr double REEL_PITCH = 92;
constexpr Point SLOGAN = onScreen(0.5, 0.79);
constexpr Point CLOSE_BUTTON{CW - 24, 24};
constexpr Box PROGRESS_BAR = Box::around({CW / 2, CH - 14}, {400, 5});

}  // namespace

HouseAdScreen::HouseAdScreen(App& app) : app_(app), scope_(app.stage, stage::Scope::Clock::device) {
    app_.platform.ads.setScreen(this);
}

HouseAdScreen::~HouseAdScreen() {
    app_.platform.ads.setScreen(nullptr);
    if (view_) view_->removeSelf();
}

void HouseAdScreen::play(std::function<void(bool)> onEnd) {
    // An ad that is still playing ends as not watched, so its caller gets an answer before the
    // callback is replaced.
    if (view_) end(false);
    const Pack pack = packNamed(app_, "universal");
    const stage::ImageSheet sheet = app_.imageSheets->getImageSheet(pack, "house_ad");
    onEnd_ = std::move(onEnd);
    app_.stage.cancelTouches();
    view_ = app_.stage.systemLayer().addGroup();
    view_->name = "houseAd";
    swallowTouches(*view_->addRect(PANE_BOX, PANE_COLOR));
    view_->addImage(app_.imageSheets->getJPGImageSheet(pack, "house_ad_back").frame("back"),
                    onScreen(0.5, 0.5));
    for (int reel = 0; reel < REELS; ++reel) addReel(sheet, reel);

    const stage::ImagePtr slogan = view_->addImage(sheet.frame("slogan"), SLOGAN);
    slogan->alpha = 0;
    slogan->setScale(2);
    scope_.tween(slogan, {.scale = 1, .alpha = 1}, SLOGAN_TIME,
                 {.easing = stage::Easing::outQuad, .delay = SLOGAN_DELAY});

    const auto close = view_->add<stage::Button>(sheet.frame("close"), sheet.frame("close_pushed"));
    close->name = "closeAdBtn";
    close->setPosition(CLOSE_BUTTON);
    close->onRelease = [this] { end(false); };

    view_->addRect(PROGRESS_BAR, Color::grey(0, 0.6));
    const stage::RectPtr progress = view_->addRect(PROGRESS_BAR, Color::bytes(255, 214, 64));
    progress->anchorX = 0;
    progress->x = PROGRESS_BAR.xMin;
    progress->xScale = 0;
    scope_.animate(AD_TIME, [progress](double share) { progress->xScale = share; }).then([this] {
        end(true);
    });
}

// The strip has the seven at its origin and twelve fruits below it. It starts 12 * 96 = 1152 units
// too high, which puts the last fruit in the window, and slides down to 0, where the seven stops.
// Adding `reel` to the place shifts the order of the fruits, so neighbouring reels do not show the
// same one side by side at the start.
void HouseAdScreen::addReel(const stage::ImageSheet& sheet, int reel) {
    const stage::GroupPtr window = view_->addGroup({CW / 2 + (reel - MIDDLE_REEL) * REEL_PITCH, CH / 2});
    window->clip = Box::around({0, 0}, WINDOW);
    const stage::GroupPtr strip = window->addGroup({0, -PASSING_SYMBOLS * WINDOW.height});
    strip->addImage(sheet.frame("seven"));
    for (int place = 1; place <= PASSING_SYMBOLS; ++place)
        strip->addImage(sheet.frame(fmt::format("fruit{}", (place + reel) % FRUITS + 1)),
                        {0, place * WINDOW.height});
    scope_.tween(strip, {.y = 0}, FIRST_REEL_TIME + reel * REEL_STAGGER, {.easing = stage::Easing::outQuad});
}

void HouseAdScreen::end(bool watchedToTheEnd) {
    scope_.cancelAll();
    // Both members are emptied before the callback runs, so `isPlaying` is already false for it
    // and it may start another ad.
    std::exchange(view_, nullptr)->removeSelf();
    std::exchange(onEnd_, nullptr)(watchedToTheEnd);
}

}  // namespace slots
