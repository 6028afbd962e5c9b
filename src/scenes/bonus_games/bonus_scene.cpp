/*
 * Carries the parts that the bonus games share, from loading art and sounds to handing the
 * winnings back. Creation loads everything from the machine's pack before the game's own build
 * step runs, and entering switches input on. A pick switches input off, and the game decides when
 * to allow the next one. Helpers return handles, so a game can await them or chain work to them,
 * and each timeline runs in the scene's scope. The way back carries coefficients and the total
 * bet, not an amount of money.
 */
#include "scenes/bonus_games/bonus_scene.hpp"

#include "rules/bonus/pick_round.hpp"
#include "scenes/machine/common/touch_phase_name.hpp"
#include "scenes/routes/machine.hpp"
#include "services/sound/sound_player.hpp"

namespace slots::bonus {

std::string sceneName(std::string_view machine, std::string_view scene) {
    return fmt::format("scenes.bonus_games.{}.{}", machine, scene);
}

// The base class is initialised before the members, so it reads the component name before the
// setup is moved away.
BonusScene::BonusScene(App& theApp, Setup setup)
    : GameScene(theApp, setup.component), setup_(std::move(setup)) {}

void BonusScene::createScene(const BonusGameParams& given) {
    params_ = given;
    // The sheet, font and sounds must be ready before build(), which draws on them. The background
    // goes in first so that the game's things lie in front of it, and the mask comes after them
    // all.
    sheet_ = getImageSheet(params_.pack, setup_.sheet);
    font_ = bitmapFont(setup_.font);
    sounds_.emplace(app, params_.pack, setup_.sounds);
    if (const Background& back = setup_.background; !back.sheet.empty())
        view->addImage(getJPGImageSheet(params_.pack, back.sheet).frame(back.frame), onScreen(0.5, 0.5));
    build();
    applyIphone5MaskIfNeeded(*view);
}

void BonusScene::enterScene(const BonusGameParams& /*given*/) {
    // Input comes on before begin(), so a game can switch it off again there.
    userActionEnabled = true;
    begin();
}

void BonusScene::exitScene() {
    if (setup_.stopsEffectsOnExit) app.soundPlayer->stopAllEffects();
}

void BonusScene::offer(const stage::NodePtr& node, std::string name,
                       std::function<void(const stage::TouchEvent&)> onPicked) {
    node->name = std::move(name);
    node->setTouchListener(
        [this, onPicked = std::move(onPicked), picked = false](const stage::TouchEvent& event) mutable {
            // The step is recorded for every touch event, including those that pick nothing.
            step(setup_.touchHandler);
            if (setup_.printsTouches)
                print("BONUS_GAME_1: {}, event.phase = {}", setup_.touchHandler, phaseName(event.phase));
            if (userActionEnabled && !picked && setup_.picksOn(event.phase)) {
                // This flag belongs to the one node and is never reset, so the node stays spent
                // when input comes back on for the others.
                picked = true;
                // Input goes off before the callback runs, so a callback that switches it on again
                // has the last word.
                userActionEnabled = false;
                onPicked(event);
            }
            return true;
        });
}

void BonusScene::returnToMachine(BonusGameResult result) {
    userActionEnabled = false;
    gotoScene(CLASSIC_MACHINE_SCENE, {.bonusGameResult = std::move(result)});
}

void BonusScene::returnWinnings(const PickRound& round) {
    returnToMachine({.arrayOfCoefficients = round.arrayOfCoefficients(), .totalBet = params_.totalBet});
}

void BonusScene::comeBackToSlotMachine(Millis delay, const PickRound& round,
                                       std::function<void()> beforeReturn) {
    step("comeBackToSlotMachine");
    // The round is captured by reference and read only after the delay, so it must live until
    // then. A round owned by the scene does, as the wait ends with the scene.
    after(delay, "comeBackToSlotMachine_timer1").then([this, &round, beforeReturn = std::move(beforeReturn)] {
        if (beforeReturn) beforeReturn();
        returnWinnings(round);
    });
}

stage::Handle BonusScene::after(Millis delay, std::string_view callbackStep) {
    return stepAfter(scope.wait(delay), callbackStep);
}

stage::Handle BonusScene::stepAfter(const stage::Handle& job, std::string_view callbackStep) {
    // The name is copied, since the viewed text may be gone by the time the job completes.
    return job.then([this, name = std::string(callbackStep)] { step(name); });
}

stage::ImagePtr BonusScene::show(std::string_view frame, Point at) {
    stage::ImagePtr image = view->addImage(sheet_.frame(frame), at);
    image->name = frame;
    return image;
}

stage::Sequence BonusScene::still(std::string name, std::string_view frame) const {
    // One frame and one loop: the picture simply stays.
    return {.name = std::move(name), .frames = {sheet_.frame(frame)}, .loopCount = 1};
}

stage::Sequence BonusScene::once(std::string name, const std::vector<std::string>& frames, Millis time,
                                 stage::LoopDirection direction) const {
    // The 1 is the loop count: the sequence runs through once and stops.
    return {std::move(name), sheet_.frames(frames), time, 1, direction};
}

stage::Sequence BonusScene::endless(std::string name, const std::vector<std::string>& frames, Millis time,
                                    stage::LoopDirection direction) const {
    // A loop count of 0 means that the sequence repeats without end.
    return {std::move(name), sheet_.frames(frames), time, 0, direction};
}

CounterPtr BonusScene::showCounter(int coefficient, Point at) {
    CounterPtr counter = addCounter(*view, {.name = "winCounter",
                                            .font = font_,
                                            .at = at,
                                            .maxWidth = fromArt(200),
                                            .charSize = setup_.counterCharSize});
    // The multiple is wrapped as credits only because the counter draws that type; it is not an
    // amount won.
    counter->drawValue(Credits{coefficient});
    return counter;
}

stage::Handle BonusScene::floatAway(const stage::NodePtr& node, Millis time) {
    // No x is given, so the node rises straight up. It is left in the view, invisible, when the
    // tween ends.
    return scope.tween(node, {.y = 0, .alpha = 0}, time);
}

stage::Handle BonusScene::fadeIn(const stage::NodePtr& node, Millis time) {
    // Hidden at once, so the node does not flash at full strength before the tween starts.
    node->alpha = 0;
    return scope.tween(node, {.alpha = 1}, time);
}

void play(const stage::SpritePtr& sprite, std::string_view sequence) {
    sprite->setSequence(sequence);
    sprite->play();
}

std::vector<std::string> numbered(std::string_view pattern, int first, int last) {
    std::vector<std::string> names;
    // Both ends are included: "alpinist{}" from 1 to 3 gives three names. If `first` is above
    // `last`, the list is empty.
    for (int number = first; number <= last; ++number)
        names.push_back(fmt::format(fmt::runtime(pattern), number));
    return names;
}

}  // namespace slots::bonus
