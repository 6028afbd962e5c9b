#pragma once

#include "scenes/bonus_games/pick_scene.hpp"

namespace slots::bonus {

/// A super bonus of two covers, of which the picked one gives way to a picture.
struct Covers {
    struct Cover {
        std::string frame{};
        Point at{};
    };
    struct Ending {
        std::string frame{};
        Point offset{};  ///< of the picture from its cover
        std::string sound{};
        std::vector<Millis> soundTimes{0ms};  ///< after the touch
        std::string soundStep{};
        Millis stay{};  ///< from the moment the picture is uncovered until the return
    };

    std::array<Cover, 2> covers{};
    std::string openSound{};
    std::string openSoundStep{};
    std::string revealStep{};  ///< with "_transition1" once the picture is uncovered
    Ending win{};
    Ending loss{};
    double counterLift = 0;  ///< above the cover
    Millis counterTime = 6000ms;
};

/// Plays `Covers`. It loads their sounds by itself, and shows the super-bonus background in place of the
/// first game's.
class CoveredSuperBonus : public SuperBonusScene {
public:
    CoveredSuperBonus(App& theApp, Setup setup, Covers covers);

protected:
    static constexpr Millis UNCOVER_TIME = 1000ms;

    void build() override;
    /// Fades the cover out.
    virtual stage::Handle uncover(const Choice& choice, const stage::NodePtr& picture);
    /// Lets the counter float away.
    virtual void moveCounter(const stage::NodePtr& counter);
    virtual void onUncovered(const Pick& /*pick*/) {}

private:
    stage::Task reveal(Choice choice) final;
    void playCue(const std::string& sound, const std::string& soundStep);

    Covers covers_;
};

}  // namespace slots::bonus
