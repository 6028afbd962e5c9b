/*
 * Plays the show of a keeper dragon that sits in a cage near the screen's right edge, with its
 * lives drawn as locks. Everything but the fireball hangs in cageGroup_, which is dropped in,
 * shaken and faded as a whole, while the dragon moves within it. Nothing in the group can be seen
 * before appear, and endShow fades it out again. lockIn restores the resting state, and fly
 * carries each flight of the dragon.
 */
#include "scenes/machine/features/keeper.hpp"
#include "scenes/machine/features/show_steps.hpp"

namespace slots {
namespace {

using stage::Easing;

constexpr Point CAGE = onScreen(0.95, 0.225);
constexpr Point PERCH = onScreen(0.95, 0.25);
constexpr double LOCKS_Y = 0.33 * CH;
constexpr double CAGED_SCALE = 0.7;
constexpr Point FIREBALL = onScreen(0.504, 0.4);
constexpr double FIREBALL_TOP = 0.2 * CH;

constexpr Millis DROP_TIME = 1000ms;
constexpr Millis AFTER_DROP = 500ms;
constexpr Millis FLIGHT_TIME = 1000ms;
constexpr Millis FRY_TIME = 500ms;
constexpr Millis LOCK_FALL_TIME = 1000ms;
constexpr Millis FIREBALL_TIME = 750ms;
// Has to be even, because each shake flips the group between x 0 and x 2, and only an even count
// ends at 0.
constexpr int SHAKES = 10;
constexpr double SHAKE_DISTANCE = 2;
constexpr Millis SHAKE_PERIOD = 50ms;

class CagedKeeper final : public Keeper {
public:
    explicit CagedKeeper(DragonSet& set)
        : Keeper(set, "cageLockFunction"),
          cageGroup_(set.group->addGroup()),
          cageBack_(cageGroup_->addImage(set.sheet.frame("cage_back"), CAGE)),
          dragon_(cageGroup_->addSprite({{"sit", {set.sheet.frame("dragon_06")}},
                                         {"fly", set.sheet.frames("dragon_{:02}", 6, 18), FLIGHT_TIME},
                                         {"fry", set.sheet.frames("dragon_fire_{:02}", 1, 6), FRY_TIME, 1}},
                                        PERCH)),
          cageFront_(cageGroup_->addSprite(
              {{"closed", {set.sheet.frame("cage_front_1")}}, {"open", {set.sheet.frame("cage_front_2")}}},
              CAGE)),
          fireSound_(set.loadSound("firedragon.wav")),
          openSound_(set.loadSound("kletka_open.wav")),
          shakeSound_(set.loadSound("kletka.wav")) {
        cageGroup_->name = "cageGroup";
        cageGroup_->alpha = 0;
        dragon_->name = "dragon";
        addLives(*cageGroup_, LOCKS_Y);
    }

    stage::Task appear() override {
        lockIn();
        // Children keep their screen positions inside the group, so a group y of 0 is the resting
        // place. This offset puts the cage centre 0.6 group heights above the top edge: at a
        // height of 200 it starts at -120.
        cageGroup_->y = -CAGE.y - 0.6 * cageGroup_->height();
        cageGroup_->alpha = 1;
        co_await scope_.tween(cageGroup_, {.y = 0}, unlessTesting(set_.parts, DROP_TIME),
                              {.easing = Easing::outQuad});
        set_.step("cage_in_position");
        co_await scope_.wait(AFTER_DROP);
    }

    stage::Task hold() override {
        set_.step("shakeCageOnInititalSpin");
        if (cageGroup_->alpha > 0) set_.play(shakeSound_);
        const auto shake = [this] { cageGroup_->x = SHAKE_DISTANCE - cageGroup_->x; };
        co_await scope_.every(SHAKE_PERIOD, shake, SHAKES);
    }

    stage::Task loseLife(int life) override {
        const stage::ImagePtr lock = lives_.at(life - 1);
        co_await scope_.tween(lock, {.y = CH, .alpha = 0}, unlessTesting(set_.parts, LOCK_FALL_TIME),
                              {.easing = Easing::inQuad});
        // Back in its row while still transparent, so the lock can be shown again later without
        // another move.
        lock->y = LOCKS_Y;
    }

    stage::Task leave() override {
        set_.step("releaseDragon");
        // lockIn put the dragon behind the bars, so it must come forward to fly out over them.
        dragon_->toFront();
        set_.play(openSound_);
        cageFront_->setSequence("open");
        // The frame's position belongs to set_.group, and fits here only while cageGroup_ rests at
        // 0, 0.
        co_await fly(set_.centerFrame->position(), -1, unlessTesting(set_.parts, FLIGHT_TIME),
                     Easing::inOutQuad);
        set_.step("dragonInFrame");
        dragon_->setSequence("sit");
        co_await scope_.tween(dragon_, {.alpha = 0}, FADE_TIME);
        set_.step("dragonInvisible");
    }

    stage::Task comeBack() override {
        set_.step("recageDragon");
        // leave ended facing left at -1. Starting from 1 lets the tween shrink to 0.7, where going
        // from -1 would squeeze the dragon through zero width.
        dragon_->xScale = 1;
        co_await fly(PERCH, CAGED_SCALE, FLIGHT_TIME, Easing::inOutQuad);
        set_.step("dragonInCage");
        lockIn();
    }

    stage::Task endShow() override {
        dragon_->xScale = 1;
        dragon_->setPosition({-dragon_->width() / 2, 0});
        co_await fly(set_.centerFrame->position(), 1, unlessTesting(set_.parts, FLIGHT_TIME),
                     Easing::outQuad);
        co_await playSequence(scope_, dragon_, "fry");
        set_.play(fireSound_);
        dragon_->setSequence("sit");

        const stage::ImagePtr fireball = set_.group->addImage(set_.sheet.frame("fire_ball"), FIREBALL);
        fireball->name = "fireball";
        co_await scope_.tween(fireball, {.y = FIREBALL_TOP}, unlessTesting(set_.parts, FIREBALL_TIME),
                              {.easing = Easing::outQuad});
        fireball->removeSelf();
        co_await set_.burnPanel();
        set_.freeSpinsPanel->alpha = 0;
        // Not awaited: the show ends while the cage fades, and the panel is put away after the
        // fade.
        scope_.tween(cageGroup_, {.alpha = 0}, FADE_TIME).then([this] {
            set_.parts.freeSpinPanel.hideFreeSpinPanel();
        });
    }

private:
    /// A negative scale faces left.
    stage::Handle fly(Point to, double scale, Millis time, Easing easing) {
        dragon_->alpha = 1;
        dragon_->setSequence("fly");
        dragon_->play();
        // abs keeps the dragon upright: a scale of -0.7 gives xScale -0.7 and yScale 0.7.
        return scope_.tween(dragon_, {.x = to.x, .y = to.y, .xScale = scale, .yScale = std::abs(scale)}, time,
                            {.easing = easing});
    }

    void lockIn() {
        dragon_->setSequence("sit");
        dragon_->setPosition(PERCH);
        dragon_->xScale = -CAGED_SCALE;
        dragon_->yScale = CAGED_SCALE;
        dragon_->alpha = 1;
        // Each call sends its target to the very bottom, so the order matters: the dragon first,
        // then cageBack_ beneath it. Swapped, the cage's back would cover the dragon.
        dragon_->toBack();
        cageBack_->toBack();
        cageFront_->setSequence("closed");
    }

    stage::GroupPtr cageGroup_;
    stage::ImagePtr cageBack_;
    stage::SpritePtr dragon_;
    stage::SpritePtr cageFront_;
    SoundPtr fireSound_;
    SoundPtr openSound_;
    SoundPtr shakeSound_;
};

}  // namespace

std::unique_ptr<Keeper> makeCagedKeeper(DragonSet& set) {
    return std::make_unique<CagedKeeper>(set);
}

}  // namespace slots
