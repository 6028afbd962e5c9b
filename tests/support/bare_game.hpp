/*
 * Runs the whole game on a headless device for tests. Resources are added first, then launch()
 * builds the game and start() also sends the start event and steps until the scenes are at rest.
 * From there run() moves the device's time and the game forward together, while tap() and find()
 * act on the current stage. Entries into the lobby and the machine end up in lists that outlive a
 * relaunch.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/game.hpp"
#include "platform/headless/headless_platform.hpp"
#include "scenes/game_scene.hpp"
#include "scenes/routes/lobby.hpp"
#include "scenes/routes/machine.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/shared_state.hpp"
#include "stage/scene_manager.hpp"
#include "stage/stage.hpp"

namespace slots {

/// An empty scene that keeps the parameters of its entries.
template <class Params>
class RecordingScene : public GameScene<Params> {
public:
    // The list is held by reference and must outlive the scene; the base class gets the fixed name
    // "TEST", which shows up in logged events.
    RecordingScene(App& theApp, std::vector<Params>& entries)
        : GameScene<Params>(theApp, "TEST"), entries_(entries) {}

private:
    void createScene(const Params& /*params*/) override { this->app.scenes.removeAll(); }
    void enterScene(const Params& params) override {
        this->userActionEnabled = true;
        entries_.push_back(params);
    }

    std::vector<Params>& entries_;
};

/// The app's core without baked resources: a test adds the few files that it needs, and recording scenes
/// stand for the lobby and the video machine.
class BareGame {
public:
    explicit BareGame(platform::HeadlessOptions options = {}) : device(withOwnResources(std::move(options))) {
        addSheet("universal/1/loading_wheel", {"wheel"});
    }
    // Runs before any member is destroyed, so the game can still be asked. A test that provokes
    // errors sets expectsErrors; one that never launched has no game to check.
    ~BareGame() {
        if (game && !expectsErrors) {
            EXPECT_THAT(game->unhandledErrors(), testing::IsEmpty());
        }
    }

    /// Launches the app, or launches it anew, without stepping it.
    void launch(std::string_view edition = "tarvik", const std::vector<std::string>& settings = {}) {
        // The old game has to be gone before the device relaunches. Leaving it to emplace() would
        // destroy it only after the device had already started anew.
        if (game) {
            game.reset();
            device.relaunch();
        }
        const std::filesystem::path data = platform::defaultResourceFolder() / "data";
        game.emplace(device.platform(), GameOptions{data, loadEdition(data, edition, settings), 1});
        // The recording scenes need an existing app, and must be in place before the start event
        // leads to a first scene.
        app().scenes.add<RecordingScene<LobbyParams>>(LOBBY_SCENE, app(), lobbyEntries);
        app().scenes.add<RecordingScene<MachineEntry>>(VIDEO_MACHINE_SCENE, app(), machineEntries);
    }
    /// Launches the app and runs it into its first scene.
    void start(std::string_view edition = "tarvik", const std::vector<std::string>& settings = {}) {
        launch(edition, settings);
        game->systemEvent(platform::SystemEvent::applicationStart);
        settle();
    }

    void run(Millis time = FRAME_TIME) {
        // The time is rounded to whole frames, so less than half a frame runs nothing. The device
        // advances first, so that each step sees the new time.
        for (long frames = std::lround(time / FRAME_TIME); frames > 0; --frames) {
            device.advance();
            game->step();
        }
    }
    /// Runs until no scene change or overlay effect is under way.
    void settle() {
        // At least one frame runs, even when nothing is busy yet.
        do {
            run();
        } while (app().scenes.isBusy());
    }

    App& app() { return game->app(); }
    // Throws std::bad_cast if the current scene is not a Screen.
    Screen& screen() { return dynamic_cast<Screen&>(*app().scenes.currentScene()); }
    stage::Group& view() { return *app().scenes.currentScene()->view; }
    template <class T = stage::Node>
    std::shared_ptr<T> find(std::string_view name) {
        // Null both when no node has the name and when the node is of another type than T.
        return std::dynamic_pointer_cast<T>(app().stage.root().find(name));
    }

    void tap(Point at) {
        // Both events come from finger 0 with no frame between them, and in screen positions,
        // which is what the game expects.
        game->touch({0, platform::TouchPhase::began, app().stage.toScreen(at)});
        game->touch({0, platform::TouchPhase::ended, app().stage.toScreen(at)});
    }
    void tap(std::string_view name) {
        const stage::NodePtr node = find(name);
        // A failed assertion leaves only this function; the calling test goes on.
        ASSERT_TRUE(node) << name;
        tap(node->contentBounds().centre());
    }

    /// `path` is "<pack>/<version>/<sheet>". Every frame is 10 wide and 20 high.
    void addSheet(const std::string& path, const std::vector<std::string>& frames,
                  const std::string& imageEnding = "@2x.png") {
        Json::Array boxes;
        Json index;
        for (const std::string& frame : frames) {
            boxes.emplace_back(
                Json::Object{{"x", 10 * boxes.size()}, {"y", 0}, {"width", 10}, {"height", 20}});
            // The box is already in the list, so numbers start at 1 while x starts at 0: the
            // second frame has x 10 and number 2. The stated width of 256 has room for 25 frames.
            index.set(frame, boxes.size());
        }
        const Json::Object sheet{{"frames", boxes}, {"sheetContentWidth", 256}, {"sheetContentHeight", 20}};
        device.addResource("resource/" + path + ".json",
                           Json().set("sheet", sheet).set("frameIndex", index).dump());
        device.addResource("resource/" + path + imageEnding);
    }
    void addDocument(const std::string& folder, const std::string& name) {
        device.files.makeFolder({platform::Folder::documents, folder});
        device.files.write({platform::Folder::documents, folder + "/" + name}, "");
    }

    // The order matters: the game is declared after the device and the lists it refers to, and is
    // therefore destroyed before them.
    platform::HeadlessPlatform device;
    std::vector<LobbyParams> lobbyEntries;
    std::vector<MachineEntry> machineEntries;
    bool expectsErrors = false;
    std::optional<Game> game;

private:
    // Static, as it runs while the device is still being built. It sets the flag last, whatever
    // the caller's options say.
    static platform::HeadlessOptions withOwnResources(platform::HeadlessOptions options) {
        options.ownResources = true;
        return options;
    }
};

class BareGameTest : public testing::Test, public BareGame {};

}  // namespace slots
