#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/bonus/bonus_game_result.hpp"
#include "scenes/game_scene.hpp"
#include "scenes/routes/bonus_game.hpp"
#include "services/sound/pack_sounds.hpp"

namespace slots {
class PickRound;
}

namespace slots::bonus {

/// The frame of a JPEG sheet that fills the screen. No sheet, no background.
struct Background {
    std::string_view sheet{};
    std::string_view frame{};
};
inline constexpr Background GAME_BACKGROUND{"bonus_back", "bonus"};
inline constexpr Background SUPER_BONUS_BACKGROUND{"sbonus_back", "sbonus"};
inline constexpr Background SINGLE_SCENE_BACKGROUND{"bonus_back", "bonus_fon"};

constexpr bool onRelease(stage::TouchPhase phase) {
    return phase == stage::TouchPhase::ended;
}

struct Setup {
    std::string component{};     ///< begins the names of the app-flow steps: "KOLOBOK_BONUS_GAME_1"
    std::string touchHandler{};  ///< the app-flow step of every touch on something to pick
    bool printsTouches = false;
    bool (*picksOn)(stage::TouchPhase) = onRelease;
    std::string sheet = "bonus";
    Background background = GAME_BACKGROUND;
    std::string font = "iz_gold_100_200";
    Size counterCharSize = fromArt(60, 120);
    std::vector<std::string> sounds{};  ///< loaded with the scene
    bool stopsEffectsOnExit = true;
};

/// "scenes.bonus_games.kolobok.bonusGame1"
std::string sceneName(std::string_view machine, std::string_view scene);

/// What every bonus scene has: its machine's art and sounds, guarded touches, and the way back. Timelines run
/// in `scope`, so they end when the scene exits. Input is on from the enter event.
class BonusScene : public GameScene<BonusGameParams> {
public:
    BonusScene(App& theApp, Setup setup);

protected:
    /// Puts the scene's things on the background.
    virtual void build() = 0;
    /// At the enter event, for idle motions.
    virtual void begin() {}

    const BonusGameParams& params() const { return params_; }
    const stage::ImageSheet& sheet() const { return sheet_; }
    PackSounds& sounds() { return *sounds_; }

    /// Names the node and lets it be picked once, while input is on. The pick switches input off.
    void offer(const stage::NodePtr& node, std::string name,
               std::function<void(const stage::TouchEvent&)> onPicked);
    /// Switches input off and changes the scene, recording no step.
    void returnToMachine(BonusGameResult result);
    /// Returns the multiples won in the round, recording no step.
    void returnWinnings(const PickRound& round);
    /// Records the app-flow step "comeBackToSlotMachine" now and "comeBackToSlotMachine_timer1" when the
    /// delay is over; then `beforeReturn` runs and the round's winnings go back.
    void comeBackToSlotMachine(Millis delay, const PickRound& round, std::function<void()> beforeReturn = {});

    /// A wait that records an app-flow step when it is over.
    stage::Handle after(Millis delay, std::string_view callbackStep);
    /// Records an app-flow step when the job completes.
    stage::Handle stepAfter(const stage::Handle& job, std::string_view callbackStep);

    /// A frame of the scene's sheet, in front of everything so far.
    stage::ImagePtr show(std::string_view frame, Point at);
    stage::Sequence still(std::string name, std::string_view frame) const;
    stage::Sequence once(std::string name, const std::vector<std::string>& frames, Millis time,
                         stage::LoopDirection direction = stage::LoopDirection::forward) const;
    stage::Sequence endless(std::string name, const std::vector<std::string>& frames, Millis time,
                            stage::LoopDirection direction = stage::LoopDirection::forward) const;

    /// A counter named "winCounter" that shows a multiple of the total bet.
    CounterPtr showCounter(int coefficient, Point at);
    /// Fades the node out on its way to the top edge.
    stage::Handle floatAway(const stage::NodePtr& node, Millis time);
    stage::Handle fadeIn(const stage::NodePtr& node, Millis time);

    void createScene(const BonusGameParams& given) override;
    void enterScene(const BonusGameParams& given) override;
    void exitScene() override;

private:
    Setup setup_;
    BonusGameParams params_;
    stage::ImageSheet sheet_;
    stage::ImageSheet font_;
    std::optional<PackSounds> sounds_;
};

/// Starts a sequence from its first frame.
void play(const stage::SpritePtr& sprite, std::string_view sequence);
/// The frame names `first` to `last` of a pattern such as "Smok{}".
std::vector<std::string> numbered(std::string_view pattern, int first, int last);

}  // namespace slots::bonus
