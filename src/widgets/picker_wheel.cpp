#include "widgets/picker_wheel.hpp"

#include <cmath>

#include "base/layout.hpp"
#include "stage/group.hpp"
#include "stage/shapes.hpp"

namespace slots {
namespace {

constexpr double FRICTION = 0.96;
/// Below this speed the drum no longer coasts, and creeps to a row.
constexpr double COASTING_SPEED = 0.1;
constexpr double CREEPING_SPEED = 0.09;
/// In rows: how far a slow drag must go not to roll back.
constexpr double ROLL_BACK = 0.5;
/// A longer move between two touch events is noise.
constexpr double LONGEST_STEP = 55;
constexpr int FRAMES_PER_ROW = 5;
/// Per content unit from the centre line.
constexpr double SQUASH = 0.01;
constexpr double FADING = 0.006;
constexpr double SMALLEST_SCALE = 0.1;
/// A label that would fade further keeps the alpha that it has.
constexpr double LEAST_ALPHA = 0.01;

}  // namespace

PickerWheel::PickerWheel(stage::Scope& parentScope, stage::Group& parent, PickerWheelOptions options)
    : scope_(parentScope.child()), options_(std::move(options)) {
    drum_ = parent.addGroup(options_.centre);
    const Size size = options_.backgroundSize;
    drum_->addImage(options_.backgroundFrame, {}, size);
    scroller_ = drum_->addGroup();
    scroller_->mask = stage::Mask{.frame = options_.reel2Mask};
    strip_ = scroller_->addRect(Box::around({}, {options_.touchWidth, size.height}), Color::clear());
    strip_->name = options_.name;
    // Its mask does not limit where it is touched: a number that the mask hides still takes the finger.
    scroller_->setTouchListener([this](const stage::TouchEvent& event) {
        onTouch(event);
        return true;
    });
    fadingLabels_ = drum_->addGroup();
    fadingLabels_->mask = stage::Mask{.frame = options_.reel1Mask};
    fadingLabels_->isTouchable = false;
    drum_->addImage(options_.overlayFrame);
    scope_.onFrame([this](Millis /*time*/) { onFrame(); });
}

void PickerWheel::setLabels(int count, int value) {
    enter(Motion::Resting);
    for (const Label& label : labels_) label.front->removeSelf();
    fadingLabels_->removeChildren();
    labels_.clear();
    for (int number = 1; number <= count; ++number) {
        const auto add = [&](stage::Group& group) {
            return group.addText(scope_.stage(), std::to_string(number), {}, options_.font);
        };
        labels_.push_back({.front = add(*scroller_), .fading = add(*fadingLabels_)});
    }
    startValue_ = value;
    offset_ = 0;
    reportedValue_.reset();
    placeLabels();
}

int PickerWheel::value() const {
    // Halfway between two rows the lower number is the nearer one.
    const auto rows = static_cast<long>(std::floor(offset_ / ROW_HEIGHT + 0.5));
    const auto index = static_cast<int>((startValue_ - 1 - rows) % count());
    return (index + count()) % count() + 1;
}

void PickerWheel::scroll(int shift) {
    if (shift == 0) return;
    turnTarget_ = (std::round(offset_ / ROW_HEIGHT) - shift) * ROW_HEIGHT;
    turnFramesLeft_ = FRAMES_PER_ROW * std::abs(shift);
    enter(Motion::Turning);
}

void PickerWheel::onTouch(const stage::TouchEvent& event) {
    const double y = options_.isRotated ? CH - event.position.y : event.position.y;
    if (event.phase == stage::TouchPhase::began) {
        if (!touchEnabled_ || motion_ == Motion::Turning) return;
        if (std::abs(y - drum_->localToContent().y) >= options_.touchHeight) return;
        event.takeFocus();
        drag_ = {.finger = event.id,
                 .startY = y,
                 .lastY = y,
                 .startOffset = offset_,
                 .offsetOfLastFrame = offset_};
        velocity_ = 0;
        enter(Motion::Dragged);
        options_.scrollBeginCallback();
    } else if (motion_ == Motion::Dragged && event.id == drag_.finger) {
        // The end counts even when touch has been switched off meanwhile, or the drum would never rest.
        if (event.isOver()) {
            drag_.lastY = y;
            enter(Motion::Coasting);
        } else if (touchEnabled_) {
            drag(y);
        }
    }
}

void PickerWheel::drag(double fingerY) {
    if (std::abs(fingerY - drag_.lastY) < LONGEST_STEP) drag_.lastStep = fingerY - drag_.lastY;
    drag_.lastY = fingerY;
    const double height = std::max(count() * ROW_HEIGHT, options_.backgroundSize.height);
    const bool resists = offset_ > 0 || offset_ < CH - height;
    moveTo(offset_ + (resists ? drag_.lastStep / 2 : drag_.lastStep));
}

void PickerWheel::onFrame() {
    switch (motion_) {
        case Motion::Resting: break;
        case Motion::Dragged:
            velocity_ = (offset_ - std::exchange(drag_.offsetOfLastFrame, offset_)) / FRAME_TIME.count();
            break;
        case Motion::Coasting: coast(); break;
        case Motion::Creeping: creep(); break;
        case Motion::Turning:
            if (turnFramesLeft_ == 1) enter(Motion::Resting);
            moveTo(std::lerp(offset_, turnTarget_, 1.0 / turnFramesLeft_--));
            break;
    }
    if (placedAt_ != offset_) placeLabels();
    reportValue();
}

void PickerWheel::coast() {
    if (std::abs(velocity_ * FRICTION) > COASTING_SPEED) {
        velocity_ *= FRICTION;
        drag_.didSpin = true;
    }
    if (std::abs(velocity_ * FRICTION) > COASTING_SPEED)
        return moveTo(offset_ + velocity_ * FRAME_TIME.count());

    const double onwards = drag_.lastY < drag_.startY ? -1 : 1;
    const double partOfRow = std::fmod(std::abs(offset_ - drag_.startOffset) / ROW_HEIGHT, 1.0);
    velocity_ = CREEPING_SPEED * (drag_.didSpin || partOfRow > ROLL_BACK ? onwards : -onwards);
    enter(Motion::Creeping);
    creep();
}

void PickerWheel::creep() {
    // It stops where it reads as a whole row to one decimal, within 0.05 of a row of the line, and stays
    // there: a creeping step of a twelfth of a row cannot pass that reading by.
    const double rows = std::round(offset_ / ROW_HEIGHT * 10) / 10;
    if (rows != std::round(rows)) return moveTo(offset_ + velocity_ * FRAME_TIME.count());
    velocity_ = 0;
    enter(Motion::Resting);
}

void PickerWheel::enter(Motion motion) {
    const auto followsTouch = [](Motion each) { return each != Motion::Resting && each != Motion::Turning; };
    const bool touchIsOver = followsTouch(motion_) && !followsTouch(motion);
    motion_ = motion;
    if (touchIsOver) options_.scrollEndCallback();
}

void PickerWheel::moveTo(double offset) {
    offset_ = offset;
}

void PickerWheel::reportValue() {
    if (labels_.empty()) return;
    const int now = value();
    const bool changed = reportedValue_ && *reportedValue_ != now;
    reportedValue_ = now;
    if (changed && callbackEnabled_ && options_.callBack) options_.callBack(now);
}

void PickerWheel::placeLabels() {
    placedAt_ = offset_;
    // Both groups move with the drum; the strip and the masks are put back in place against it.
    scroller_->y = fadingLabels_->y = offset_;
    strip_->y = -offset_;
    scroller_->mask->position.y = fadingLabels_->mask->position.y = -offset_;
    int row = 1 - startValue_;
    for (const Label& label : labels_) {
        const double distance = std::remainder(row++ * ROW_HEIGHT + offset_, count() * ROW_HEIGHT);
        const bool shown = std::abs(distance) < options_.backgroundSize.height / 2 + ROW_HEIGHT;
        label.front->isVisible = label.fading->isVisible = shown;
        if (!shown) continue;
        // A label is squashed towards the centre line, about its edge farther from it; one exactly on the
        // line stays as it was.
        if (distance != 0) {
            const double edge = distance < 0 ? 0 : 1;
            const double scale = std::max(1 - std::abs(distance) * SQUASH, SMALLEST_SCALE);
            for (stage::Text* copy : {label.front.get(), label.fading.get()}) {
                copy->anchorY = edge;
                copy->yScale = scale;
            }
            if (const double alpha = 1 - std::abs(distance) * FADING; alpha > LEAST_ALPHA)
                label.fading->alpha = alpha;
        }
        // The anchored edge lies where it would were the label not squashed.
        for (stage::Text* copy : {label.front.get(), label.fading.get()})
            copy->y = distance - offset_ + (copy->anchorY - 0.5) * copy->height();
    }
}

}  // namespace slots
