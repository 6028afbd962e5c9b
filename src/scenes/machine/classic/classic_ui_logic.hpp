#pragma once

#include <memory>

namespace slots {

class MachineView;

/// What one classic machine adds to the shared screen. It builds its pictures in its constructor, and its
/// timers end whenever the scene exits.
class ClassicUiLogic {
public:
    virtual ~ClassicUiLogic() = default;

    virtual void endOfEnterScene() {}
    virtual void endOfExitScene() {}
    /// The bet has changed, or a new level has brought higher ones.
    virtual void betSizeChanged() {}
    /// May queue stages, which run after the built-in ones and without their glass pane.
    virtual void dialogsEnd() {}
};

/// Never null: a machine without extras gets one that does nothing.
std::unique_ptr<ClassicUiLogic> makeClassicUiLogic(MachineView& view);

}  // namespace slots
