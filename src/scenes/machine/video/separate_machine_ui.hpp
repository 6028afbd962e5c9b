#pragma once

#include <optional>

#include "widgets/time_bonus_display.hpp"

namespace slots {

class MachineView;

/// What an app of one machine shows in place of a lobby: install offers, the wheel and its countdown.
class SeparateMachineUi {
public:
    explicit SeparateMachineUi(MachineView& view);

    void enterScene();

private:
    void addButton(const std::string& name, const stage::ImageSheet& sheet, const std::string& frameStem,
                   Point at, Callback action);
    void showInstallApp();
    void leaveForWheel();

    MachineView& view_;
    bool areInstallsRewarded_;
    stage::SpritePtr getBtnLabelSprite_;
    std::optional<TimeBonusDisplay> timeBonus_;
};

}  // namespace slots
