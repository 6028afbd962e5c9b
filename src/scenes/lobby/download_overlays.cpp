/*
 * Runs the two overlays of a pack download: one asks whether to fetch the pack, the other fetches
 * it, shows the percentage and has it unpacked. The first passes the player's choice to a listener
 * from its parameters. In the second, entering starts the transfer, status reports set new goals
 * for the bar, and the end report runs the bar to 100 before extraction begins. A failed transfer
 * and a failed extraction lead to the same alert, which either gives up or starts the transfer
 * again. The request id, the percentage on show and the current bar transition tie these steps
 * together.
 */
#include "scenes/lobby/download_overlays.hpp"

#include <array>
#include <cmath>

#include "platform/dialogs.hpp"
#include "platform/platform.hpp"

namespace slots::lobby {
namespace {

constexpr Point TABLE = onScreen(0.5, 0.5);
constexpr double BUTTONS_Y = 212;

constexpr double FULL_BAR_LENGTH = fromArt(832);
// The left end of a full bar centred on the screen. The bar is anchored here, so a change of width
// moves its right end alone.
constexpr Point BAR_LEFT_END{CW / 2 - FULL_BAR_LENGTH / 2, 174};
constexpr double INITIAL_PERCENT = 1;
// With a tick every 18 ms, 58 steps make one transition last about 1044 ms, however far the bar
// has to go.
constexpr int BAR_STEPS = 58;
constexpr Millis BAR_STEP_INTERVAL = 18ms;

// Indexed by the numeric value of the status, so the order must match the enum. A value past the
// end makes at() throw.
constexpr std::array STATUS_NAMES{"began", "progress", "ended", "error"};

// The point given is the right end of the text, so figures grow to the left: "100%" ends where
// "9%" did.
CounterPtr addFigure(const Screen& screen, std::string name, Point rightEnd) {
    return screen.addCounter(*screen.scene().view, {.name = std::move(name),
                                                    .font = screen.bitmapFont("iz_gold_30_60"),
                                                    .at = rightEnd,
                                                    .refPoint = RIGHT_MIDDLE,
                                                    .maxWidth = 54,
                                                    .scaleChars = 1.4});
}

}  // namespace

void DownloadDialog::createScene(const DownloadDialogParams& given) {
    const stage::ImageSheet sheet = getImageSheet("universal", "download_dialog");
    view->addImage(sheet.frame("table"), TABLE);
    addButton(*view, sheet, {.name = "cancelBtn", .frame = "btn_cancel", .at = {180, BUTTONS_Y}},
              [this] { choose("Download_Dialog_Cancel_Btn", params().onCancelListener); });
    addButton(*view, sheet, {.name = "downloadBtn", .frame = "btn_download", .at = {300, BUTTONS_Y}},
              [this] { choose("Download_Dialog_Download_Btn", params().onDownloadListener); });
    addFigure(*this, "packSizeLabel", {250, 174})->drawText(given.packSizeInMegabytes);
}

void DownloadDialog::enterScene(const DownloadDialogParams& /*given*/) {
    logEvent("DownloadDialog_Enter");
}

// Input goes off before the listener runs, so a second tap cannot choose again while the overlay
// is on its way out.
void DownloadDialog::choose(const std::string& event, const Callback& listener) {
    userActionEnabled = false;
    logEvent(event);
    listener();
}

void DownloadProgress::createScene(const DownloadProgressParams& /*given*/) {
    const stage::ImageSheet sheet = getImageSheet("universal", "download_progress");
    view->addImage(sheet.frame("table"), TABLE);
    downloadBar_ = view->addImage(sheet.frame("progress_bar"), BAR_LEFT_END);
    downloadBar_->name = "downloadBar";
    downloadBar_->anchorX = 0;
    addButton(*view, sheet, {.name = "cancelBtn", .frame = "btn_cancel", .at = {CW / 2, BUTTONS_Y}},
              [this] { giveUp("Download_Progress_Dialog_Cancel_Btn"); });
    progressLabel_ = addFigure(*this, "progressLabel", {BAR_LEFT_END.x + FULL_BAR_LENGTH, 144});
    // Needs both the bar and the label, so it comes after their creation. It also sets the
    // percentage from which the first transition starts.
    showPercent(INITIAL_PERCENT);
}

void DownloadProgress::enterScene(const DownloadProgressParams& /*given*/) {
    logEvent("DownloadProgress_Enter");
    beginDownloading();
    doBarTransition(INITIAL_PERCENT);
}

void DownloadProgress::destroyScene() {
    cancelTransfer();
}

void DownloadProgress::beginDownloading() {
    step("beginDownloading");
    // An end report turns input off, so a retry after a failed extraction has to turn it on again
    // for the cancel button to work.
    userActionEnabled = true;
    downloadingRequestHandler_ = app.resourcePackService->downloadPackToTemporaryDirectory(
        params().pack, scope.guard([this](PackDownloadStatus report) { downloadingListener(report); }));
}

void DownloadProgress::downloadingListener(const PackDownloadStatus& report) {
    using enum PackDownloadStatus::Status;
    step("downloadingListener");
    const std::int64_t packSize = params().packSize;
    print("{{status = {}, bytesTransferred = {}}}", STATUS_NAMES.at(static_cast<std::size_t>(report.status)),
          report.bytesTransferred);
    print("DOWNLOAD_PROGRESS: pack total size in bytes = {}", packSize);

    if (report.status == error) {
        showFailureAlert();
    } else if (report.status == ended) {
        // From here on the transfer is complete, and cancelling is disabled through the last run
        // of the bar and the extraction.
        userActionEnabled = false;
        doBarTransition(100, [this] { startPackExtraction(); });
    } else if (report.status == progress && packSize > 0) {
        // A pack of 50,000,000 bytes with 12,500,000 transferred gives 25. The size check above
        // keeps a pack of unknown or zero size from dividing by zero; its bar waits for the end
        // report.
        const double percent =
            100 * static_cast<double>(report.bytesTransferred) / static_cast<double>(packSize);
        // Reports of up to 1 percent are skipped because the bar already shows that much. The cap
        // keeps the bar inside its frame if more bytes arrive than the pack's stated size.
        if (percent > INITIAL_PERCENT) doBarTransition(std::min(percent, 100.0));
    }
}

void DownloadProgress::startPackExtraction() {
    step("startPackExtraction");
    const auto packExtractionListener = [this](PackExtraction result) {
        step("packExtractionListener");
        if (result == PackExtraction::ok) {
            params().onPackDownloadedAndExtractedListener();
        } else {
            showFailureAlert();
        }
    };
    app.resourcePackService->extractDownloadedPackToDocumentsDirectory(params().pack,
                                                                       scope.guard(packExtractionListener));
}

void DownloadProgress::showFailureAlert() {
    // The index follows the order of the button labels below: 0 is "Cancel", and any other answer
    // starts the transfer afresh.
    const auto onAnswer = [this](std::size_t button) {
        step("downloadingListener_nativeAlertListener");
        if (button == 0) {
            giveUp("Download_Progress_Dialog_Bad_Internet_Cancel_Btn");
            return;
        }
        logEvent("Download_Progress_Dialog_Bad_Internet_Retry_Btn");
        beginDownloading();
    };
    app.platform.dialogs.showAlert({"Internet connection is not available",
                                    "Cannot connect to the server, please check your Internet connection!",
                                    {"Cancel", "Try again"}},
                                   scope.guard(onAnswer));
}

// Reports are silenced before the request is cancelled, so an error reported because of the
// cancelling cannot bring up the failure alert.
void DownloadProgress::giveUp(const std::string& event) {
    scope.cancelAll();  // the bar, and any report that is on its way
    userActionEnabled = false;
    cancelTransfer();
    logEvent(event);
    params().onCancelListener();
}

// The id is taken out of the field before use, so a second call, such as the one from destroyScene
// after giveUp, finds nothing to cancel.
void DownloadProgress::cancelTransfer() {
    if (const auto request = std::exchange(downloadingRequestHandler_, {}))
        app.platform.http.cancel(*request);
}

void DownloadProgress::doBarTransition(double percent, Callback onComplete) {
    step("doBarTransition");
    // Starts from what is on show, not from the previous goal, so an interrupted run does not
    // jump. Replacing the whole record also resets the step count and drops the earlier completion
    // callback uncalled.
    transition_ = {.from = shownPercent_, .to = percent, .onComplete = std::move(onComplete)};
    // A running timer keeps its beat: restarted by a report in every frame, it would never fire.
    if (!barTimer_.isActive()) barTimer_ = scope.every(BAR_STEP_INTERVAL, [this] { stepBar(); });
}

void DownloadProgress::stepBar() {
    step("doBarTransition_timer1");
    // For a run from 20 to 40, step 29 gives a share of 0.5 and shows 30; step 58 gives exactly 1
    // and shows 40.
    const double share = static_cast<double>(++transition_.stepsDone) / BAR_STEPS;
    showPercent(std::lerp(transition_.from, transition_.to, share));
    if (transition_.stepsDone < BAR_STEPS) return;
    barTimer_.cancel();
    // The timer is stopped and the callback taken out first, so a callback that begins another
    // transition gets a fresh timer and its own record.
    if (const Callback onComplete = std::exchange(transition_.onComplete, {})) onComplete();
}

void DownloadProgress::showPercent(double percent) {
    shownPercent_ = percent;
    downloadBar_->setWidth(FULL_BAR_LENGTH * percent / 100);
    progressLabel_->drawText(fmt::format("{}%", std::lround(percent)));
}

}  // namespace slots::lobby
