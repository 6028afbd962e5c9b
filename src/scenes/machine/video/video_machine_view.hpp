/*
 * Joins the common machine view to what a video machine adds. `MachineView` drives a spin through
 * the private overrides, and these pass the work on to the spin service, the show and the
 * machine's own logic.
 */
#pragma once

#include <memory>
#include <optional>

#include "scenes/machine/common/machine_view.hpp"
#include "scenes/machine/video/custom_ui_logic.hpp"
#include "scenes/machine/video/lines_buttons.hpp"
#include "scenes/machine/video/paytable_button.hpp"
#include "scenes/machine/video/separate_machine_ui.hpp"
#include "scenes/machine/video/test_spin_panel.hpp"
#include "scenes/machine/video/turbo_button.hpp"
#include "scenes/machine/video/video_parts.hpp"

namespace slots {

/// One visit of a video machine: the common screen, with lines, turbo and paytable buttons, the machine's own
/// spin service and its own logic.
class VideoMachineView final : public MachineView {
public:
    VideoMachineView(Screen& host, const std::shared_ptr<const MachineParams>& params);

    void enterScene(const MachineEntry& entry) override;
    void exitScene() override;

    void doMaxBet() override;
    void performChecksAndDoSpinIfNeeded() override;
    Millis getLineShowTime() const override { return SpinShow::LINE_SHOW_TIME; }
    void clearWinShow() override;
    // The turbo button calls this too, before it switches the setting.
    void beforeSpin() override { paytableButton_.closePayTable(); }

    const SpinShow& show() const { return show_; }

private:
    std::optional<SpinResponse> requestSpin(SpinRequest& request) override;
    void handleSpinResponse(bool freeSpin) override;
    void showSpinResult() override;
    Millis finalStageDelay() const override { return show_.finalStageDelay(); }
    bool userHasBalanceForOneSpin() const override;

    void addAdminButton();
    void afterLinesShow(Callback next);

    VideoSpinService spinService_;
    LinesButtons linesButtons_;
    TurboButton turboButton_;
    PaytableButton paytableButton_;
    // Must be declared before `parts_`, which takes a reference to it.
    SpinShow show_;
    // Stands before the symbol animation and the logic because both are built from it; members are
    // destroyed in reverse order, so it also outlives them.
    VideoParts parts_;
    std::unique_ptr<SymbolAnimation> symbolAnimation_;
    std::unique_ptr<CustomUiLogic> customUiLogic_;
    // Empty unless `TEST_SPINS` is set, and made anew on each entry.
    std::optional<TestSpinPanel> testPanel_;
    // Filled only in a `SEPARATE_MACHINE` build, so test it before use.
    std::optional<SeparateMachineUi> separateMachineUi_;
};

}  // namespace slots
