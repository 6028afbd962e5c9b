/*
 * Stages a duel between two dragons at opposite edges, with the lives drawn as crystals. Both are
 * on screen from construction, so appear has nothing to do, and leave and comeBack merely fade
 * goldDragon_. hold, loseLife and endShow share their pieces: a shot that returns its fireball's
 * handle, then an explosion or the burning panel. Fireballs and explosions are made for one use
 * and removed when they finish.
 */
#include "scenes/machine/features/keeper.hpp"
#include "scenes/machine/features/show_steps.hpp"

namespace slots {
namespace {

using stage::Easing;

constexpr Point GOLD_DRAGON = onScreen(0.95, 0.29);
constexpr Point BLACK_DRAGON = onScreen(0.05, 0.29);
constexpr Point BLACK_MUZZLE = onScreen(0.09, 0.27);
constexpr Point GOLD_MUZZLE = onScreen(0.85, 0.27);
constexpr Point CLASH{0.5 * CW, GOLD_MUZZLE.y};
constexpr double CRYSTALS_Y = 0.175 * CH;

constexpr Millis SHOT_DELAY = 300ms;
constexpr Millis FLIGHT_TO_CLASH = 500ms;
constexpr Millis FLIGHT_TO_KEEPER = 1000ms;
constexpr Millis FLIGHT_TO_PANEL = 1200ms;
constexpr Millis EXPLOSION_TIME = 500ms;

class CrystalKeeper final : public Keeper {
public:
    explicit CrystalKeeper(DragonSet& set)
        : Keeper(set, "lifeCrystalFunction"),
          goldDragon_(addDragon("gold_dragon", 13, 500ms, GOLD_DRAGON)),
          blackDragon_(addDragon("black_dragon", 9, 1200ms, BLACK_DRAGON)),
          shotSound_(set.loadSound("dragonboom.wav")),
          explosionSound_(set.loadSound("fireboom.wav")) {
        addLives(*set.group, CRYSTALS_Y);
    }

    stage::Task appear() override { co_return; }

    stage::Task hold() override {
        set_.step("shootToCenterOnInitialSpin");
        // Only the second fireball is awaited. Both wait 300ms and fly 500ms, so they meet at
        // CLASH after 800ms; a different time for either would break the clash.
        blackDragonShoots(CLASH, FLIGHT_TO_CLASH);
        playSequence(scope_, goldDragon_, "shoot");
        co_await throwFireball(GOLD_MUZZLE, CLASH, FLIGHT_TO_CLASH);
        co_await explode(CLASH);
    }

    stage::Task loseLife(int life) override {
        co_await blackDragonShoots(GOLD_DRAGON, FLIGHT_TO_KEEPER);
        co_await explode(GOLD_DRAGON);
        co_await scope_.tween(lives_.at(life - 1), {.alpha = 0}, FADE_TIME, {.easing = Easing::inQuad});
    }

    stage::Task leave() override {
        set_.step("hideDragon");
        co_await scope_.tween(goldDragon_, {.alpha = 0}, FADE_TIME, {.easing = Easing::outQuad});
        set_.step("dragonInvisible");
    }

    stage::Task comeBack() override {
        set_.step("reshowDragon");
        co_await scope_.tween(goldDragon_, {.alpha = 1}, FADE_TIME, {.easing = Easing::outQuad});
        set_.step("dragonIsShown");
    }

    stage::Task endShow() override {
        const stage::Sprite& panel = *set_.freeSpinsPanel;
        // The panel lives in another group, so its lower edge goes through content coordinates to
        // become a target inside set_.group.
        const Point lowerEdge = set_.group->contentToLocal(panel.localToContent({0, panel.height() / 2}));
        co_await blackDragonShoots(lowerEdge, FLIGHT_TO_PANEL);
        // It slides away only afterwards, or it would burn unseen behind the top bar.
        co_await set_.burnPanel();
        set_.parts.freeSpinPanel.hideFreeSpinPanel();
        // Brings back a dragon that leave had faded, since appear will not; the show does not wait
        // for it.
        scope_.tween(goldDragon_, {.alpha = 1}, FADE_TIME);
    }

private:
    stage::SpritePtr addDragon(const std::string& name, int frameCount, Millis shootTime, Point at) {
        std::vector<stage::Frame> frames = set_.sheet.frames(name + "_{}", 1, frameCount);
        // Repeating the first frame ends a shot in the sitting pose, so nothing has to switch back
        // to sit: 13 gold frames play as 14.
        frames.push_back(frames.front());
        stage::SpritePtr dragon =
            set_.group->addSprite({{"sit", {frames.front()}}, {"shoot", frames, shootTime, 1}}, at);
        dragon->name = name;
        return dragon;
    }

    stage::Handle blackDragonShoots(Point target, Millis flight) {
        set_.play(shotSound_);
        // The animation's own handle is dropped, so callers wait for the fireball alone. A shot at
        // CLASH lands after 800ms, while the 1200ms animation is still running.
        playSequence(scope_, blackDragon_, "shoot");
        return throwFireball(BLACK_MUZZLE, target, flight);
    }

    stage::Handle throwFireball(Point from, Point to, Millis flight) {
        const stage::ImagePtr fireball = set_.group->addImage(set_.sheet.frame("fire"), from);
        fireball->name = "fireball";
        // Stays unseen at the muzzle during the delay, and onStart reveals it as the flight
        // begins.
        fireball->isVisible = false;
        // Mirrored for leftward flight: the gold shot goes from 0.85 to 0.5 of the width and gets
        // -1.
        fireball->xScale = to.x > from.x ? 1 : -1;
        return scope_
            .tween(fireball, {.x = to.x, .y = to.y}, unlessTesting(set_.parts, flight),
                   {.easing = Easing::inQuad, .delay = unlessTesting(set_.parts, SHOT_DELAY)})
            .onStart([fireball] { fireball->isVisible = true; })
            .then([fireball] { fireball->removeSelf(); });
    }

    stage::Handle explode(Point at) {
        set_.play(explosionSound_);
        const stage::Sequence explode{"explode", set_.sheet.frames("bum_{}", 1, 11), EXPLOSION_TIME, 1};
        const stage::SpritePtr explosion = set_.group->addSprite({explode}, at);
        explosion->name = "explosion";
        return scope_.play(explosion).then([explosion] { explosion->removeSelf(); });
    }

    stage::SpritePtr goldDragon_;
    stage::SpritePtr blackDragon_;
    SoundPtr shotSound_;
    SoundPtr explosionSound_;
};

}  // namespace

std::unique_ptr<Keeper> makeCrystalKeeper(DragonSet& set) {
    return std::make_unique<CrystalKeeper>(set);
}

}  // namespace slots
