#pragma once

#include "scenes/lobby/lobby_page.hpp"
#include "scenes/lobby/wall_scroller.hpp"
#include "widgets/left_right_bounce_animation.hpp"

namespace slots::lobby {

/// The page's machines between the arrows to its neighbours, and the dragging that moves them.
class MachineWall {
public:
    struct Listeners {
        /// A tap on a machine that is open to the player.
        std::function<void(const MachineParams&, stage::Sprite& lever)> onMachine;
        std::function<void(int page, bool fromTheRight)> onArrow;
    };

    MachineWall(LobbyPage& page, bool cameFromLobbyOnTheRight, Listeners listeners);

    void enter();
    void exit();

    /// A button on a moving layer: a swipe that starts on it moves the wall, and only a tap acts.
    stage::ButtonPtr addButton(stage::Group& layer, const stage::ImageSheet& sheet,
                               const ButtonConfig& config, Callback action);
    double cursorXPosition() const { return scroller_.cursorXPosition(); }

private:
    struct Arrow {
        stage::ButtonPtr button;
        double restX = 0;
        LeftRightBounce bounce;
    };

    void addMachines();
    void addMachine(const MachineParams& machine, const stage::ImageSheet& sheet, Point at, bool enabled);
    void addLockTablet(const MachineParams& machine, Point machineAt);
    void addArrows();
    stage::NodePtr addArrow(const LobbyNeighbour& neighbour, bool leadsLeft, Point at);
    void placeLayers(double cursor) const;
    bool touchScreen(const stage::TouchEvent& event);

    LobbyPage& page_;
    Screen& screen_;
    Listeners listeners_;
    stage::Scope scope_;
    WallScroller scroller_;
    std::vector<Arrow> arrows_;
};

}  // namespace slots::lobby
