/*
 * Plays a two-cover choice described entirely by a Covers value. build() shows the covers, and
 * reveal() takes the pick, selects the matching ending and puts its picture beneath the touched
 * cover. Derived scenes can change how the cover goes, how the counter moves and what follows, but
 * not the sequence itself.
 */
#include "scenes/bonus_games/covered_super_bonus.hpp"

namespace slots::bonus {
namespace {

Setup completed(Setup setup, const Covers& covers) {
    // Only the first game's sheet is replaced; a setup with another background keeps it.
    if (setup.background.sheet == GAME_BACKGROUND.sheet) setup.background = SUPER_BONUS_BACKGROUND;
    for (const std::string& sound : {covers.openSound, covers.win.sound, covers.loss.sound})
        if (!sound.empty()) setup.sounds.push_back(sound);
    return setup;
}

}  // namespace

// The base is initialised before covers_, so completed() reads the covers before they are moved
// from.
CoveredSuperBonus::CoveredSuperBonus(App& theApp, Setup setup, Covers covers)
    : SuperBonusScene(theApp, completed(std::move(setup), covers)), covers_(std::move(covers)) {}

void CoveredSuperBonus::build() {
    for (const Covers::Cover& cover : covers_.covers) addPickable(show(cover.frame, cover.at));
}

stage::Handle CoveredSuperBonus::uncover(const Choice& choice, const stage::NodePtr& /*picture*/) {
    return scope.tween(choice.node, {.alpha = 0}, UNCOVER_TIME);
}

void CoveredSuperBonus::moveCounter(const stage::NodePtr& counter) {
    floatAway(counter, covers_.counterTime);
}

stage::Task CoveredSuperBonus::reveal(Choice choice) {
    playCue(covers_.openSound, covers_.openSoundStep);
    const Pick pick = take();
    const Covers::Ending& ending = pick.won() ? covers_.win : covers_.loss;

    step(covers_.revealStep);
    const stage::NodePtr picture = show(ending.frame, choice.at() + ending.offset);
    // The ending is captured by reference, which holds for delayed sounds because it lives in
    // covers_, not in this coroutine.
    const auto soundEnding = [this, &ending] { playCue(ending.sound, ending.soundStep); };
    for (const Millis time : ending.soundTimes) {
        if (time == 0ms)
            soundEnding();
        else
            scope.after(time, soundEnding);
    }
    // The picture was added later, so the cover is raised to hide it until uncover() takes effect.
    choice.node->toFront();
    const stage::Handle uncovering = uncover(choice, picture);
    moveCounter(showCounter(pick.coefficient, choice.at() - Point{0, covers_.counterLift}));

    co_await uncovering;
    step(covers_.revealStep + "_transition1");
    onUncovered(pick);
    co_await scope.wait(ending.stay);
    comeBackToSlotMachine();
}

void CoveredSuperBonus::playCue(const std::string& sound, const std::string& soundStep) {
    if (!soundStep.empty()) step(soundStep);
    if (!sound.empty()) sounds().play(sound);
}

}  // namespace slots::bonus
