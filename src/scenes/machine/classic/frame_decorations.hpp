#pragma once

#include <string_view>
#include <vector>

#include "content/classic_presentation.hpp"
#include "scenes/machine/classic/classic_ui_logic.hpp"
#include "stage/fwd.hpp"
#include "stage/scope.hpp"

namespace slots {

/// The life on a machine's frame: sprites that play now and then, a bee, and a picture for the highest bet.
class FrameDecorations : public ClassicUiLogic {
public:
    explicit FrameDecorations(MachineView& view);
    ~FrameDecorations() override;

    void endOfEnterScene() override;
    void endOfExitScene() override;
    void betSizeChanged() override;

private:
    void log(std::string_view hook) const;
    void place(const stage::NodePtr& node, DecorationLayer layer, Point at, double scale) const;
    Millis randomDelay(Millis shortest, Millis longest) const;
    stage::Task playNowAndThen(stage::SpritePtr sprite, const ClassicDecoration* decoration);
    Point randomBeePoint() const;
    stage::Task fly();
    stage::Task hover();

    MachineView& view_;
    const ClassicPresentation& classic_;
    /// One for each of the machine's decorations.
    std::vector<stage::SpritePtr> sprites_;
    stage::ImagePtr topBetImage_;
    stage::SpritePtr bee_;
    stage::Scope hovering_;
    bool beeRises_ = false;
};

}  // namespace slots
