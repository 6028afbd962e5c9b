/*
 * Turns a disc frame by frame. start() builds a new motion from the node's present angle, and a
 * frame listener then advances it, copies its angle to the node and reports two moments: the
 * target drawn, and the disc at rest.
 */
#include "widgets/rotation_widget.hpp"

#include "rules/wheel/angles.hpp"
#include "stage/node.hpp"

namespace slots {

RotationWidget::RotationWidget(stage::Scope& parent, Random& random, stage::NodePtr uiObject,
                               OnRotationEnd onRotationEnd, OnRotationDecided onRotationDecided,
                               RotationConfig config)
    : scope_(parent.child()),
      random_(random),
      uiObject_(std::move(uiObject)),
      onRotationEnd_(std::move(onRotationEnd)),
      onRotationDecided_(std::move(onRotationDecided)),
      config_(config) {}

void RotationWidget::start(std::span<const double> probabilities) {
    scope_.cancelAll();
    motion_.emplace(config_, uiObject_->rotation, probabilities);
    uiObject_->rotation = motion_->rotation();
    scope_.onFrame([this](Millis /*now*/) { enterFrameListener(); });
}

void RotationWidget::enterFrameListener() {
    // Read before advance(), so that the decision is reported just once, on the frame where it
    // changes.
    const bool wasDecided = motion_->isDecided();
    motion_->advance(random_);
    uiObject_->rotation = motion_->rotation();
    if (!wasDecided && motion_->isDecided() && onRotationDecided_) {
        const double resting = motion_->restingRotation().value();
        onRotationDecided_(truncatedAngle(resting), resting);
    }
    if (motion_->isMoving()) return;
    // Comes before the callback, which may call start() again: cancelling afterwards would kill
    // the new spin.
    scope_.cancelAll();
    onRotationEnd_(truncatedAngle(motion_->rotation()));
}

}  // namespace slots
