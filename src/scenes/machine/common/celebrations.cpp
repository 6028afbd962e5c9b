/*
 * Shows the celebrations for five of a kind, a mega win and a new level above the machine. Each
 * class builds its pictures once, hidden, and its show coroutine resets, reveals, animates and
 * hides them again, so the same nodes serve every time. Waits and tweens run on the view's scope,
 * and each show begins with the same short lead-in before its sound. The new level panel must be
 * filled before it is shown, since showing it sets no text.
 */
#include "scenes/machine/common/celebrations.hpp"

#include "content/build_constants.hpp"
#include "content/edition.hpp"
#include "scenes/machine/common/machine_view.hpp"

namespace slots {
namespace {

using stage::Easing;

constexpr Millis LEAD_IN = 300ms;
constexpr Size PANEL_SIZE = fromArt(1800, 1100);
constexpr Point MIDDLE = onScreen(0.5, 0.5);

/// How far beyond the screen's edges the banner waits.
constexpr double BANNER_PARKING = 200;
constexpr Millis BANNER_ENTRY = 3000ms;
constexpr Millis BANNER_EXIT = 1600ms;

constexpr int MEGA_WIN_STEPS = 219;
constexpr Millis MEGA_WIN_PERIOD = 37ms;
// The 219 steps of 37 ms take 8103 ms, so the counters are done well before this wait ends.
constexpr Millis MEGA_WIN_COUNTING = 11000ms;
constexpr Millis MEGA_WIN_REST = 1000ms;
constexpr Millis MEGA_WIN_SHRINKING = 300ms;

constexpr Millis NEW_LEVEL_ZOOM = 1000ms;
constexpr Millis NEW_LEVEL_REST = 3600ms;
constexpr std::string_view EMPTY_HOLE = "congrats_hole";

// The group is hidden from the start, so nothing appears until a show makes it visible.
stage::GroupPtr addHiddenGroup(MachineView& view, std::string name, Point at) {
    stage::GroupPtr group = view.layers.groupOnTopWhereMaskIsApplied->addGroup(at);
    group->name = std::move(name);
    group->isVisible = false;
    return group;
}

}  // namespace

// The image is placed in the middle, and show changes only x, so the height of its path is set
// here.
FiveOfAKindBanner::FiveOfAKindBanner(MachineView& view)
    : view_(view),
      image_(view.layers.groupOnTopWhereMaskIsApplied->addImage(
          view.screen.getImageSheet("universal", "fiveofakind").frame("congrats_5ok.png"), MIDDLE,
          fromArt(1173, 782))) {
    image_->name = "fiveOfAKindImg";
    image_->setScale(1.05);
    image_->isVisible = false;
}

stage::Task FiveOfAKindBanner::show() {
    const Screen& screen = view_.screen;
    screen.step("runFiveOfAKindShowOnce");
    // Parked on the left before it becomes visible, or it would flash up where the last show left
    // it.
    image_->x = -BANNER_PARKING;
    image_->isVisible = true;
    co_await view_.scope.wait(LEAD_IN);
    screen.step("runFiveOfAKindShowOnce_timer1");
    screen.playSound(UniversalSound::fiveOfAKind);
    // Comes in fast and slows down in the middle; the next tween starts slowly and leaves fast to
    // the right.
    co_await view_.scope.tween(image_, {.x = MIDDLE.x}, BANNER_ENTRY, {Easing::outExpo});
    screen.step("runFiveOfAKindShowOnce_transition1");
    co_await view_.scope.tween(image_, {.x = CW + BANNER_PARKING}, BANNER_EXIT, {Easing::inExpo});
    screen.step("runFiveOfAKindShowOnce_transition2");
    image_->isVisible = false;
}

MegaWinPanel::MegaWinPanel(MachineView& view)
    : view_(view), group_(addHiddenGroup(view, "megaWinDisplayGroup", onScreen(0.48, 0.475))) {
    const stage::ImageSheet sheet = view.screen.getImageSheet("universal", "megawin");
    group_->addImage(sheet.frame("congrats_megawin.png"), {}, PANEL_SIZE)->setScale(0.9);
    label_ = view.screen.addCounter(*group_, {.name = "megaWinLabel",
                                              .font = view.screen.bitmapFont(view.options.bigFont),
                                              .at = onScreen(0.023, 0.236),
                                              .maxWidth = fromArt(500),
                                              .scaleChars = 0.5,
                                              .amountOfShifts = MEGA_WIN_STEPS,
                                              .period = MEGA_WIN_PERIOD,
                                              .useRandomEndings = true});
}

// Takes the win as a parameter but reads the balance from the user, so the balance must already be
// up to date when the show begins.
stage::Task MegaWinPanel::show(Credits win) {
    const Screen& screen = view_.screen;
    stage::Scope& scope = view_.scope;
    screen.step("runMegaWinShow");
    screen.logEvent("Machine_Showing_Mega_Win");
    // Starts from nothing each time, because the last show left the final sum in the label.
    label_->drawValue(0);
    group_->setScale(0);
    group_->alpha = 0;
    group_->isVisible = true;
    co_await scope.wait(LEAD_IN);

    screen.step("runMegaWinShow_timer1");
    screen.playSound(UniversalSound::megaWinLong);
    // This label got its steps and period when it was built; the two counters below are given the
    // same values, so that all three run in time.
    label_->countToNewValue(win);
    // The win counter may already show the sum, so it goes back to 0 to climb along with the
    // panel. The balance counter is not reset.
    view_.winLabel->drawValue(0);
    view_.winLabel->countToNewValue(win, MEGA_WIN_STEPS, MEGA_WIN_PERIOD);
    view_.balanceLabel->countToNewValue(screen.user().balance, MEGA_WIN_STEPS, MEGA_WIN_PERIOD);
    // Not awaited: the panel grows while the counters run, and the wait below covers both.
    scope.tween(group_, {.scale = 1, .alpha = 1},
                screen.app.constants.CONGRATULATIONS_MEGA_WIN_TIME_BEFORE_COUNTING, {Easing::outExpo});
    co_await scope.wait(MEGA_WIN_COUNTING);

    screen.step("runMegaWinShow_timer2");
    // Sets the exact sums, whatever the counters show by now.
    label_->drawValue(win);
    view_.winLabel->drawValue(win);
    view_.balanceLabel->drawValue(screen.user().balance);
    co_await scope.wait(MEGA_WIN_REST);

    screen.step("runMegaWinShow_timer3");
    co_await scope.tween(group_, {.scale = 0, .alpha = 0}, MEGA_WIN_SHRINKING, {Easing::inQuad});
    screen.step("runMegaWinShow_transition1");
    group_->isVisible = false;
}

// The sheet and the group must be declared before hole_, whose initialiser uses both. Children are
// placed relative to the group, which stands at MIDDLE, so MIDDLE is subtracted from their screen
// positions.
NewLevelPanel::NewLevelPanel(MachineView& view)
    : view_(view),
      sheet_(view.screen.getImageSheet(view.screen.pack(PrefixKind::NewLevel), "newlevel")),
      group_(addHiddenGroup(view, "newLevelGroup", MIDDLE)),
      hole_(group_->addImage(sheet_.frame(EMPTY_HOLE), onScreen(0.497, 0.51) - MIDDLE, fromArt(348, 348))) {
    view.screen.step("createChangeLevelCongratulationGroup");
    group_->addImage(sheet_.frame("congrats_newlevel"), {}, PANEL_SIZE);
    const auto addFigure = [&](std::string name, Point at) {
        return view.screen.addCounter(
            *group_,
            {.name = std::move(name), .font = view.smallFont, .at = at - MIDDLE, .maxWidth = fromArt(230)});
    };
    newMaxLinesLabel_ = addFigure("newMaxLinesLabel", onScreen(0.258, 0.576));
    levelBonusLabel_ = addFigure("levelBonusLabel", onScreen(0.498, 0.716));
    newMaxBetLabel_ = addFigure("newMaxBetLabel", onScreen(0.734, 0.576));
    newLevelLabel_ = view.screen.addCounter(*group_, {.name = "newLevelLabel",
                                                      .font = view.screen.bitmapFont(view.options.bigFont),
                                                      .at = onScreen(0.495, 0.5) - MIDDLE,
                                                      .maxWidth = fromArt(500),
                                                      .charSize = fromArt(80, 160),
                                                      .formatter = Formatter::none()});
}

// Requires a spin that brought a new level, since newLevel is read without a check. Call it before
// show.
void NewLevelPanel::fill(const SpinResponse& spin, int maxLines, std::optional<int> newMachine) {
    view_.screen.step("setChangeLevelCongratulationText");
    newMaxLinesLabel_->drawValue(maxLines);
    levelBonusLabel_->drawValue(spin.newLevel->levelBonus);
    newMaxBetLabel_->drawValue(spin.newLevel->maxBet);
    newLevelLabel_->drawValue(spin.level);

    // Machine 7 gives "congrats_machine_7"; without a new machine the empty hole is used.
    std::string picture =
        newMachine ? fmt::format("congrats_machine_{}", *newMachine) : std::string(EMPTY_HOLE);
    // A machine whose picture is not in the sheet is logged and falls back to the empty hole, so
    // that only a frame known to exist is asked for.
    if (!sheet_.has(picture)) {
        view_.screen.print("MACHINE: <<<ERROR>>>, no image in path {}", picture);
        picture = EMPTY_HOLE;
    }
    hole_->name = picture;
    hole_->setFrame(sheet_.frame(picture));
    // The level's number stands in the hole only when no machine fills it, which includes the
    // fallback above.
    newLevelLabel_->isVisible = picture == EMPTY_HOLE;
}

// Takes 5900 ms in all: 300 of lead-in, 1000 growing, 3600 at rest and 1000 shrinking. Both
// callbacks are taken by value, so they live on in the coroutine through its waits, and either may
// be empty.
stage::Task NewLevelPanel::show(Callback beforeShrinking, Callback afterShrinking) {
    const Screen& screen = view_.screen;
    group_->setScale(0);
    group_->isVisible = true;
    co_await view_.scope.wait(LEAD_IN);
    screen.step("runChangeLevelShow_timer1");
    screen.playSound(UniversalSound::newLevel);
    co_await view_.scope.tween(group_, {.scale = 1}, NEW_LEVEL_ZOOM, {Easing::outExpo});
    screen.step("runChangeLevelShow_transition1");
    co_await view_.scope.wait(NEW_LEVEL_REST);
    screen.step("runChangeLevelShow_timer2");
    // Runs while the panel still stands at full size.
    if (beforeShrinking) beforeShrinking();
    co_await view_.scope.tween(group_, {.scale = 0}, NEW_LEVEL_ZOOM, {Easing::inExpo});
    screen.step("runChangeLevelShow_transition2");
    // Runs when the panel has shrunk to nothing, just before it is hidden.
    if (afterShrinking) afterShrinking();
    group_->isVisible = false;
}

}  // namespace slots
