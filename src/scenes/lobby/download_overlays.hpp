/*
 * Declares the question before a pack download and the overlay that carries the download out. Both
 * take their pack data and listeners from their route parameters, and the second keeps the state
 * of one transfer and one bar animation at a time.
 */
#pragma once

#include "scenes/game_scene.hpp"
#include "scenes/routes/pack_download.hpp"
#include "services/packs/resource_pack_service.hpp"

namespace slots::lobby {

class DownloadDialog : public GameOverlay<DownloadDialogParams> {
public:
    explicit DownloadDialog(App& theApp) : GameOverlay(theApp, "DOWNLOAD_DIALOG") {}

private:
    void createScene(const DownloadDialogParams& given) override;
    void enterScene(const DownloadDialogParams& given) override;
    void choose(const std::string& event, const Callback& listener);
};

class DownloadProgress : public GameOverlay<DownloadProgressParams> {
public:
    explicit DownloadProgress(App& theApp) : GameOverlay(theApp, "DOWNLOAD_PROGRESS") {}

private:
    /// One animation of the bar, in percent.
    struct BarTransition {
        double from = 0;
        double to = 0;
        // Counts timer ticks, not percent; the transition is over when it reaches BAR_STEPS.
        int stepsDone = 0;
        Callback onComplete;
    };

    void createScene(const DownloadProgressParams& given) override;
    void enterScene(const DownloadProgressParams& given) override;
    void destroyScene() override;

    void beginDownloading();
    void downloadingListener(const PackDownloadStatus& report);
    void startPackExtraction();
    void showFailureAlert();
    void giveUp(const std::string& event);
    void cancelTransfer();

    void doBarTransition(double percent, Callback onComplete = {});
    void stepBar();
    void showPercent(double percent);

    // Empty before the first request and after a cancel, which is how cancelTransfer knows whether
    // there is something to stop.
    std::optional<platform::HttpRequestId> downloadingRequestHandler_;
    stage::ImagePtr downloadBar_;
    CounterPtr progressLabel_;
    // Written by showPercent at each step, so it can lie between two reported values.
    double shownPercent_ = 0;
    BarTransition transition_;
    stage::Handle barTimer_;
};

}  // namespace slots::lobby
