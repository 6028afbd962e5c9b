/*
 * Builds and animates the parts of the hall that move without the player. The constructor creates
 * the jackpot board, signs, sparkles and two searchlights, all at rest; entering the scene then
 * starts the sprite animations and the searchlight loop. Signs and sparkles share one list of
 * randomly delayed animations, while the lights are driven by a coroutine. The jackpot figure is
 * separate: it is redrawn whenever the jackpot service reports a value.
 */
#include "scenes/lobby/hall_decor.hpp"

#include "base/random.hpp"
#include "services/jackpot_service.hpp"

namespace slots::lobby {
namespace {

constexpr int SEARCHLIGHT_FRAMES = 3;
constexpr int SEARCHLIGHT_MAX_ANGLE = 65;
constexpr Millis SEARCHLIGHT_PAUSE = 2000ms;
constexpr Millis SEARCHLIGHT_TURN_TIME = 400ms;
constexpr Millis SHINE_TIME = 300ms;

}  // namespace

HallDecor::HallDecor(LobbyPage& page) : page_(page), screen_(page.screen), scope_(screen_.childScope()) {
    const LobbyLayout& layout = page_.layout;
    const LobbyConfig::SpriteSequences& signs = page_.config.spriteSequences;
    addJackpotBoard();
    createShineSprite(1, layout.jackpotShineSprite);
    createShineSprite(3, layout.jackpotShineSprite2);
    // The VIP and cashier signs are optional in the page's configuration, while the jackpot sign
    // is always added.
    if (signs.vip) addSign(*signs.vip, layout.vipSprite, layout.vipScale, 1000ms, 4000ms);
    if (signs.cashier) addSign(*signs.cashier, layout.cashierSprite, layout.cashierScale, 1500ms, 3500ms);

    const auto beams = page_.screenSheet.frames("searchlight_{}", 1, SEARCHLIGHT_FRAMES);
    searchlights_ = {addStills(*page_.backNotMoving, beams, layout.searchLight1Sprite),
                     addStills(*page_.backNotMoving, beams, layout.searchLight2Sprite)};
    // Needs both searchlights in place, as it sets the frame on each. The loop's first pause thus
    // already shows a random colour and angle.
    const double angle = pickSearchlightLook();
    for (const stage::SpritePtr& light : searchlights_) {
        // Puts the pivot at the edge of the beam instead of its middle, so a rotation swings it
        // like a lamp.
        light->anchorY = 0;
        light->blend = platform::Blend::add;
        // The beams are in the front layer and sweep over other things, which must still get their
        // touches.
        light->isTouchable = false;
        light->rotation = angle;
    }
}

void HallDecor::enter() {
    for (RandomDelaySpriteAnimation& animation : spriteAnimations_) animation.play();
    scope_.run(animateSearchlights());
}

// Adds the table first, then the sign, then the figure, so that each lies over the one before. The
// table is optional in the layout.
void HallDecor::addJackpotBoard() {
    const LobbyLayout& layout = page_.layout;
    if (layout.jackpotTable)
        page_.back00->addImage(page_.screenSheet.frame("jackpot_table"), *layout.jackpotTable,
                               fromArt(574, 136));
    addSign(page_.config.spriteSequences.jackpot, layout.jackpotSprite, 1, 2000ms, 8000ms);
    const CounterPtr counter =
        screen_.addCounter(*page_.back00, {.name = "jackpotLabel",
                                           .font = screen_.bitmapFont(page_.config.jackpotFont),
                                           .at = layout.jackpotLabel,
                                           .refPoint = RIGHT_MIDDLE,
                                           .maxWidth = fromArt(400),
                                           .scaleChars = 1.4});
    // The listener ends with the scene. Removing it then could take away that of the next scene.
    screen_.app.jackpotService->setListener(
        screen_.scene().lifetime.guard([counter](Credits jackpot) { counter->drawValue(jackpot); }));
}

void HallDecor::addSign(const SymbolSequence& sequence, Point at, double scale, Millis minDelay,
                        Millis maxDelay) {
    // The configuration has its own direction type; anything other than Bounce plays forward.
    const bool bounces = sequence.loopDirection == SymbolSequence::Direction::Bounce;
    const stage::SpritePtr sign = page_.back00->addSprite(
        {stage::Sequence{sequence.name, page_.screenSheet.frames(sequence.frames), sequence.time,
                         sequence.loopCount,
                         bounces ? stage::LoopDirection::bounce : stage::LoopDirection::forward}},
        at);
    sign->setScale(scale);
    spriteAnimations_.emplace_back(
        scope_, screen_.app.random, sign,
        RandomDelaySpriteAnimation::Config{minDelay, maxDelay, false,
                                           [this] { screen_.step("enterScene_signTimer"); },
                                           [this] { screen_.step("enterScene_signSpriteListener"); }});
}

void HallDecor::createShineSprite(int kind, Point at) {
    screen_.step("createShineSprite");
    const stage::ImageSheet& sheet = page_.universalSheet;
    std::vector<stage::Frame> frames =
        kind == 1 ? sheet.frames("A_Iskra1_{:02}", 1, 4) : sheet.frames("A_Iskra3_{:02}", 1, 7);
    // Kind 1 has four frames and is filled up with three copies of its last one; kind 3 already
    // has seven and stays as it is. The last frame is copied first because growing the vector may
    // move its elements.
    frames.resize(7, stage::Frame(frames.back()));
    const stage::SpritePtr shine = page_.back00->addSprite(
        {stage::Sequence{"normal", std::move(frames), SHINE_TIME, 1, stage::LoopDirection::bounce}}, at);
    // Transparent from the start, so that the sparkle does not stand in the hall as a still
    // picture while its first delay runs.
    shine->alpha = 0;
    spriteAnimations_.emplace_back(scope_, screen_.app.random, shine,
                                   RandomDelaySpriteAnimation::Config{10s, 15s});
}

// One draw serves both lights, which therefore share a colour. The frame changes at once, but the
// angle is just returned, so that the constructor can set it directly and the loop can turn
// towards it.
double HallDecor::pickSearchlightLook() {
    const int frame = screen_.app.random.between(1, SEARCHLIGHT_FRAMES);
    for (const stage::SpritePtr& light : searchlights_) light->setFrameNumber(frame);
    return screen_.app.random.between(-SEARCHLIGHT_MAX_ANGLE, SEARCHLIGHT_MAX_ANGLE);
}

// One round takes about 2400 ms: a pause of 2000 and a turn of 400. The loop has no exit of its
// own and lives as long as the scope that runs it.
stage::Task HallDecor::animateSearchlights() {
    while (true) {
        screen_.step("animateSearchlights");
        co_await scope_.wait(SEARCHLIGHT_PAUSE);
        screen_.step("animateSearchlights_timer1");
        const double angle = pickSearchlightLook();
        // Not awaited, so that this light turns together with the other one. Both turns take the
        // same time, and waiting for one is enough.
        scope_.tween(searchlights_[1], {.rotation = angle}, SEARCHLIGHT_TURN_TIME);
        co_await scope_.tween(searchlights_[0], {.rotation = angle}, SEARCHLIGHT_TURN_TIME);
        screen_.step("animateSearchlights_transition1");
    }
}

}  // namespace slots::lobby
