/*
 * Drives games in which the player picks among closed objects, with a PickRound supplying the
 * results. Each registered object gets a number, and touching it starts the game's own reveal
 * coroutine with that number, the node and the touch point. A first game may pass its winnings on
 * to a second scene, which builds its round from them and removes the first.
 */
#include "scenes/bonus_games/pick_scene.hpp"

#include <algorithm>

#include "stage/scene_manager.hpp"

namespace slots::bonus {

PickRound PickScene::makeRound(const BonusGameParams& given) const {
    return PickRound(given.outcome.bonusGame1);
}

void PickScene::createScene(const BonusGameParams& given) {
    // The round comes first, so that it exists for whatever the base does while creating the
    // scene.
    round_ = makeRound(given);
    BonusScene::createScene(given);
}

void PickScene::addPickable(const stage::NodePtr& node) {
    const int id = ++pickables_;
    offer(node, fmt::format("pick{}", id), [this, id](const stage::TouchEvent& event) {
        scope.run(reveal({id, event.target->shared_from_this(), event.position}));
    });
}

void PickScene::announceSave(std::string_view item) const {
    if (params().gainedUsingMaxBet)
        print("BONUS_GAME_1: Bonus was gained using MAX BET, ENABLING {}!", item);
    else
        print("BONUS_GAME_1: Bonus was NOT gained using MAX BET, DISABLING {}!", item);
}

void PickScene::gotoSuperBonus() {
    // The parameters are copied, and only the coefficients won so far are replaced.
    BonusGameParams next = params();
    next.arrayOfCoefficients = round_->arrayOfCoefficients();
    gotoScene({sceneName(params().pack.name, "bonusGame2"), std::move(next)});
}

void PickScene::returnWinnings() {
    BonusScene::returnWinnings(*round_);
}

void PickScene::comeBackToSlotMachine() {
    step("comeBackToSlotMachine");
    returnWinnings();
}

void PickScene::comeBackToSlotMachine(Millis delay) {
    BonusScene::comeBackToSlotMachine(delay, *round_);
}

PickRound SuperBonusScene::makeRound(const BonusGameParams& given) const {
    return PickRound::superBonus(given.outcome.bonusGame2, given.arrayOfCoefficients);
}

void SuperBonusScene::createScene(const BonusGameParams& given) {
    app.scenes.removeScene(sceneName(given.pack.name, "bonusGame1"));
    PickScene::createScene(given);
}

// Band ends are inclusive: 9 gives 0, 10 and 15 give 1, 19 gives 2, and 20 or more gives 3.
std::size_t prizeBand(int coefficient) {
    constexpr std::array BAND_ENDS{9, 15, 19};
    return static_cast<std::size_t>(std::ranges::lower_bound(BAND_ENDS, coefficient) - BAND_ENDS.begin());
}

}  // namespace slots::bonus
