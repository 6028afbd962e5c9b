/*
 * Plays a sequence by counting steps, with the frame on show derived from step_ and the sequence.
 * On a stage step advance() adds the frame time to intoStep_, trades it for as many steps as it
 * covers, and reports them to the listener. The constructor's check that every sequence has a
 * frame is what lets the rest index frames and divide by stepsPerLoop() without asking again.
 */
#include "stage/sprite.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace slots::stage {
namespace {

const Sequence& firstOf(const Sequences& sequences) {
    const auto isEmpty = [](const Sequence& sequence) { return sequence.frames.empty(); };
    if (!sequences || sequences->empty() || std::ranges::any_of(*sequences, isEmpty)) {
        throw std::invalid_argument("A sprite needs sequences, and each of them a frame");
    }
    return sequences->front();
}

int frameCount(const Sequence& sequence) {
    return static_cast<int>(sequence.frames.size());
}

// A bounce of one frame would have 2 * 1 - 2 = 0 steps per loop, so it counts as forward.
bool bounces(const Sequence& sequence) {
    return sequence.loopDirection == LoopDirection::bounce && frameCount(sequence) > 1;
}

}  // namespace

Sprite::Sprite(Sequences sequences)
    : Image(firstOf(sequences).frames.front()),
      sequences_(std::move(sequences)),
      sequence_(&sequences_->front()) {}

void Sprite::setSequence(std::string_view sequenceName) {
    const auto found = std::ranges::find(*sequences_, sequenceName, &Sequence::name);
    if (found == sequences_->end())
        throw MissingFrame("Missing sequence \"" + std::string(sequenceName) + '"');
    sequence_ = &*found;
    playing_ = begun_ = false;
    setFrameNumber(1);
}

void Sprite::play() {
    if (isRemoved()) return;
    if (finished_) setFrameNumber(1);
    playing_ = true;
}

// A bounce of four frames has six steps per loop, showing 1, 2, 3, 4, 3, 2: step 4 gives 1 + (6 -
// 4) = 3.
int Sprite::frameNumber() const {
    const int step = static_cast<int>(step_ % stepsPerLoop());
    return 1 + (step < frameCount(*sequence_) ? step : stepsPerLoop() - step);
}

// Puts step_ into the first loop, so loops already played are forgotten and a bounce heads
// forward.
void Sprite::setFrameNumber(int number) {
    finished_ = false;
    intoStep_ = {};
    moveTo(std::clamp(number, 1, frameCount(*sequence_)) - 1);
}

void Sprite::setSpriteListener(Listener listener) {
    listener_ = listener && !isRemoved() ? std::make_shared<Listener>(std::move(listener)) : nullptr;
}

void Sprite::dropListeners() {
    Image::dropListeners();
    listener_.reset();
}

void Sprite::advance() {
    if (!playing_) return;
    intoStep_ += FRAME_TIME;
    if (!std::exchange(begun_, true)) emit(SpritePhase::began);

    // The listener may pause, restart or remove the sprite, so nothing is carried from one round to the next.
    while (playing_) {
        const Millis stepTime = sequence_->time > 0ms ? sequence_->time / stepsPerLoop() : FRAME_TIME;
        const bool atEnd = step_ == lastStep();
        // A bounce is over as soon as it is back on frame 1; a forward run shows its last frame first.
        if (!(atEnd && bounces(*sequence_))) {
            if (intoStep_ + TIME_TOLERANCE < stepTime) return;
            intoStep_ -= stepTime;
        }
        if (atEnd) {
            playing_ = begun_ = false;
            finished_ = true;
            emit(SpritePhase::ended);
            return;
        }
        moveTo(step_ + 1);
        emit(phaseOfStep());
    }
}

void Sprite::markRemoved() {
    Image::markRemoved();
    playing_ = false;
}

int Sprite::stepsPerLoop() const {
    return bounces(*sequence_) ? 2 * frameCount(*sequence_) - 2 : frameCount(*sequence_);
}

// With two loops of four frames a forward run ends on step 7, its eighth picture, while a bounce
// ends on step 12, back on frame 1.
std::optional<std::int64_t> Sprite::lastStep() const {
    if (sequence_->loopCount <= 0) return std::nullopt;
    return std::int64_t{sequence_->loopCount} * stepsPerLoop() - (bounces(*sequence_) ? 0 : 1);
}

void Sprite::moveTo(std::int64_t step) {
    step_ = step;
    setFrame(sequence_->frames[frameNumber() - 1]);
}

// The return to frame 1 that ends a bounce starts no further loop, so it is reported as `next`.
SpritePhase Sprite::phaseOfStep() const {
    if (frameNumber() == 1 && !(bounces(*sequence_) && step_ == lastStep())) return SpritePhase::loop;
    if (bounces(*sequence_) && frameNumber() == frameCount(*sequence_)) return SpritePhase::bounce;
    return SpritePhase::next;
}

// The local share keeps the listener alive while it runs, even if it replaces or drops itself.
void Sprite::emit(SpritePhase phase) {
    if (const auto listener = listener_) (*listener)({phase, frameNumber()});
}

}  // namespace slots::stage
