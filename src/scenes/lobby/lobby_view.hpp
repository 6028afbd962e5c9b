/*
 * Declares the owner of one lobby page and its parts. Members are built in the order they stand
 * and destroyed in reverse, so a part that borrows another must come after it. The optional parts
 * stay empty until they are filled.
 */
#pragma once

#include "scenes/lobby/hall_decor.hpp"
#include "scenes/lobby/lobby_page.hpp"
#include "scenes/lobby/lobby_sound.hpp"
#include "scenes/lobby/machine_wall.hpp"
#include "scenes/lobby/pack_gate.hpp"
#include "scenes/lobby/social_buttons.hpp"
#include "scenes/lobby/top_bar.hpp"
#include "scenes/store/special_offer_service_ui.hpp"
#include "widgets/time_bonus_display.hpp"

namespace slots::lobby {

/// One lobby page on screen: puts the parts together, and leads on to machines, pages and overlays.
class LobbyView {
public:
    LobbyView(Screen& screen, LobbyConfig config, bool cameFromLobbyOnTheRight);

    void enter();
    void exit();

private:
    void addWheelButton();
    void addButtons();
    void addGift();
    void addAdminButton();

    void checkThatMachineResourcesAreDownloadedAndGoToMachine(const MachineParams& machine,
                                                              stage::Sprite& lever);
    void gotoLobby(int lobbyNumber, bool fromTheRight);

    void showStore();
    void showSettings();
    void showVipRoom();
    void onSomethingWasBoughtInStore();

    Screen& screen_;
    stage::Scope scope_;
    // Must precede the wall, which keeps a reference to it for its whole life.
    LobbyPage page_;
    LobbySound sound_;
    PackGate packGate_;
    MachineWall wall_;
    HallDecor decor_;
    TopBar topBar_;
    // Borrows the top bar to show bonuses, so it has to be declared below it.
    std::optional<SocialButtons> socialButtons_;
    std::optional<TimeBonusDisplay> timeBonus_;
    std::optional<SpecialOfferServiceUI> specialOffer_;
};

}  // namespace slots::lobby
