#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/time.hpp"
#include "stage/image.hpp"

namespace slots::stage {

enum class LoopDirection { forward, bounce };

struct Sequence {
    std::string name;
    std::vector<Frame> frames;  ///< from any sheets, repeats allowed
    /// Of one loop (there and back for a bounce). 0 shows one frame per step.
    Millis time{};
    int loopCount = 0;  ///< 0 is endless
    LoopDirection loopDirection = LoopDirection::forward;
};

/// Many sprites can share one list of sequences.
using Sequences = std::shared_ptr<const std::vector<Sequence>>;

/// Every change of frame is reported exactly once: as `bounce` when it turns back, as `loop` when it starts
/// another loop, else as `next`. `began` comes in the first step after `play`, and `ended` once the last
/// frame has had its time.
enum class SpritePhase { began, next, bounce, loop, ended };

struct SpriteEvent {
    SpritePhase phase;
    int frame;  ///< within the sequence, from 1
};

/// An image that plays sequences of frames. It advances only while it is on the stage, hidden or not.
class Sprite : public Image {
public:
    using Listener = std::function<void(const SpriteEvent&)>;

    /// Rests on frame 1 of the first sequence.
    explicit Sprite(Sequences sequences);

    /// Stops on frame 1 of the sequence, without an event. Throws when there is no such sequence.
    void setSequence(std::string_view sequenceName);
    const Sequence& sequence() const { return *sequence_; }

    /// Resumes a paused sequence and restarts a finished one.
    void play();
    void pause() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    /// Within the sequence, from 1.
    int frameNumber() const;
    /// Jumps to a frame of the sequence without an event; playing goes on from there.
    void setFrameNumber(int number);

    void setSpriteListener(Listener listener);
    void dropListeners() override;

    /// One step of the stage.
    void advance();
    Sprite* asSprite() override { return this; }

protected:
    void markRemoved() override;

private:
    int stepsPerLoop() const;
    std::optional<std::int64_t> lastStep() const;
    void moveTo(std::int64_t step);
    SpritePhase phaseOfStep() const;
    void emit(SpritePhase phase);

    Sequences sequences_;
    const Sequence* sequence_ = nullptr;
    std::int64_t step_ = 0;  // frame changes since the start
    Millis intoStep_{};
    bool playing_ = false;
    bool begun_ = false;
    bool finished_ = false;
    std::shared_ptr<const Listener> listener_;
};

}  // namespace slots::stage
