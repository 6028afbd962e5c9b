/*
 * Builds the art that keeper, wheel and stages share, and gives them sound and logging for the
 * machine. Its own panel takes the place of the standard one, which is hidden but still supplies
 * the position. centerFrame starts transparent and waits for the feature to appear.
 */
#include "scenes/machine/features/dragon_set.hpp"

#include "services/sound/sound_loader.hpp"
#include "services/sound/sound_player.hpp"

namespace slots {

// The helpers called in this list already use parts, dressing and sheet, so those have to stay
// declared ahead of centerFrame, freeSpinsPanel and burnSound_.
DragonSet::DragonSet(VideoParts& videoParts, const DragonDressing& theDressing)
    : parts(videoParts),
      dressing(theDressing),
      sheet(parts.screen.getImageSheet(parts.pack, "customUI")),
      group(parts.layers.groupOnTopWhereMaskIsApplied->addGroup()),
      centerFrame(addCenterFrame(*group)),
      freeSpinsPanel(makeCustomFreeSpinsPanel()),
      burnSound_(loadSound("firefreespins.wav")) {
    group->toBack();
    group->isTouchable = false;
    centerFrame->name = "centerFrame";
    centerFrame->alpha = 0;
}

stage::ImagePtr DragonSet::addCenterFrame(stage::Group& parent) const {
    return parent.addImage(sheet.frame("frame"), onScreen(0.504, 0.471));
}

stage::SpritePtr DragonSet::makeCustomFreeSpinsPanel() const {
    step("makeCustomFreeSpinsPanel");
    const stage::ImagePtr& standard = parts.freeSpinPanel.freeSpinsPanel();
    standard->isVisible = false;
    parts.freeSpinPanel.hideLabels();
    stage::SpritePtr panel = parts.layers.freeSpinsDisplayGroup->addSprite(
        {{"stop", {sheet.frame("Layer_(FreeSpins)_01")}},
         {"burn", sheet.frames("Layer_(FreeSpins)_{:02}", 2, 6), dressing.burnTime, 1}},
        standard->position());
    panel->name = "freeSpinsPanel";
    return panel;
}

SoundPtr DragonSet::loadSound(std::string_view fileName) const {
    return parts.screen.app.soundLoader->loadSound(parts.pack, fileName);
}

void DragonSet::play(const SoundPtr& sound) const {
    parts.screen.app.soundPlayer->playEffect(sound);
}

void DragonSet::step(std::string_view function) const {
    parts.screen.app.loggingService->logAppFlowStep(
        fmt::format("{}_CUSTOMUI_{}", parts.machine.logName(), function));
}

// The panel stays on the burn sequence afterwards, so whoever shows it again must set it to stop
// first.
stage::Handle DragonSet::burnPanel() const {
    play(burnSound_);
    return playSequence(parts.scope, freeSpinsPanel, "burn");
}

stage::Handle playSequence(stage::Scope& scope, const stage::SpritePtr& sprite, std::string_view sequence) {
    // play runs whichever sequence is current, so the choice has to come first.
    sprite->setSequence(sequence);
    return scope.play(sprite);
}

}  // namespace slots
