#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/geometry.hpp"
#include "content/machine_params.hpp"

namespace slots {

/// Where the objects of a lobby page stand, in content units. Points on the scrolling layers may lie
/// outside the first screen.
struct LobbyLayout {
    Point panelLeft;
    Point rurImage;
    Point balanceLabel;
    Point panelRight;
    Point levelLabel;
    Point experienceLabel;
    Point experienceProgressBar;
    Point crownImage;

    Point jackpotSprite;
    /// Nothing where the page has no such picture.
    std::optional<Point> jackpotTable;
    Point jackpotLabel;
    Point jackpotShineSprite;
    Point jackpotShineSprite2;
    Point searchLight1Sprite;
    Point searchLight2Sprite;
    Point wheelBtn;
    Point timeBonusLabel;
    Point vipSprite;
    double vipScale = 1;
    Point cashierSprite;
    double cashierScale = 1;
    Point adminScreenBtn;

    Point storeBtn;
    Point mailBtn;
    Point settingsBtn;
    Point leaderboardBtn;
    Point statusBtn;
    Point inviteFriendsBtn;
    Point inviteFriendsLabelSprite;
    Point realPrizesBtn;
    Point goLeftBtn;
    Point goRightBtn;
};

/// What an arrow at the end of the wall leads to.
struct LobbyNeighbour {
    /// Nothing for a page that is announced as coming soon.
    std::optional<int> page;

    bool operator==(const LobbyNeighbour&) const = default;
};

/// One lobby page.
struct LobbyConfig {
    struct Music {
        std::string fileName;
        double volume = 1;
        /// -1 repeats without end.
        int loops = -1;
    };
    /// The page's animated pictures: sequences named "normal" on its sheet "screen".
    struct SpriteSequences {
        SymbolSequence jackpot;
        std::optional<SymbolSequence> vip;
        std::optional<SymbolSequence> cashier;
    };

    int lobbyNumber = 1;
    std::string packName;
    int packVersion = 1;
    std::optional<LobbyNeighbour> leftLobby;
    std::optional<LobbyNeighbour> rightLobby;
    std::string wheelScene;
    Music backgroundMusic;
    /// From left to right.
    std::vector<MachineParams> machinesConfig;
    int vkButtonStyle = 1;
    std::string jackpotFont;
    std::string levelFont = "yellow";
    std::string balanceFont = "green";
    std::string experienceFont = "green";
    LobbyLayout layout;
    SpriteSequences spriteSequences;
};

}  // namespace slots
