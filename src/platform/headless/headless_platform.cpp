/*
 * Builds the whole set of headless services and hands them out as one `Platform` of references.
 * Tests drive it by frames: time moves on, the services post their answers to `calls`, and whoever
 * runs that queue delivers them. A relaunch drops what is under way but keeps the stored files.
 */
#include "platform/headless/headless_platform.hpp"

#include <cmath>

namespace slots::platform {
namespace {

namespace fs = std::filesystem;

constexpr auto OWN_RESOURCES = "resources";

fs::path prepareResources(const fs::path& folder, bool own) {
    if (!own) return defaultResourceFolder();
    fs::create_directory(folder / OWN_RESOURCES);
    // Only "data" is linked, so other resources are absent until a test adds them.
    fs::create_directory_symlink(defaultResourceFolder() / "data", folder / OWN_RESOURCES / "data");
    return folder / OWN_RESOURCES;
}

}  // namespace

// Members are built in the order of their declaration, not of this list: `folder_` exists before
// the files and scripts that use its path, and `platform_` comes last because it refers to the
// others. The renderer takes the device's height as its width, for a screen held sideways.
HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : device(deviceNamed(options.device)),
      files(folder_.path(), prepareResources(folder_.path(), options.ownResources), faults),
      renderer({device.pixelHeight, device.pixelWidth}),
      realHttp_(options.makeHttp ? options.makeHttp(calls, clock) : nullptr),
      realZip_(options.makeZip ? options.makeZip(calls) : nullptr),
      platform_{.calls = calls,
                .device = device,
                .clock = clock,
                .console = console,
                .files = files,
                .keychain = keychain,
                .renderer = options.renderer ? *options.renderer : renderer,
                .audio = audio,
                .dialogs = dialogs,
                .billing = store,
                .ads = ads,
                .http = realHttp_ ? *realHttp_ : http,
                .zip = realZip_ ? *realZip_ : zip,
                .analytics = analytics,
                .notifications = notifications,
                .mail = mail,
                .pages = pages,
                .socialNetwork = socialNetwork,
                .gameNetwork = gameNetwork,
                .idleTimer = idleTimer} {}

void HeadlessPlatform::advance(Millis time) {
    // The clock goes first, since `http` measures each request's progress by it.
    clock.advance(time);
    audio.advance(time);
    http.advance();
}

void HeadlessPlatform::run(Millis time) {
    // Rounds to whole frames: 2.4 frames' time gives 2 steps, and zero still gives 1.
    for (auto frames = std::max(1L, std::lround(time / FRAME_TIME)); frames > 0; --frames) {
        advance();
        for (const auto& call : calls.take()) call();
    }
}

void HeadlessPlatform::relaunch() {
    faults.clear();
    audio.reset();
    http.reset();
    ads.relaunch();
    socialNetwork.relaunch();
    dialogs.dismissAll();
    // Emptied after the resets and dismissals, so that answers they may have queued are dropped
    // too.
    calls.take();
    clock.relaunch();
    idleTimer.enabled = true;
}

void HeadlessPlatform::addResource(const std::string& path, std::string_view content) {
    const auto resources = folder_.path() / OWN_RESOURCES;
    // "data" is a link into the source tree.
    if (!fs::exists(resources) || path.starts_with("data/")) {
        throw std::logic_error("Cannot add the resource " + path +
                               ": it would land outside the test's folder");
    }
    fs::create_directories((resources / path).parent_path());
    writeWholeFile(resources / path, content, Flush::no);
}

}  // namespace slots::platform
