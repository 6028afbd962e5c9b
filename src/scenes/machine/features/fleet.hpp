#pragma once

#include <map>

#include "rules/video/feature_reports.hpp"
#include "scenes/machine/video/video_parts.hpp"

namespace slots {

/// The boats on the reels, where the spins' reports have put them.
class Fleet {
public:
    explicit Fleet(VideoParts& parts) : parts_(parts) {}

    void launch(const video::Sailor& sailor);
    /// Rows the boat to its new reel, or off the last one.
    void move(const video::Sailor& sailor);
    void remove(int id);
    void clear();

    /// Null where there is none. A boat pulses as a symbol does.
    ReelSymbol* boatAt(int row, int column);
    void showAll();

private:
    struct Boat {
        video::Sailor sailor;
        ReelSymbol figure;
        double mooringX;
        stage::Handle step{};
    };

    /// Takes the boat out of the fleet, and leaves its sprite at rest on the screen.
    stage::SpritePtr release(int id);

    VideoParts& parts_;
    std::map<int, Boat> boats_;
};

}  // namespace slots
