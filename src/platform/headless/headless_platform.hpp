#pragma once

#include "base/call_queue.hpp"
#include "platform/device.hpp"
#include "platform/dialogs.hpp"
#include "platform/headless/faulty_storage.hpp"
#include "platform/headless/headless_audio.hpp"
#include "platform/headless/headless_renderer.hpp"
#include "platform/headless/recorders.hpp"
#include "platform/headless/scripted_ads.hpp"
#include "platform/headless/scripted_http.hpp"
#include "platform/headless/scripted_networks.hpp"
#include "platform/headless/scripted_store.hpp"
#include "platform/headless/scripted_zip.hpp"
#include "platform/headless/temporary_folder.hpp"
#include "platform/headless/virtual_clock.hpp"
#include "platform/platform.hpp"

namespace slots::platform {

struct HeadlessOptions {
    std::string device{DEFAULT_DEVICE};
    /// Starts with only "data" among the resources instead of all that is baked; see `addResource`.
    bool ownResources = false;

    // Real backends in place of the headless ones.
    Renderer* renderer = nullptr;
    std::function<std::unique_ptr<Http>(CallQueue&, const Clock&)> makeHttp;
    std::function<std::unique_ptr<Zip>(CallQueue&)> makeZip;
};

/// A device for tests and tools: a virtual clock, recorded calls and scripted answers. Its files lie in a
/// temporary folder of its own.
class HeadlessPlatform {
    TemporaryFolder folder_;

public:
    explicit HeadlessPlatform(const HeadlessOptions& options = {});

    Platform& platform() { return platform_; }

    /// Moves the clock, the sounds and the requests on. Their answers wait in `calls`.
    void advance(Millis time = FRAME_TIME);
    /// For tests without a stage: advances frame by frame, at least once, and runs the answers.
    void run(Millis time = FRAME_TIME);
    /// The app has ended and starts anew: storage and date stay, faults and whatever was under way go.
    void relaunch();

    /// Needs `HeadlessOptions::ownResources`.
    void addResource(const std::string& path, std::string_view content = {});

    CallQueue calls;
    Device device;
    VirtualClock clock;
    RecordingConsole console;
    StorageFaults faults;
    FaultyFiles files;
    MemoryKeychain keychain{faults};
    HeadlessRenderer renderer;
    HeadlessAudio audio{calls};
    Dialogs dialogs{calls};
    ScriptedStore store{folder_.path() / "store.json", device, clock, dialogs, calls};
    ScriptedAds ads{calls};
    ScriptedHttp http{calls, clock};
    ScriptedZip zip{calls};
    RecordingAnalytics analytics;
    RecordingNotifications notifications;
    RecordingMail mail;
    RecordingPages pages;
    ScriptedSocialNetwork socialNetwork{folder_.path() / "social_login", clock, dialogs, calls};
    ScriptedGameNetwork gameNetwork{folder_.path() / "leaderboards.json", dialogs, calls};
    RecordingIdleTimer idleTimer;

private:
    std::unique_ptr<Http> realHttp_;
    std::unique_ptr<Zip> realZip_;
    Platform platform_;
};

}  // namespace slots::platform
