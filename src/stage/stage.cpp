/*
 * Joins the clocks, the tree of nodes, input and drawing. A game step settles the scenes, moves
 * the clock, and runs the device's answers, timers, animations, sprites and frame listeners in
 * that order; the device clock follows and runs on while the game is held. Callbacks go through
 * guarded(), with failures described here for the error listener and depth_ telling when the
 * outermost callback is left. Drawing and touches both take their scaling from viewport(), so they
 * agree.
 */
#include "stage/stage.hpp"

#include <cstdlib>
#include <exception>
#include <utility>

#include <cxxabi.h>

#include "stage/canvas.hpp"
#include "stage/scene_manager.hpp"
#include "stage/scheduler.hpp"
#include "stage/text_field.hpp"
#include "stage/touch_router.hpp"

namespace slots::stage {
namespace {

std::string typeOf(const std::exception& error) {
    const char* mangled = typeid(error).name();
    // __cxa_demangle allocates with malloc, hence std::free, and returns null on failure, in which
    // case the mangled name serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

// Rethrows the exception being handled to learn its type, so it may be called only while one is
// being handled; otherwise `throw` ends the program.
UnhandledError describeCurrentException(const std::string& kind) {
    try {
        throw;
    } catch (const std::exception& error) {
        return {error.what(), typeOf(error) + " in " + kind};
    } catch (...) {
        return {"Unknown error", "in " + kind};
    }
}

void collectPlayingSprites(const Group& group, std::vector<NodePtr>& found) {
    for (const NodePtr& child : group.children()) {
        if (const Group* inner = child->asGroup()) {
            collectPlayingSprites(*inner, found);
        } else if (const Sprite* sprite = child->asSprite(); sprite && sprite->isPlaying()) {
            found.push_back(child);
        }
    }
}

}  // namespace

Stage::Stage(platform::Renderer& renderer, CallQueue& answers, Scaling scaling)
    : renderer_(renderer),
      answers_(answers),
      scaling_(scaling),
      canvas_(std::make_unique<Canvas>(renderer)),
      scheduler_(std::make_unique<Scheduler>(*this, frame_)),
      deviceScheduler_(std::make_unique<Scheduler>(*this, deviceFrame_)),
      root_(std::make_shared<Group>()),
      touches_(std::make_unique<TouchRouter>(*this)),
      scenes_(std::make_unique<SceneManager>(*this, *root_)),
      topLayer_(root_->addGroup()),
      systemLayer_(root_->addGroup()) {}

Stage::~Stage() {
    // A listener that does nothing, not an empty one, since without a listener
    // reportCurrentException() rethrows. It is set first so that it covers the closing of the
    // scenes.
    errorListener_ = [](const UnhandledError& /*error*/) {
    };  // its owner may be gone, and nothing may be thrown
    closeScenes();
    root_->removeSelf();
}

void Stage::step() {
    if (!isHeld()) stepGame();
    ++deviceFrame_;
    deviceScheduler_->runTimers();
    deviceScheduler_->runAnimations();
    deviceScheduler_->runFrameListeners();
}

void Stage::holdWhile(std::function<bool()> held) {
    held_ = std::move(held);
}

void Stage::stepGame() {
    // Settling comes before the clock moves, so jobs started by it carry the previous time and may
    // run in this step; those started by answers carry the new time and wait for the next.
    scenes_->settle();
    ++frame_;
    for (const Callback& answer : answers_.take()) guarded("an answer of the device", answer);
    scheduler_->runTimers();
    scheduler_->runAnimations();
    advanceSprites();
    scheduler_->runFrameListeners();
}

void Stage::draw() {
    canvas_->begin();
    root_->draw(*canvas_, viewport(), 1);
    canvas_->end();
}

void Stage::touch(const platform::TouchInput& input) {
    const Box screen = visibleBounds();
    touches_->route(
        input.id, input.phase,
        {screen.xMin + input.position.x * screen.width(), screen.yMin + input.position.y * screen.height()});
}

void Stage::key(const platform::KeyInput& input) {
    const TextFieldPtr field = keyboardFocus_.lock();
    if (field && field->isShown()) guarded("a key listener", [&] { field->handle(input); });
}

void Stage::cancelTouches() {
    touches_->cancelAll();
}

void Stage::cancelTouchesWithin(const Node& part) {
    touches_->cancelWithin(part);
}

void Stage::dispatch(const Callback& callback) {
    guarded("an event", callback);
}

void Stage::setErrorListener(std::function<void(const UnhandledError&)> listener) {
    errorListener_ = std::move(listener);
}

void Stage::closeScenes() {
    scenes_->close();
}

void Stage::setKeyboardFocus(const TextFieldPtr& field) {
    // The new focus is stored before either field is told, so code that they call finds it in
    // place.
    const TextFieldPtr old = std::exchange(keyboardFocus_, field).lock();
    if (old == field) return;
    if (old) old->setFocused(false);
    if (field) field->setFocused(true);
}

Box Stage::visibleBounds() const {
    const PixelSize output = renderer_.outputSize();
    const Transform toPixels = viewport();
    return Box::around({CONTENT_SIZE.width / 2, CONTENT_SIZE.height / 2},
                       {output.width / toPixels.a, output.height / toPixels.d});
}

Point Stage::toScreen(Point content) const {
    const Box screen = visibleBounds();
    return {(content.x - screen.xMin) / screen.width(), (content.y - screen.yMin) / screen.height()};
}

// If the content were 100 by 200 and the output 300 by 400, the scales would be 3 and 2; letterbox
// takes 2 for both and centres with tx = 50, and visibleBounds() then spans x from -25 to 125.
Transform Stage::viewport() const {
    const PixelSize output = renderer_.outputSize();
    double scaleX = output.width / CONTENT_SIZE.width;
    double scaleY = output.height / CONTENT_SIZE.height;
    if (scaling_ == Scaling::letterbox) scaleX = scaleY = std::min(scaleX, scaleY);
    return {.a = scaleX,
            .d = scaleY,
            .tx = (output.width - CONTENT_SIZE.width * scaleX) / 2,
            .ty = (output.height - CONTENT_SIZE.height * scaleY) / 2};
}

// The copy lets the listener replace itself while it runs. With no listener, or one that throws,
// the exception goes on to the caller, and depth_ is lowered here on the way out.
void Stage::reportCurrentException(const char* kind) {
    try {
        if (!errorListener_) throw;
        const auto listener = errorListener_;
        listener(describeCurrentException(kind));
    } catch (...) {
        --depth_;
        throw;
    }
}

void Stage::leaveCallback() {
    if (--depth_ == 0) scenes_->settle();
}

void Stage::advanceSprites() {
    playingSprites_.clear();
    collectPlayingSprites(*root_, playingSprites_);
    // The list holds shares, so a listener may remove sprites further on; a removed one no longer
    // plays, and its advance() returns at once. Sprites that start meanwhile wait for the next
    // step.
    for (const NodePtr& node : playingSprites_)
        guarded("a sprite listener", [&] { node->asSprite()->advance(); });
    playingSprites_.clear();
}

}  // namespace slots::stage
