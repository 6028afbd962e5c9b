/*
 * Carries scene and overlay changes from a queued request to the screen. Public calls append
 * callbacks to `requests_`; `settle` runs them one by one while no scene effect is active, and an
 * effect that ends puts its follow-up at the front. Scenes stay in `scenes_` after their exit
 * until they are marked and destroyed, while an overlay is destroyed on closing. During a change
 * `current_` is the scene coming in and `leavingView_` the old picture, which `swapViews` takes
 * down.
 */
#include "stage/scene_manager.hpp"

#include <algorithm>
#include <stdexcept>

#include "stage/scene.hpp"
#include "stage/stage.hpp"

namespace slots::stage {
namespace {

/// More than any screen shows.
constexpr Box EVERYWHERE{-CONTENT_SIZE.width, -CONTENT_SIZE.height, 2 * CONTENT_SIZE.width,
                         2 * CONTENT_SIZE.height};

// The rectangle is transparent and its listener claims the touches it hears. It starts hidden, so
// making it visible is what turns the blocking on.
RectPtr addBlocker(Group& parent) {
    RectPtr blocker = parent.addRect(EVERYWHERE, Color::clear());
    blocker->isVisible = false;
    blocker->setTouchListener([](const TouchEvent& /*event*/) { return true; });
    return blocker;
}

bool isInstant(Transition transition) {
    return transition.effect == Effect::none || transition.time <= 0ms;
}

/// How far down a sliding effect moves a view.
double travel(Effect effect) {
    return effect == Effect::fromTop || effect == Effect::slideDown ? CONTENT_SIZE.height
                                                                    : -CONTENT_SIZE.height;
}

Handle bringIn(Scope& scope, const GroupPtr& view, Transition transition) {
    if (transition.effect == Effect::fade) {
        view->alpha = 0;
        return scope.tween(view, {.alpha = 1}, transition.time);
    }
    // The view is first moved away and then tweened back by the same distance: fromTop puts it one
    // content height up, and the delta adds that height, so it ends at its former y.
    view->y -= travel(transition.effect);
    return scope.tween(view, {.y = travel(transition.effect)}, transition.time,
                       {.easing = Easing::outQuad, .delta = true});
}

Handle takeOut(Scope& scope, const GroupPtr& view, Transition transition) {
    if (transition.effect == Effect::fade) return scope.tween(view, {.alpha = 0}, transition.time);
    // Without `delta` this y is a target: slideDown ends one content height down. The view is not
    // put back, since the overlay is destroyed afterwards.
    return scope.tween(view, {.y = travel(transition.effect)}, transition.time, {.easing = Easing::inQuad});
}

}  // namespace

struct SceneManager::Entry {
    std::string name;
    std::unique_ptr<SceneBase> scene;
    // Set just before `enter` runs and cleared by `exit`, so an entry that never got that far has
    // no exit event.
    bool entered = false;
    bool marked = false;  // for removal
};

// Members are initialised in the order the class declares them, and that order stacks the layers
// from back to front: scenes, veil, modal blocker, overlays.
SceneManager::SceneManager(Stage& stage, Group& parent)
    : stage_(stage),
      sceneLayer_(parent.addGroup()),
      veil_(addBlocker(parent)),
      modalBlocker_(addBlocker(parent)),
      overlayLayer_(parent.addGroup()),
      effects_(stage) {}

SceneManager::~SceneManager() = default;

void SceneManager::add(std::string name, Factory factory) {
    factories_[std::move(name)] = std::move(factory);
}

void SceneManager::gotoScene(Destination destination, Transition transition) {
    requests_.emplace_back([this, to = std::move(destination), transition] { changeScene(to, transition); });
}

void SceneManager::showOverlay(Destination destination, OverlayOptions options) {
    requests_.emplace_back([this, to = std::move(destination), options] { openOverlay(to, options); });
}

void SceneManager::hideOverlay(Transition transition) {
    requests_.emplace_back([this, transition] { startHidingOverlay(transition); });
}

void SceneManager::removeAll() {
    for (const auto& entry : scenes_) {
        // This only marks. The entries go at the next `settle`, so a scene can ask for it from its
        // own callback.
        if (entry.get() != current_) hasMarked_ = entry->marked = true;
    }
}

void SceneManager::removeScene(std::string_view name) {
    for (const auto& entry : scenes_) {
        if (entry->name == name) hasMarked_ = entry->marked = true;
    }
}

std::string_view SceneManager::currentSceneName() const {
    return current_ ? current_->name : std::string_view();
}

std::string_view SceneManager::overlayName() const {
    return overlay_ ? overlay_->name : std::string_view();
}

SceneBase* SceneManager::currentScene() const {
    return current_ ? current_->scene.get() : nullptr;
}

SceneBase* SceneManager::overlay() const {
    return overlay_ ? overlay_->scene.get() : nullptr;
}

bool SceneManager::isAlive(std::string_view name) const {
    return std::ranges::any_of(scenes_, [name](const auto& entry) { return entry->name == name; });
}

bool SceneManager::isBusy() const {
    return !requests_.empty() || sceneEffect_.isActive() || overlayEffect_.isActive();
}

void SceneManager::settle() {
    // A nested call returns at once, and the outer loop picks up whatever was queued. Marks count
    // as work of their own, so marked scenes go even while an effect holds the requests back.
    if (settling_ || (requests_.empty() && !hasMarked_)) return;
    settling_ = true;
    // Clears the flag on every way out, exceptions included.
    const std::unique_ptr<bool, void (*)(bool*)> done(&settling_, [](bool* flag) { *flag = false; });
    destroyMarked();
    while (!requests_.empty() && !sceneEffect_.isActive()) {
        // Taken off the queue before it runs, because the request may itself put a new one at the
        // front.
        const Callback request = std::move(requests_.front());
        requests_.pop_front();
        stage_.guarded("a scene change", request);
        destroyMarked();
    }
}

void SceneManager::close() {
    // Keeps a nested `settle` from starting requests during the teardown. The old value is
    // restored at the end because `close` may itself run inside `settle`.
    const bool wasSettling = std::exchange(settling_, true);
    effects_.cancelAll();
    closeOverlay();
    if (current_) exit(*current_);
    // Must be empty before `removeAll`, which spares the current scene. The requests are cleared
    // only after the destruction, as exit and destroy events may add more.
    current_ = nullptr;
    swapViews();
    removeAll();
    destroyMarked();
    requests_.clear();
    veil_->isVisible = false;
    settling_ = wasSettling;
}

void SceneManager::changeScene(const Destination& destination, Transition transition) {
    // Checked before anything is exited, so an unknown name leaves the current scene and overlay
    // as they are.
    if (!has(destination.name)) throw std::invalid_argument("Unknown scene \"" + destination.name + '"');
    stage_.cancelTouches();
    closeOverlay();
    if (current_) {
        exit(*current_);
        leavingView_ = std::exchange(current_, nullptr)->scene->view;
    }
    // With `current_` empty, the scene just left can go too if it was marked. Going back to it
    // then creates it anew.
    destroyMarked();

    const auto kept = std::ranges::find(scenes_, destination.name, &Entry::name);
    if (kept != scenes_.end()) {
        current_ = kept->get();
    } else {
        const bool created = stage_.guarded("createScene", [&] {
            // Entries live on the heap, so `current_` and the reference kept by `enterAfter` stay
            // valid when `scenes_` grows.
            current_ = scenes_.emplace_back(make(destination.name, *sceneLayer_)).get();
            current_->scene->view->isVisible = false;
            current_->scene->create(destination.params);
        });
        if (!created) {
            // A half-built scene is of no use; the error listener decides where to go from here.
            if (current_) std::exchange(current_, nullptr)->marked = true;
            // With no current scene this only takes down the old picture. The marked entry is
            // destroyed by `settle` right after this request.
            swapViews();
            return;
        }
    }
    current_->scene->view->toFront();
    stage_.guarded("willEnterScene", [&] { current_->scene->willEnter(destination.params); });

    sceneEffect_ = effects_.run(playSceneEffect(transition));
    enterAfter(sceneEffect_, *current_, destination.params);
}

Task SceneManager::playSceneEffect(Transition transition) {
    veil_->isVisible = true;
    if (isInstant(transition)) {
        swapViews();
    } else if (transition.effect == Effect::fade) {
        // Through black: fading the views themselves would show their layers through one another.
        veil_->fill = Color::black();
        // At alpha 0 `Node::isShown` would be false; a trace of opacity keeps the veil shown for
        // the whole fade. A time of 400 ms gives 200 to black, the swap, and 200 back.
        veil_->alpha = 0.01;
        co_await effects_.tween(veil_, {.alpha = 1}, transition.time / 2);
        swapViews();
        co_await effects_.tween(veil_, {.alpha = 0.01}, transition.time / 2);
    } else {
        veil_->fill = Color::clear();
        current_->scene->view->isVisible = true;
        co_await bringIn(effects_, current_->scene->view, transition);
        swapViews();
    }
    veil_->isVisible = false;
}

void SceneManager::swapViews() {
    if (const GroupPtr old = std::exchange(leavingView_, nullptr)) {
        old->isVisible = false;
        const auto ownsIt = [&](const auto& entry) { return entry->scene->view == old; };
        // The view of a kept scene is only hidden, ready for its next entry. If the scene was
        // destroyed during the effect, `destroy` left its view on the stage and it is removed
        // here.
        if (std::ranges::none_of(scenes_, ownsIt)) old->removeSelf();
    }
    // Must follow the hiding: when a scene is entered again, the old and the new view are the
    // same.
    if (current_) current_->scene->view->isVisible = true;
}

void SceneManager::openOverlay(const Destination& destination, OverlayOptions options) {
    closeOverlay();
    overlay_ = make(destination.name, *overlayLayer_);
    const bool created = stage_.guarded("createScene", [&] {
        overlay_->scene->create(destination.params);
        overlay_->scene->willEnter(destination.params);
    });
    if (!created) {
        destroy(std::move(overlay_));
        return;
    }
    modalBlocker_->isVisible = options.isModal;
    const Transition transition{options.effect, options.time};
    // Without an effect the handle is still empty or finished, so `enterAfter` queues the entry at
    // once.
    if (!isInstant(transition)) overlayEffect_ = bringIn(effects_, overlay_->scene->view, transition);
    enterAfter(overlayEffect_, *overlay_, destination.params);
}

void SceneManager::startHidingOverlay(Transition transition) {
    if (!overlay_ || overlayHiding_) return;
    if (isInstant(transition)) {
        closeOverlay();
        return;
    }
    overlayHiding_ = true;
    overlayLayer_->isTouchable = false;
    // A second finger that is still down on one of its buttons must not act while it goes.
    stage_.cancelTouchesWithin(*overlay_->scene->view);
    // A cancelled show effect never completes, so `enter` is not queued and the overlay later goes
    // without an exit event. The close goes through the queue too, to run from `settle` and not
    // inside the tween's callback.
    overlayEffect_.cancel();
    overlayEffect_ = takeOut(effects_, overlay_->scene->view, transition).then([this] {
        requests_.emplace_front([this] { closeOverlay(); });
    });
}

void SceneManager::closeOverlay() {
    if (!overlay_) return;
    overlayEffect_.cancel();
    exit(*overlay_);
    // The move empties `overlay_` before `destroyScene` runs, so that event finds no overlay,
    // while `exitScene` still did.
    destroy(std::move(overlay_));
    overlayHiding_ = modalBlocker_->isVisible = false;
    overlayLayer_->isTouchable = true;
}

std::unique_ptr<SceneManager::Entry> SceneManager::make(const std::string& name, Group& layer) {
    const auto factory = factories_.find(name);
    if (factory == factories_.end()) throw std::invalid_argument("Unknown scene \"" + name + '"');
    auto entry = std::make_unique<Entry>(Entry{name, factory->second()});
    layer.insert(entry->scene->view);
    return entry;
}

void SceneManager::enterAfter(const Handle& effect, Entry& entry, std::any params) {
    // Ahead of every other request, so nothing can have removed the entry in between.
    const Callback queueEntry = [this, &entry, params = std::move(params)] {
        // The parameters are copied, since the destination belongs to the request now running and
        // is gone by then.
        requests_.emplace_front([&entry, params] {
            entry.entered = true;
            entry.scene->enter(params);
        });
    };
    // A finished job drops new callbacks, so that case queues directly. Either way `enter` waits
    // for its own turn in `settle`.
    if (effect.isActive()) {
        effect.then(queueEntry);
    } else {
        queueEntry();
    }
}

void SceneManager::exit(Entry& entry) {
    if (std::exchange(entry.entered, false)) stage_.guarded("exitScene", [&] { entry.scene->exit(); });
    // Done even without an exit event, as `willEnter` may already have started jobs in the scope.
    entry.scene->scope.cancelAll();
}

void SceneManager::destroy(std::unique_ptr<Entry> entry) {
    SceneBase& scene = *entry->scene;
    stage_.guarded("destroyScene", [&] { scene.destroy(); });
    scene.scope.cancelAll();
    scene.lifetime.cancelAll();
    // The picture of the scene being left stays until the effect has covered it.
    if (scene.view == leavingView_) {
        // The view outlives the scene here, and its listeners may refer to the scene, which is
        // about to be deleted.
        scene.view->dropListeners();
    } else {
        scene.view->removeSelf();
    }
}

void SceneManager::destroyMarked() {
    // A marked current scene is passed over but keeps its mark until `changeScene` has exited it.
    // The search starts afresh each time, because erasing invalidates iterators and a destroy
    // event may mark more scenes.
    const auto isDue = [this](const auto& entry) { return entry->marked && entry.get() != current_; };
    while (true) {
        const auto due = std::ranges::find_if(scenes_, isDue);
        if (due == scenes_.end()) break;
        std::unique_ptr<Entry> entry = std::move(*due);
        scenes_.erase(due);
        destroy(std::move(entry));
    }
    hasMarked_ = false;
}

}  // namespace slots::stage
