/*
 * Chooses a classic machine's extras from its presentation data: garage keys come first, then
 * frame decorations for a bee or a non-empty decoration list, and otherwise the base class, whose
 * hooks do nothing.
 */
#include "scenes/machine/classic/classic_ui_logic.hpp"

#include "scenes/machine/classic/frame_decorations.hpp"
#include "scenes/machine/classic/garage_keys.hpp"
#include "scenes/machine/common/machine_view.hpp"

namespace slots {

std::unique_ptr<ClassicUiLogic> makeClassicUiLogic(MachineView& view) {
    const ClassicPresentation& classic = view.machine->classic;
    if (classic.extra == ClassicPresentation::Extra::GarageKeys) return std::make_unique<GarageKeys>(view);
    if (classic.extra == ClassicPresentation::Extra::Bee || !classic.decorations.empty())
        return std::make_unique<FrameDecorations>(view);
    return std::make_unique<ClassicUiLogic>();
}

}  // namespace slots
