#include "tour/bonus_games.hpp"

#include "content/machine_catalogue.hpp"
#include "scenes/bonus_games/bonus_scene.hpp"
#include "stage/scene_manager.hpp"

namespace slots::tour {

std::vector<PickGame> pickGames() {
    return {
        {.machine = "kolobok", .firstLoss = 3600ms, .superWin = 7000ms, .superLoss = 7000ms},
    };
}

PickValues longestList(const PickGame& game) {
    PickValues values{3, 12, 17, 25, 8, 20, 1};
    values.resize(game.picks.size());
    if (!game.hasSuperBonus) values.back() = LOST_PICK;
    return values;
}

void enterBonusScene(Harness& game, const std::string& machine, BonusGameOutcome outcome, bool maxBet) {
    const std::string scene = game.app().machineCatalogue->get(machine).classic.bonusGameScene;
    game.setMachine(machine);
    game.gotoScene(BonusGameRoute{scene}.with({.pack = packNamed(game.app(), machine),
                                               .outcome = std::move(outcome),
                                               .totalBet = Credits{90},
                                               .gainedUsingMaxBet = maxBet}));
    game.waitForScene(scene);
}

void pick(Harness& game, int number) {
    game.waitUntil(
        [&] {
            const auto* screen = dynamic_cast<const Screen*>(game.app().scenes.currentScene());
            return screen != nullptr && screen->userActionEnabled;
        },
        "the scene to take a pick");
    game.tap("pick" + std::to_string(number));
}

void waitForSuperBonus(Harness& game, const std::string& machine) {
    game.waitForScene(bonus::sceneName(machine, "bonusGame2"));
}

}  // namespace slots::tour
