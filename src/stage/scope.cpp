/*
 * Starts jobs and keeps a share in them, so that a whole group can be cancelled together. The
 * starters build on one another, as after() on wait(), wait() on every(), and play() on until(),
 * and end in own(), which records the job and wraps it in a handle. Scopes form a tree of plain
 * pointers, and parent and child unlink themselves on destruction in either order.
 */
#include "stage/scope.hpp"

#include <cmath>

#include "stage/scheduler.hpp"
#include "stage/sprite.hpp"
#include "stage/stage.hpp"
#include "stage/task_job.hpp"

namespace slots::stage {
namespace {

/// Moves a node's properties from the values that they have at its first call.
class NodeTween {
public:
    NodeTween(NodePtr node, const TweenTarget& target, bool delta)
        : node_(std::move(node)), to_(target), delta_(delta) {
        if (!to_.xScale) to_.xScale = to_.scale;
        if (!to_.yScale) to_.yScale = to_.scale;
    }

    void operator()(double progress) {
        if (!node_ || node_->isRemoved()) return;
        const auto value = [&](std::optional<double> TweenTarget::*property, double current) {
            std::optional<double>& start = from_.*property;
            if (!start) start = current;
            // From 10 to a target of 50, progress 0.5 gives 30; with delta the end is 60 and the
            // result 35. At progress 1 std::lerp yields the end value exactly.
            return std::lerp(*start, *(to_.*property) + (delta_ ? *start : 0), progress);
        };
        const auto move = [&](std::optional<double> TweenTarget::*property, double& field) {
            if (to_.*property) field = value(property, field);
        };
        move(&TweenTarget::x, node_->x);
        move(&TweenTarget::y, node_->y);
        move(&TweenTarget::xScale, node_->xScale);
        move(&TweenTarget::yScale, node_->yScale);
        move(&TweenTarget::rotation, node_->rotation);
        move(&TweenTarget::alpha, node_->alpha);
        move(&TweenTarget::anchorX, node_->anchorX);
        move(&TweenTarget::anchorY, node_->anchorY);
        if (to_.width) node_->setWidth(value(&TweenTarget::width, node_->width()));
        if (to_.height) node_->setHeight(value(&TweenTarget::height, node_->height()));
    }

private:
    NodePtr node_;
    TweenTarget from_;
    TweenTarget to_;
    bool delta_;
};

}  // namespace

Scope::Scope(Stage& stage, Clock clock)
    : stage_(stage), scheduler_(clock == Clock::device ? *stage.deviceScheduler_ : *stage.scheduler_) {}

Scope::Scope(Stage& stage, Scope* parent) : stage_(stage), scheduler_(parent->scheduler_), parent_(parent) {
    parent->children_.push_back(this);
}

Scope::~Scope() {
    // Cancelling comes first, since it may destroy child scopes, which erase themselves from
    // children_ and would upset the loop below. Children that live on lose their parent pointer,
    // so their destructors leave this scope alone.
    cancelAll();
    for (Scope* child : children_) child->parent_ = nullptr;
    if (parent_) std::erase(parent_->children_, this);
}

void Scope::cancelAll() {
    // Cancelling a task destroys its locals, which may be scopes; so first collect, then cancel.
    std::vector<std::shared_ptr<Job>> jobs;
    std::vector<Scope*> scopes{this};
    while (!scopes.empty()) {
        Scope& scope = *scopes.back();
        scopes.pop_back();
        // Dropping the token silences callbacks wrapped by guard() so far; those wrapped later get
        // a new one from token().
        scope.token_.reset();
        jobs.insert(jobs.end(), scope.jobs_.begin(), scope.jobs_.end());
        scope.jobs_.clear();
        scopes.insert(scopes.end(), scope.children_.begin(), scope.children_.end());
    }
    for (const auto& job : jobs) job->cancel();
}

Millis Scope::now() const {
    return scheduler_.now();
}

Handle Scope::after(Millis delay, Callback callback) {
    return wait(delay).then(std::move(callback));
}

Handle Scope::wait(Millis delay) {
    return every(delay, nullptr, 1);
}

Handle Scope::every(Millis period, Callback tick, int count) {
    return own(scheduler_.addTimer(period, std::move(tick), count));
}

Handle Scope::tween(NodePtr node, TweenTarget target, Millis time, TweenOptions options) {
    return animate(time, NodeTween(std::move(node), target, options.delta), options);
}

Handle Scope::animate(Millis time, std::function<void(double)> apply, TweenOptions options) {
    return own(scheduler_.addAnimation(time, std::move(apply), options));
}

// The period is raised to at least one frame, which rules out a division by zero. With 1000 ms,
// alpha is 1 at the start, 0.5 at 250, 0 at 500 and 0.5 again at 750.
Handle Scope::blink(NodePtr node, Millis period) {
    return onFrame(
        [node = std::move(node), period = std::max(period, FRAME_TIME), start = now()](Millis time) {
            node->alpha = std::abs(1 - 2 * std::fmod((time - start) / period, 1.0));
        });
}

Handle Scope::play(SpritePtr sprite) {
    sprite->play();
    // Removing a sprite clears its playing flag too, so the handle completes rather than waiting
    // for good.
    return until([sprite = std::move(sprite)] { return !sprite->isPlaying(); });
}

Handle Scope::onFrame(std::function<void(Millis)> listener) {
    return own(scheduler_.addFrameListener([listener = std::move(listener)](Millis time) {
        listener(time);
        return false;
    }));
}

Handle Scope::until(std::function<bool()> condition) {
    return own(scheduler_.addFrameListener(
        [condition = std::move(condition)](Millis /*time*/) { return condition(); }));
}

Handle Scope::pending() {
    return own(std::make_shared<Job>());
}

Handle Scope::run(Task task) {
    const auto job = std::make_shared<TaskJob>(std::move(task));
    // Owned before it starts, so a cancelAll() during the first stretch of the task reaches it.
    // The handle is a local, so returning it needs nothing of the scope, which may be gone by
    // then.
    Handle handle = own(job);
    job->start();
    return handle;
}

Handle Scope::own(std::shared_ptr<Job> job) {
    // Finished jobs are swept out only when the vector is about to grow, which spares a search on
    // every call: with 8 places taken and 5 of the jobs finished, 3 stay and nothing is
    // reallocated.
    if (jobs_.size() == jobs_.capacity())
        std::erase_if(jobs_, [](const auto& old) { return !old->isActive(); });
    jobs_.push_back(job);
    return Handle(std::move(job));
}

const std::shared_ptr<bool>& Scope::token() {
    if (!token_) token_ = std::make_shared<bool>();
    return token_;
}

}  // namespace slots::stage
