#pragma once

#include "content/lobby_config.hpp"
#include "widgets/glass_pane.hpp"
#include "widgets/screen.hpp"

namespace slots::lobby {

/// What all parts of the lobby build on: the page's data, its sheets and its layers.
struct LobbyPage {
    LobbyPage(Screen& host, LobbyConfig pageConfig);

    Screen& screen;
    const LobbyConfig config;
    const LobbyLayout& layout;
    const Pack pack;
    const stage::ImageSheet jpegs;
    const stage::ImageSheet screenSheet;
    const stage::ImageSheet universalSheet;

    // From back to front.
    const stage::GroupPtr back00;      ///< the hall, which follows the wall slowly
    const stage::GroupPtr foreground;  ///< the wall of machines
    const stage::GroupPtr backNotMoving;
    GlassPane glassPane;
};

/// A sprite of one sequence, which rests on its first frame.
stage::SpritePtr addStills(stage::Group& parent, std::vector<stage::Frame> frames, Point at);

}  // namespace slots::lobby
