#pragma once

#include <string_view>

#include "scenes/machine/video/video_parts.hpp"

namespace slots {

/// What tells the two dragon machines apart, besides their keepers' shows.
struct DragonDressing {
    /// Ends the name of a marked symbol's sequence.
    std::string_view markSuffix;
    /// The picture of one life.
    std::string_view lifeFrame;
    /// Of the stages: the feature appearing, its opening show, and a guarded free spin.
    std::string_view appearStage, openingStage, guardStage;
    Millis burnTime;
    /// A wand leaves the marked symbol and turns over the wheel; otherwise the symbol plays on.
    bool hasWand;
};

/// The art and the props that a dragon machine's keeper, wheel and stages share.
class DragonSet {
public:
    DragonSet(VideoParts& videoParts, const DragonDressing& theDressing);

    VideoParts& parts;
    const DragonDressing& dressing;
    /// The pack's sheet "customUI".
    const stage::ImageSheet sheet;
    /// Over the machine, but beneath its celebrations and its glass pane.
    const stage::GroupPtr group;
    /// Around the cell that starts the wheel.
    const stage::ImagePtr centerFrame;
    /// In place of the standard one: it has no count, and burns at the end.
    const stage::SpritePtr freeSpinsPanel;

    stage::ImagePtr addCenterFrame(stage::Group& parent) const;
    SoundPtr loadSound(std::string_view fileName) const;
    void play(const SoundPtr& sound) const;
    /// Records an app-flow step under the machine's name.
    void step(std::string_view function) const;
    /// Completes when the panel has burnt.
    stage::Handle burnPanel() const;

private:
    stage::SpritePtr makeCustomFreeSpinsPanel() const;

    SoundPtr burnSound_;
};

/// Completes when the sprite has played that sequence from its start.
stage::Handle playSequence(stage::Scope& scope, const stage::SpritePtr& sprite, std::string_view sequence);

}  // namespace slots
