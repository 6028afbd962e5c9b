/*
 * Starts the game on a headless device and drives it frame by frame for tests and tour scripts.
 * Construction prepares the device, creates the game, writes the save and only then starts the
 * app, so that the first scene already sees the wanted record. The waits here all come down to
 * single steps, and each step moves the device, then the game, then looks for new errors and
 * missing sounds. Trouble ends in one place, which throws with the scene, the time and the last
 * console lines.
 */
#include "tour/harness.hpp"

#include <fmt/format.h>

#include "app/game.hpp"
#include "content/application_data.hpp"
#include "content/machine_catalogue.hpp"
#include "scenes/routes/loading.hpp"
#include "scenes/routes/lobby.hpp"
#include "scenes/routes/machine.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/shared_state.hpp"
#include "stage/scene.hpp"
#include "stage/scene_manager.hpp"
#include "stage/stage.hpp"

namespace slots::tour {
namespace {

using platform::SystemEvent;

constexpr std::string_view MISSING_SOUND_LINE = "ERROR - SOUND_LOADER";
constexpr std::size_t CONSOLE_LINES_SHOWN = 8;

/// Takes the parameters of any route.
struct BlankScene : stage::SceneBase {
    using SceneBase::SceneBase;

    void create(const std::any& /*params*/) override {}
    void willEnter(const std::any& /*params*/) override {}
    void enter(const std::any& /*params*/) override {}
    void exit() override {}
    void destroy() override {}
};

platform::HeadlessOptions backendsOf(const Launch& launch) {
    auto options = launch.backends;
    options.device = launch.device;
    return options;
}

// A hidden or fully transparent group is skipped with all it contains, even if its children are
// visible themselves. Texts are gathered depth first, in the order of the children.
void collectTexts(const stage::Group& group, std::vector<std::string>& found) {
    for (const auto& child : group.children()) {
        if (!child->isVisible || child->alpha <= 0) continue;
        if (const auto* text = dynamic_cast<const stage::Text*>(child.get())) found.push_back(text->text());
        if (const auto* inner = child->asGroup()) collectTexts(*inner, found);
    }
}

}  // namespace

Harness::Harness(Launch launch, Camera camera)
    : launch_(std::move(launch)), camera_(std::move(camera)), device_(backendsOf(launch_)) {
    device_.console.onPrint = [this](std::string_view line) {
        if (line.starts_with(MISSING_SOUND_LINE)) missingSounds_.emplace_back(line);
    };
    if (launch_.prepare) launch_.prepare(device_);
    createGame();
    writeSave();
    startGame();
}

// The callback writes to the list of missing sounds, which is destroyed before the game and the
// device are. Without this, a line printed while the game shuts down would reach a dead list.
Harness::~Harness() {
    device_.console.onPrint = nullptr;
}

// Runs at launch and again at each restart. A new game has its own list of errors, so the count of
// checked ones starts over, and the blank scenes have to be added again.
void Harness::createGame() {
    const auto data = device_.files.fullPath({platform::Folder::resources, "data"});
    // The question whether to watch an ad would stand in the way of every script that is not about ads.
    std::vector<std::string> settings{"VIDEO_ADS_ACTIVE=false"};
    settings.insert(settings.end(), launch_.settings.begin(), launch_.settings.end());
    auto edition = loadEdition(data, launch_.edition, settings);
    device_.device.appName = edition.displayName;
    game_ = std::make_unique<Game>(device_.platform(), GameOptions{data, std::move(edition), launch_.seed});
    checkedErrors_ = 0;
    for (const auto& name : launch_.blankScenes) {
        app().scenes.add(name, [&stage = app().stage] { return std::make_unique<BlankScene>(stage); });
    }
}

// Level 3 takes entry 1 of the level table, where level 2 ends. Level 1 keeps the experience of a
// new player, and so does an unset level, since an empty optional compares as less than any
// number.
void Harness::writeSave() {
    if (!launch_.level && !launch_.balance && !launch_.save) return;
    changeUser([this](UserRecord& user) {
        // A level begins where the one before it ends.
        if (launch_.level > 1) user.experience = app().shared.appData.levels.at(*launch_.level - 2);
        if (launch_.balance) user.balance = *launch_.balance;
        // Runs last, so it can override the level and balance set above.
        if (launch_.save) launch_.save(user);
    });
}

void Harness::startGame() {
    game_->systemEvent(SystemEvent::applicationStart);
    step();
    waitUntil([this] { return !app().scenes.isBusy() && scene() != LOADING_SCENE.name; }, "the first scene");
}

App& Harness::app() {
    return game_->app();
}

UserRecord Harness::user() {
    return app().userFacadeService->getUser();
}

void Harness::changeUser(const std::function<void(UserRecord&)>& change) {
    app().userFacadeService->update(change);
}

void Harness::step(int frames) {
    for (; frames > 0; --frames) {
        device_.advance();
        game_->step();
        checkHealth();
    }
}

// Rounds to the nearest whole frame, so a time shorter than half a frame passes none.
void Harness::wait(Millis time) {
    step(static_cast<int>(std::lround(time / FRAME_TIME)));
}

// The condition is tested before any frame passes, so one that already holds costs no time. It is
// tested once more after the last frame, before giving up. Patience is counted in game frames, not
// in real time.
void Harness::waitUntil(const std::function<bool()>& condition, const std::string& what, Millis patience) {
    for (Millis waited{0}; !condition(); waited += FRAME_TIME) {
        if (waited >= patience) fail(fmt::format("Gave up waiting for {} after {:g} s", what, patience / 1s));
        step();
    }
}

void Harness::settle() {
    waitUntil([this] { return !app().scenes.isBusy(); }, "the scene effects to end");
}

void Harness::waitForScene(std::string_view name, Millis patience) {
    const auto entered = [&] { return scene() == name && !app().scenes.isBusy(); };
    waitUntil(entered, fmt::format("the scene \"{}\"", name), patience);
}

void Harness::waitForOverlay(std::string_view name, Millis patience) {
    const auto entered = [&] { return overlay() == name && !app().scenes.isBusy(); };
    waitUntil(entered, fmt::format("the overlay \"{}\"", name), patience);
}

// No frame passes between the last test and the second search, so the result is not null.
stage::NodePtr Harness::waitForNode(const std::string& name, Millis patience) {
    waitUntil([&] { return sees(name); }, fmt::format("a visible node named \"{}\"", name), patience);
    return find(name);
}

std::string Harness::scene() {
    return std::string(app().scenes.currentSceneName());
}

std::string Harness::overlay() {
    return std::string(app().scenes.overlayName());
}

stage::NodePtr Harness::find(std::string_view name) {
    return app().stage.root().find(name);
}

std::vector<std::string> Harness::texts() {
    std::vector<std::string> found;
    collectTexts(app().stage.root(), found);
    return found;
}

bool Harness::seesText(std::string_view part) {
    return std::ranges::any_of(texts(), [&](const auto& text) { return text.find(part) != text.npos; });
}

void Harness::gotoScene(stage::Destination destination) {
    // Copied first, because the destination is moved away before the wait needs its name.
    const auto name = destination.name;
    app().scenes.gotoScene(std::move(destination));
    step();
    waitForScene(name);
}

void Harness::showOverlay(stage::Destination destination) {
    const auto name = destination.name;
    app().scenes.showOverlay(std::move(destination), {.isModal = true});
    step();
    waitForOverlay(name);
}

// Goes by way of the loading scene, which is handed the machine as its parameter, so the wait is
// for the machine's scene and not for the one requested.
void Harness::enterMachine(const std::string& id) {
    setMachine(id);
    const auto machine = machineDestination(app().machineCatalogue->get(id));
    app().scenes.gotoScene(LOADING_SCENE, {machine});
    step();
    waitForScene(machine.name);
}

// No frame is stepped here, so errors raised by the event are checked at once instead of at the
// next step.
void Harness::suspend() {
    game_->systemEvent(SystemEvent::applicationSuspend);
    checkHealth();
}

void Harness::resume(Millis away) {
    // The clock moves before the event, so the game finds the whole absence behind it when it
    // resumes.
    device_.clock.advance(away);
    game_->systemEvent(SystemEvent::applicationResume);
    step();
}

// The save is not written again: the new game finds the files as the old one left them. The
// cut-off has to come before the game is destroyed, or its destructor could still save.
void Harness::restart(Millis away) {
    device_.faults.cutOffAt(1);  // a killed app saves nothing on its way out
    game_.reset();
    device_.clock.advance(away);
    device_.relaunch();
    // Keeps the new run from repeating the random numbers of the one before.
    ++launch_.seed;
    createGame();
    startGame();
}

// An overlay gives its name to the picture in place of the scene. The machine is left out in the
// lobby, although it stays set from the last visit.
void Harness::picture(const std::string& moment) {
    if (!camera_) return;
    const auto screen = overlay().empty() ? scene() : overlay();
    const bool inMachine = !machine_.empty() && scene() != LOBBY_SCENE.name;
    game_->draw();
    camera_(fmt::format("{}-{}-{}{}", launch_.edition, screen, inMachine ? machine_ + "-" : "", moment));
}

void Harness::expect(bool condition, const std::string& what) {
    if (!condition) fail("Expected " + what);
}

void Harness::checkHealth() {
    while (checkedErrors_ < game_->unhandledErrors().size()) {
        // The counter moves on before the error is judged, so each error is reported once, even if
        // a test catches the failure and steps on.
        const auto& error = game_->unhandledErrors()[checkedErrors_++];
        const auto fits = [&](const std::string& part) { return error.find(part) != error.npos; };
        if (std::ranges::none_of(toleratedErrors_, fits)) fail("Unhandled error: " + error);
    }
    for (const auto& file : std::exchange(device_.audio.missingFiles, {})) {
        // A pack's sound is looked for in two places; the loader's own line tells when it is in neither.
        if (file.string().find("/resource/") == std::string::npos) missingSounds_.push_back(file);
    }
    // Reports the first sound and drops the rest, so the next check does not fail over the same
    // batch.
    if (!missingSounds_.empty()) fail("Missing sound: " + std::exchange(missingSounds_, {}).front());
}

void Harness::fail(const std::string& why) {
    const auto* alert = device_.dialogs.current();
    auto message =
        fmt::format("{}\n  at {:.2f} s; scene \"{}\", overlay \"{}\", alert \"{}\"; the console ends:", why,
                    app().stage.now() / 1s, scene(), overlay(), alert ? alert->title : "");
    const auto& lines = device_.console.lines;
    // With 20 lines it starts at index 12. With fewer than eight it starts at 0, as the minimum
    // keeps the unsigned subtraction from wrapping round.
    for (auto at = lines.size() - std::min(lines.size(), CONSOLE_LINES_SHOWN); at < lines.size(); ++at) {
        message += fmt::format("\n    {:.200}", lines[at]);
    }
    throw Failure(message);
}

}  // namespace slots::tour
