/*
 * Builds the closing window of the free spins: a table, a back button, a share button unless the
 * app is a separate machine, and a counter that runs up to the amount won. `createScene` places it
 * all from the machine's own layout or the default one, and `enterScene` then enables the buttons
 * collected in `buttons_`. Either button logs its event and closes the overlay.
 */
#include "scenes/machine/video/free_spins_end_overlay.hpp"

#include "base/format_num.hpp"
#include "base/layout.hpp"
#include "content/edition.hpp"
#include "content/font_service.hpp"
#include "content/machine_params.hpp"
#include "services/social/facebook_share_service.hpp"
#include "stage/button.hpp"

namespace slots {
namespace {

// Positions are fractions of the screen, which `place` converts. The label has one position for
// each edition prefix.
FreeSpinsEndLayout defaultLayout() {
    return {.table = {0.495, 0.47},
            .label = {{"tarvik", {0.46, 0.404}}, {"ombrel", {0.46, 0.4095}}},
            .backBtn = {0.33, 0.62},
            .shareBtn = {0.72, 0.62},
            .facebookIcon = {0.81, 0.573}};
}

Point place(Point fractions) {
    return onScreen(fractions.x, fractions.y);
}

}  // namespace

void FreeSpinsEndOverlay::createScene(const FreeSpinsOverlayParams& params) {
    // The base goes first, so that whatever it adds to the view lies beneath the table.
    FreeSpinsOverlay::createScene(params);
    const std::optional<FreeSpinsEndLayout>& own = params.machine->video.freeSpinsEnd;
    const FreeSpinsEndLayout layout = own.value_or(defaultLayout());
    view->addImage(sheet_.frame("pop_up_02"), place(layout.table),
                   fromArt(layout.tableSize.width, layout.tableSize.height));
    addBackButton(layout);
    if (!app.constants.SEPARATE_MACHINE) addShareButton(layout);

    // The prefix kind must match the layout in use, because its result is the key into that
    // layout's `label`; `at` throws if the key is not there.
    const PrefixKind kind = own ? PrefixKind::MachineUiLayoutFreeSpinsEnd : PrefixKind::FreeSpinsEndLayout;
    addWinnings(place(layout.label.at(app.edition.getPrefix(kind))));
}

void FreeSpinsEndOverlay::enterScene(const FreeSpinsOverlayParams& /*params*/) {
    logEvent("FREE_SPINS_END_Enter");
    for (const stage::ButtonPtr& button : buttons_) button->setEnabled(true);
}

void FreeSpinsEndOverlay::addBackButton(const FreeSpinsEndLayout& layout) {
    // Without a share button beside it, it stands in the middle.
    const double x = app.constants.SEPARATE_MACHINE ? layout.table.x : layout.backBtn.x;
    const ButtonConfig config{.name = "backBtn",
                              .frame = "pop_up_03_back-to-game_A",
                              .pressedFrame = "pop_up_03_back-to-game_B",
                              .at = onScreen(x, layout.backBtn.y)};
    buttons_.push_back(addOnceButton(config, [this] {
        logEvent("FreeSpinsWin_Dialog_Back_Btn");
        close();
    }));
}

void FreeSpinsEndOverlay::addShareButton(const FreeSpinsEndLayout& layout) {
    // This machine has another frame name for the pressed button; the normal frame is the same for
    // all.
    const bool ostrelWynd = params().machine->logicalName == "Ostrel Wynd";
    const ButtonConfig config{.name = "shareBtn",
                              .frame = "pop_up_03_share_A",
                              .pressedFrame = ostrelWynd ? "pop_up_03_share_pushed_B" : "pop_up_03_share_B",
                              .at = place(layout.shareBtn)};
    buttons_.push_back(addOnceButton(config, [this] {
        // The parameters are read at the tap, not when the button is built. Sharing comes before
        // `close`, while the overlay is still open.
        app.facebookShareService->shareFreeSpinsWin(
            {params().machine->logicalName, formatNum(params().amountWon)});
        logEvent("FreeSpinsWin_Dialog_Share_Btn");
        close();
    }));
    // The icon is an image of its own, added after the button and placed up and to the right of
    // its centre.
    view->addImage(sheet_.frame("icon_facebook"), place(layout.facebookIcon), fromArt(52, 52));
}

void FreeSpinsEndOverlay::addWinnings(Point at) {
    const CounterPtr label = addCounter(*view, {.name = "amountWonLabel",
                                                .font = bitmapFont(FontRole::FreeSpinsEndGold100x200),
                                                .at = at,
                                                .refPoint = {0, 1},
                                                .maxWidth = fromArt(800),
                                                .scaleChars = 0.55,
                                                .amountOfShifts = 111,
                                                .period = 16ms});
    // Draws zero first, so that the count starts from there and not from an empty label.
    label->drawValue(0);
    label->countToNewValue(params().amountWon);
}

}  // namespace slots
