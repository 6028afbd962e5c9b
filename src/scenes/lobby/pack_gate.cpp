/*
 * Decides whether a tap may go on at once or has to lead to a download. A pack on the device calls
 * the listener directly; on Android a missing one goes straight to the progress overlay, and
 * elsewhere its size is requested and the player is asked first. Input is switched off at the
 * start of each check, and the steps that follow rely on that.
 */
#include "scenes/lobby/pack_gate.hpp"

#include "platform/device.hpp"
#include "platform/dialogs.hpp"
#include "platform/platform.hpp"
#include "scenes/routes/pack_download.hpp"
#include "services/packs/resource_pack_service.hpp"
#include "stage/scene_manager.hpp"
#include "widgets/loading_glass_pane_widget.hpp"

namespace slots::lobby {
namespace {

/// Android starts the download without asking, so its progress counts against this.
constexpr std::int64_t ESTIMATED_PACK_SIZE = 60'000'000;
// Serves as both the dialog's fade and the wait after it, so the progress overlay opens when the
// fade time is over. Change both together.
constexpr Millis DIALOG_FADE_TIME = 400ms;

}  // namespace

std::string inMegabytes(std::int64_t bytes) {
    // Counts half tenths, then adds one and halves to round. 1,249,999 bytes give 24, then 12, so
    // "1.2"; anything under 50,000 bytes gives "0.0".
    const std::int64_t tenths = (bytes / 50'000 + 1) / 2;
    return fmt::format("{}.{}", tenths / 10, tenths % 10);
}

PackGate::PackGate(Screen& screen, GlassPane& glassPane)
    : screen_(screen), glassPane_(glassPane), scope_(screen.childScope()) {}

void PackGate::checkThatResourcesAreDownloadedAndCallListenerIfYes(const Pack& pack,
                                                                   const Callback& listener) {
    screen_.step("checkThatResourcesAreDownloadedAndCallListenerIfYes");
    screen_.print("REQUESTING LOBBY PACK DOWNLOAD");
    // Comes before the check, so that a second tap cannot start another request while an answer is
    // awaited. When the listener is called, input is still off.
    screen_.userActionEnabled = false;
    if (screen_.app.resourcePackService->checkIfPackExistsOnDevice(pack)) {
        listener();
    } else if (screen_.app.platform.device.isAndroidOs()) {
        startDownloading(pack, ESTIMATED_PACK_SIZE);
    } else {
        askSize(pack, listener);
    }
}

void PackGate::askSize(const Pack& pack, const Callback& listener) {
    LoadingGlassPaneWidget& waiting = *screen_.app.loadingGlassPaneWidget;
    waiting.show();
    // The pack and the listener are copied, since the caller's references may be gone when the
    // size arrives. No size is treated as a lost connection.
    const auto onSize = [this, &waiting, pack, listener](std::optional<std::int64_t> size) {
        screen_.step("checkThatResourcesAreDownloadedAndCallListenerIfYes_packSizeListener");
        if (size) {
            // The dialog waits for the pane's hide callback. The listener is dropped on this path,
            // because a download does not call it.
            waiting.hide(scope_.guard([this, pack, size] { showDownloadDialog(pack, *size); }));
        } else {
            waiting.hide();
            showNoConnectionAlert(pack, listener);
        }
    };
    screen_.app.resourcePackService->getPackSize(pack, scope_.guard(onSize));
}

void PackGate::showNoConnectionAlert(const Pack& pack, const Callback& listener) {
    const auto onAnswer = [this, pack, listener](std::size_t button) {
        screen_.step("checkThatResourcesAreDownloadedAndCallListenerIfYes_nativeAlertListener");
        // Buttons count from 0 in the order of the labels, so 1 is "Try again". A retry repeats
        // the whole check with the same listener; any other answer gives input back.
        if (button == 1) {
            screen_.logEvent("Lobby_PackSize_No_Internet_Retry");
            checkThatResourcesAreDownloadedAndCallListenerIfYes(pack, listener);
        } else {
            screen_.logEvent("Lobby_PackSize_No_Internet_Cancel");
            screen_.userActionEnabled = true;
        }
    };
    screen_.app.platform.dialogs.showAlert({"Cannot connect to the server",
                                            "Please check your Internet connection and try again later!",
                                            {"Cancel", "Try again"}},
                                           scope_.guard(onAnswer));
}

void PackGate::showDownloadDialog(const Pack& pack, std::int64_t packSize) {
    screen_.step("showDownloadDialog");
    const auto onCancel = [this] {
        screen_.step("showDownloadDialog_onCancelListener");
        screen_.logEvent("Lobby_Download_Dialog_Cancel_Btn");
        glassPane_.onOverlayClose();
    };
    const auto onDownload = [this, pack, packSize] {
        screen_.step("showDownloadDialog_onDownloadListener");
        // Hides only the dialog, without the glass pane's onOverlayClose() that cancelling calls,
        // since another overlay follows.
        screen_.app.scenes.hideOverlay({stage::Effect::fade, DIALOG_FADE_TIME});
        screen_.logEvent("Lobby_Download_Dialog_Download_Btn");
        scope_.after(DIALOG_FADE_TIME, [this, pack, packSize] {
            screen_.step("showDownloadDialog_timer1");
            startDownloading(pack, packSize);
        });
    };
    glassPane_.openOverlay(DOWNLOAD_DIALOG_OVERLAY, {inMegabytes(packSize), onCancel, onDownload},
                           {.opener = "showDownloadDialog", .isModal = true, .tapCloses = false});
}

// The size is an estimate on Android and the reported one elsewhere. Both callbacks handed over
// just close the pane.
void PackGate::startDownloading(const Pack& pack, std::int64_t packSize) {
    screen_.step("startDownloading");
    screen_.logEvent("Lobby_Download_Started");
    glassPane_.openOverlay(DOWNLOAD_PROGRESS_OVERLAY,
                           {pack, packSize, glassPane_.closeFunction(), glassPane_.closeFunction()},
                           {.isModal = true, .tapCloses = false});
}

}  // namespace slots::lobby
