/*
 * Sets up what the parts of a lobby page share: configuration, image sheets, layers and the glass
 * pane, with the wall picture in the rearmost layer.
 */
#include "scenes/lobby/lobby_page.hpp"

namespace slots::lobby {

// Members are initialised in the order of their declaration, and that order matters: layout refers
// into config, pack is built from it, and two of the sheets are loaded from pack.
LobbyPage::LobbyPage(Screen& host, LobbyConfig pageConfig)
    : screen(host),
      config(std::move(pageConfig)),
      layout(config.layout),
      pack{config.packName, config.packVersion},
      jpegs(host.getJPGImageSheet(pack, "jpegs")),
      screenSheet(host.getImageSheet(pack, "screen")),
      universalSheet(host.getImageSheet("universal", "lobby")),
      back00(host.scene().view->addGroup()),
      foreground(host.scene().view->addGroup()),
      backNotMoving(host.scene().view->addGroup()),
      glassPane(host, *host.scene().view) {
    back00->addImage(jpegs.frame("back"), onScreen(0.5, 0.5), {fromArt(3000), CH});
}

stage::SpritePtr addStills(stage::Group& parent, std::vector<stage::Frame> frames, Point at) {
    return parent.addSprite({stage::Sequence{.name = "normal", .frames = std::move(frames)}}, at);
}

}  // namespace slots::lobby
