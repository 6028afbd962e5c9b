#pragma once

#include "rules/video/feature_reports.hpp"
#include "scenes/machine/features/dragon_set.hpp"

namespace slots {

/// The dragons' wheel of numbers: a star runs round a ring, and stops where the spin has decided.
class NumberWheelShow {
public:
    explicit NumberWheelShow(DragonSet& set);

    /// From the blink of the centre frame until the wheel has faded again. It counts the win and the balance.
    stage::Task run(video::NumberWheel wheel, ReelSymbol* wheelSymbol);

private:
    void fillSegments(const video::NumberWheel& wheel);
    void addNumber(int number, Point at);
    void addStack(int count, Point at, double direction);
    stage::Task revealSegments();
    stage::Task waveWand();
    stage::Task rotateWand();
    stage::Task spinStars(int wheelStop);

    DragonSet& set_;
    stage::Scope& scope_;
    stage::Scope waving_;
    stage::GroupPtr wheelGroup_;
    /// One child for each segment, clockwise from the top.
    stage::GroupPtr segments_;
    stage::ImagePtr star_;
    stage::ImagePtr magicWand_;
    SoundPtr starSound_;
};

/// Takes a dragon's mark off the symbol, which then rests.
void showPlain(ReelSymbol& symbol);

}  // namespace slots
