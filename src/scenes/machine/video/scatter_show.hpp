#pragma once

#include <string_view>
#include <vector>

#include "scenes/machine/video/custom_ui_logic.hpp"
#include "scenes/machine/video/scatter_frames.hpp"
#include "stage/scope.hpp"

namespace slots {

/// The logic of a standard machine: it highlights scatters that trigger, and may tease with two that do not.
/// A feature that shows its scatters in the same way derives from it.
class ScatterShow : public CustomUiLogic {
public:
    ScatterShow(VideoParts& parts, ScatterPresentation config);
    ~ScatterShow() override;

    void endOfEnterScene() override;
    void startOfExitScene() override;
    void removeRectangles() override;
    void customUIOnSpin() override;
    void dialogsEnd() override;

protected:
    /// Records an app-flow step, or prints a line, under the machine's name.
    void step(std::string_view function) const;
    void print(std::string_view text) const;

    VideoParts& parts_;
    const ScatterPresentation config_;

private:
    /// Several symbols count as scatters, and free spins substitute among them. Such a machine logs a little
    /// differently.
    bool hasScatterSet() const { return config_.symbols.size() > 1; }
    void setStep(std::string_view function) const;

    std::vector<ReelSymbol*> collectScatters();
    void runHighlight();
    stage::Task playScatters(std::vector<ReelSymbol*> scatters);
    stage::Task pulseScatters(std::vector<ReelSymbol*> scatters);
    void runTease();
    void endTease(const std::vector<ReelSymbol*>& scatters);

    ScatterFrames frames_;
    stage::Handle teaseTimer_;
};

}  // namespace slots
