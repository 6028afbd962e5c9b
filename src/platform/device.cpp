/*
 * Holds the table of devices that can be played, and picks the density of art for a screen.
 * `deviceNames` and `deviceNamed` both read `profiles`, so a new row there is listed and can be
 * chosen at once. The table is built afresh on each call, so `deviceNamed` can fill in the app's
 * name and version without changing what later calls see.
 */
#include "platform/device.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace slots::platform {
namespace {

constexpr double CONTENT_SHORT_SIDE = 320;
constexpr double CONTENT_LONG_SIDE = 480;
constexpr double SCALE_OF_2X = 1.5;
constexpr double SCALE_OF_4X = 3;

Device apple(std::string model, int width, int height) {
    return {.model = std::move(model),
            .platformName = "iOS",
            .pixelWidth = width,
            .pixelHeight = height,
            .platformVersion = "9.3",
            .build = "13E233",
            .architectureInfo = "arm64",
            .targetAppStore = "apple"};
}

Device android(std::string model, int width, int height, double dpi, std::string store) {
    return {.model = std::move(model),
            .platformName = "Android",
            .pixelWidth = width,
            .pixelHeight = height,
            .platformVersion = "6.0",
            .build = "MRA58K",
            .architectureInfo = "ARM Neon",
            .targetAppStore = std::move(store),
            .android = AndroidInfo{.appVersionCode = 1, .appPackageName = "local.slots", .displayDpi = dpi}};
}

// The model makes `isApple` true, while the platform name keeps `isIphoneOs` false. Version and
// build stay empty, which means not reported.
Device simulator() {
    return {.model = "iPhone",
            .platformName = "Linux",
            .environment = "simulator",
            .pixelWidth = 640,
            .pixelHeight = 1136,
            .targetAppStore = "none"};
}

// The models decide the flags in `Device`: "KFTT" counts as a Kindle Fire and "BNRV200" as a Nook,
// while "Android Phone" is neither and so passes `isGoogle`.
std::vector<std::pair<std::string, Device>> profiles() {
    return {{"iphone", apple("iPhone", 640, 1136)},
            {"iphone4", apple("iPhone", 640, 960)},
            {"ipad", apple("iPad", 768, 1024)},
            {"android", android("Android Phone", 720, 1440, 280, "google")},
            {"kindle", android("KFTT", 800, 1280, 216, "amazon")},
            {"nook", android("BNRV200", 600, 1024, 169, "nook")},
            {"simulator", simulator()}};
}

}  // namespace

std::string Device::imageSuffix() const {
    // The tighter side decides. The iPad gives min(768 / 320, 1024 / 480) = min(2.4, 2.13), hence
    // "@2x"; "@4x" takes at least 960 by 1440 pixels.
    const double scale = std::min(pixelWidth / CONTENT_SHORT_SIDE, pixelHeight / CONTENT_LONG_SIDE);
    if (scale >= SCALE_OF_4X) return "@4x";
    return scale >= SCALE_OF_2X ? "@2x" : "";
}

std::vector<std::string> deviceNames() {
    std::vector<std::string> names;
    for (const auto& [name, device] : profiles()) names.push_back(name);
    return names;
}

Device deviceNamed(std::string_view name) {
    for (auto& [known, device] : profiles()) {
        if (known != name) continue;
        device.appName = "Slots";
        device.appVersionString = SLOTS_VERSION;
        return device;
    }
    throw std::invalid_argument("There is no device named \"" + std::string(name) + "\"");
}

}  // namespace slots::platform
