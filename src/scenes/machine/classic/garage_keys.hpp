#pragma once

#include <string_view>

#include "scenes/machine/classic/classic_ui_logic.hpp"
#include "services/sound/pack_sounds.hpp"
#include "stage/fwd.hpp"
#include "stage/task.hpp"

namespace slots {

/// Two key symbols add a key to the super key; three or more lead into the keys bonus.
class GarageKeys : public ClassicUiLogic {
public:
    explicit GarageKeys(MachineView& view);
    ~GarageKeys() override;

    void endOfEnterScene() override;
    void dialogsEnd() override;

private:
    void step(std::string_view function) const;
    void drawKeys();
    void showKeySymbols(const std::string& sound);
    stage::Task collectKey();
    stage::Task enterKeysBonus();

    MachineView& view_;
    PackSounds sounds_;
    stage::GroupPtr keys_;
};

}  // namespace slots
