/*
 * Builds a panel with a counter and an icon, parks it above the screen and slides it in and out
 * once per prize. The counter text is drawn first, because the icon is placed by measuring where
 * that text ends. The wheel kind only affects the font, place and size of the number.
 */
#include "scenes/wheel/results_panel.hpp"

#include "stage/image.hpp"

namespace slots {
namespace {

constexpr double HIDDEN_Y = -0.2 * CH;
constexpr double SHOWN_Y = 0.38 * CH;
constexpr Millis SLIDE_TIME = 1000ms;
constexpr Millis STAY_TIME = 3000ms;

std::string iconFrame(Boost boost) {
    return fmt::format("Ikon-(x{})_01", typeNumber(boost));
}

std::string iconFrame(Charm charm) {
    constexpr std::array NAMES{"klever", "lapka", "monetka", "podkova"};
    // The charm's number is used as an index without a check, so it must lie between 0 and 3. A
    // new charm needs its name here, at the place of its number.
    return fmt::format("Ikon-({})", NAMES[static_cast<std::size_t>(typeNumber(charm))]);
}

BitmapCounterConfig numberConfig(const Screen& screen, WheelKind kind) {
    BitmapCounterConfig config{.name = "wheelPrize", .maxWidth = fromArt(700)};
    if (kind == WheelKind::classic) {
        config.font = screen.bitmapFont("iz_gold_100_200");
        config.at = {-fromArt(30), 0.01 * CW};
        config.charSize = fromArt(80, 160);
    } else {
        config.font = screen.bitmapFont("ombrel_gold_100_200");
        config.at = {0, 0.017 * CW};
    }
    return config;
}

}  // namespace

ResultsPanel::ResultsPanel(Screen& screen, stage::ImageSheet sheet, WheelKind kind, double x)
    : screen_(screen), sheet_(std::move(sheet)), panel_(screen.scene().view->addGroup({x, HIDDEN_Y})) {
    panel_->name = "resultsPanel";
    panel_->addImage(sheet_.frame("win_1"));
    number_ = screen.addCounter(*panel_, numberConfig(screen, kind));
    icon_ = panel_->addImage({});
    icon_->yScale = 1.1;
}

stage::Task ResultsPanel::show(WheelPrize prize) {
    number_->drawText(Formatter().format(prize.money) + (prize.item ? " + " : ""));
    if (prize.item) showItem(*prize.item);
    panel_->y = HIDDEN_Y;
    panel_->toFront();

    stage::Scope& scope = screen_.scene().scope;
    co_await scope.tween(panel_, {.y = SHOWN_Y}, SLIDE_TIME, {.easing = stage::Easing::outExpo});
    screen_.step("onWheelRotationEnd_transition3");
    // The delay is the time the panel rests in view: 1 s down, 3 s still and 1 s up, so the whole
    // task takes about 5 s.
    co_await scope.tween(panel_, {.y = HIDDEN_Y}, SLIDE_TIME,
                         {.easing = stage::Easing::inExpo, .delay = STAY_TIME});
    screen_.step("onWheelRotationEnd_transition4");
}

void ResultsPanel::showItem(const WheelItem& item) {
    screen_.step("getResultsBuffSpriteFrameIndex");
    // The visitor picks the iconFrame overload for the type held, a boost or a charm.
    icon_->name = std::visit([](auto type) { return iconFrame(type); }, item.type);
    icon_->setFrame(sheet_.frame(icon_->name));
    // The text ends in a space, which the left half of the icon covers.
    const double textEnd = panel_->contentToLocal({number_->contentBounds().xMax, 0}).x;
    const Point nudge = std::holds_alternative<Charm>(item.type) ? Point{0, 0.01 * CH} : Point{-0.01 * CW, 0};
    // With the nudge, a boost lands 0.01 * CW to the right of the text's end, and a charm 0.02 *
    // CW to the right and 0.01 * CH lower.
    icon_->setPosition(Point{textEnd + 0.02 * CW, 0.01 * CW} + nudge);
}

}  // namespace slots
