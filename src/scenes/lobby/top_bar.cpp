/*
 * Builds the panels, counters, experience bar and crown on the layer that stays still, and
 * refreshes them on request. Values are read from the screen's user at each call and not stored
 * here, so the user's record has to be changed before a refresh. The balance can be set at once or
 * counted up to.
 */
#include "scenes/lobby/top_bar.hpp"

#include "services/player/user_record.hpp"
#include "widgets/experience_bar.hpp"

namespace slots::lobby {
namespace {

constexpr Size PANEL_SIZE = fromArt(980, 200);
constexpr double CHAR_SCALE = 1.1;

}  // namespace

TopBar::TopBar(LobbyPage& page) : page_(page) {
    Screen& screen = page_.screen;
    stage::Group& layer = *page_.backNotMoving;
    const stage::ImageSheet& sheet = page_.screenSheet;
    const LobbyLayout& layout = page_.layout;

    layer.addImage(sheet.frame("panel_left"), layout.panelLeft, PANEL_SIZE);
    layer.addImage(sheet.frame("panel_right"), layout.panelRight, PANEL_SIZE);
    layer.addImage(sheet.frame("rur"), layout.rurImage, fromArt(75, 100))->setScale(0.8);
    const stage::ImagePtr bar =
        layer.addImage(sheet.frame("indikator_01"), layout.experienceProgressBar, fromArt(330, 72));
    bar->name = "experienceProgressBar";
    bar->yScale = 0.98;

    balanceLabel_ = screen.addCounter(layer, {.name = "balanceLabel",
                                              .font = screen.bitmapFont(page_.config.balanceFont),
                                              .at = layout.balanceLabel,
                                              .refPoint = RIGHT_MIDDLE,
                                              .maxWidth = fromArt(410),
                                              .scaleChars = CHAR_SCALE});
    levelLabel_ = screen.addCounter(layer, {.name = "levelLabel",
                                            .font = screen.bitmapFont(page_.config.levelFont),
                                            .at = layout.levelLabel,
                                            .maxWidth = fromArt(76),
                                            .scaleChars = CHAR_SCALE,
                                            .formatter = Formatter::none()});
    // Kept only as a local: the experience bar and its label are drawn once here, and draw() does
    // not touch them.
    const CounterPtr percentage =
        screen.addCounter(layer, {.name = "experienceLabel",
                                  .font = screen.bitmapFont(page_.config.experienceFont),
                                  .at = layout.experienceLabel,
                                  .maxWidth = fromArt(250),
                                  .scaleChars = CHAR_SCALE,
                                  .formatter = Formatter::newExperienceFormatter()});
    ExperienceBar(screen, bar, percentage).draw();

    crownImage_ = layer.addImage(page_.universalSheet.frame(statusName(screen.user().status)),
                                 layout.crownImage, fromArt(200, 200));
    crownImage_->name = "crownImage";
    // Comes last because it writes to both counters, which must exist by then.
    draw();
}

// Sets both numbers at once, with no counting.
void TopBar::draw() {
    balanceLabel_->drawValue(page_.screen.user().balance);
    levelLabel_->drawValue(page_.screen.user().level);
}

// For a balance that changed while the player watches; the level is left as it is.
void TopBar::countBalance() {
    balanceLabel_->countToNewValue(page_.screen.user().balance);
}

// Keeps the existing node and swaps only its frame, so its place in the layer and its name remain.
// The universal sheet needs a frame named after each status a user can have.
void TopBar::recreateCrownImage() {
    page_.screen.step("recreateCrownImage");
    crownImage_->setFrame(page_.universalSheet.frame(statusName(page_.screen.user().status)));
}

}  // namespace slots::lobby
