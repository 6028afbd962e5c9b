#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slots::platform {

struct AndroidInfo {
    int appVersionCode = 0;
    std::string appPackageName;
    double displayDpi = 0;  ///< the same in both directions
};

/// What the system reports about the device and the app. An empty text is a value it does not report.
struct Device {
    std::string model;
    std::string platformName;  ///< "iOS", "Android", or a desktop's name in the simulator
    std::string environment = "device";
    int pixelWidth = 0;  ///< held upright, so the short side
    int pixelHeight = 0;
    std::string platformVersion;
    std::string build;
    std::string architectureInfo;
    std::string targetAppStore;  ///< "apple", "google", "amazon", "nook" or "none"
    std::optional<AndroidInfo> android;
    std::string localeCountry = "US";
    std::string uiLanguage = "en";
    int maxTextureSize = 4096;
    int maxTextureUnits = 8;
    std::string appName;
    std::string appVersionString;

    /// The name that the game's rules test: "iPhone OS", "Android" or another.
    std::string platform() const { return isIphoneOs() ? "iPhone OS" : platformName; }
    bool isIphoneOs() const { return platformName == "iOS" || platformName == "iPhone OS"; }
    bool isAndroidOs() const { return platformName == "Android"; }

    /// The long side over the short one.
    double screenRatio() const { return static_cast<double>(pixelHeight) / pixelWidth; }
    /// The density of art that suits the screen: "", "@2x" or "@4x".
    std::string imageSuffix() const;

    bool isSimulator() const { return environment == "simulator"; }
    bool isTall() const { return pixelHeight * 2 > pixelWidth * 3; }
    bool isThick() const { return pixelHeight * 2 < pixelWidth * 3; }
    bool isTallerThanIphone5() const { return pixelHeight * 1000 > pixelWidth * 1775; }

    // These go by the model's name, so a simulator has the flags of the device it plays.
    bool isApple() const { return model.starts_with("iP"); }
    bool is_iPad() const { return model.starts_with("iPad"); }
    bool isAndroid() const { return !isApple(); }
    bool isKindleFire() const {
        return model == "Kindle Fire" || model == "WFJWI" || model.starts_with("KF");
    }
    bool isNook() const { return model.starts_with("Nook") || model.starts_with("BNRV"); }
    bool isGoogle() const { return isAndroid() && !isKindleFire() && !isNook(); }
};

inline constexpr std::string_view DEFAULT_DEVICE = "iphone";

/// The devices that the desktop and the tests can play.
std::vector<std::string> deviceNames();
/// Throws `std::invalid_argument` for a name that is not one of them.
Device deviceNamed(std::string_view name);

}  // namespace slots::platform
