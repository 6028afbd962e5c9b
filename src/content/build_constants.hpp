#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.hpp"
#include "base/time.hpp"

namespace slots {

class JsonReader;

inline constexpr std::int64_t SECONDS_IN_ONE_WEEK = 604800;
/// A Monday midnight; the prize weeks begin whole weeks from it.
inline constexpr std::int64_t DATE_09_06_2014_00_00_00_MOSCOW_TIME_IN_SECONDS = 1402257600;

enum class Environment { Dev, Prd };

/// The settings of one build. The values come from data/editions/; `--set NAME=VALUE` overrides any of them.
struct BuildConstants {
    using Setting = std::optional<std::string>;

    std::string ACTIVE_PROJECT;
    Environment CURRENT_ENVIRONMENT = Environment::Prd;
    bool SEPARATE_MACHINE = false;
    std::string LOBBY_CONFIG_PREFIX;
    std::string LOBBY_RESOURCE_PACK_PREFIX;
    /// Each as "resource/<pack>/<version>". Unset: every pack in the resource folder is built in.
    std::optional<std::vector<std::string>> GOOGLE_RESOURCE_PACKS;
    /// Where the built-in art and sound lie. Unset: the platform's own resource folder.
    Setting RESOURCE_FOLDER;

    // Storage
    std::string KEYCHAIN_SERVICE_ID;
    bool OS_UTILITIES_PLUGIN_ENABLED = false;
    /// From 1 to 254. Changing it makes every existing save unreadable.
    int STORE_SHIFT = 1;
    /// Appended to the invited-friends list before its digest is taken.
    std::string FRIENDS_DIGEST_SUFFIX;

    // Look
    std::string DEFAULT_FONT;
    std::string PAYTABLE_PAGE5_LEFT_FONT;
    double PAYTABLE_PAGE5_LEFT_FONT_EXPLANATION_SIZE = 0;
    Paint PAYTABLE_PAGE5_LEFT_STAR_FONT_COLOR;
    /// Touches arrive mirrored in both axes.
    bool isRotated = false;

    // Feature switches
    bool VIDEO_ADS_ACTIVE = false;
    bool SPECIAL_OFFER_ENABLED_FOR_PROJECT = false;
    bool KALDOR_MODE_ON = false;
    bool TEST_SPINS = false;
    bool SLOT_MACHINE_THEME_MUSIC_ENABLED = false;
    bool ALWAYS_DONT_PLAY_MACHINE_MUSIC = false;
    bool ALWAYS_HIDE_VIP_BUTTON_IN_MACHINE = false;
    bool NO_AVATARS_ON_NEW_LEVEL = false;

    // Timing
    std::string SCENE_TRANSITION_EFFECT;
    Millis SCENE_TRANSITION_TIME{};
    Millis AUTO_SPIN_DELAY_BETWEEN_SPINS_MS{};
    Millis AUTO_SPIN_DELAY_BETWEEN_SPINS_IF_WON_MS{};
    Millis CONGRATULATIONS_MEGA_WIN_TIME_BEFORE_COUNTING{};
    Millis DELAY_TO_SHOW_FREE_SPINS_OVERLAY{};
    int TEST_SPINS_FRAME_DELAY = 0;
    int RATE_US_DELAY_FROM_LUCKY_SPIN = 0;
    int WHEEL_TIME_BONUS_INTERVAL_SECONDS = 0;

    // Servers: "http://" or "https://" addresses, which always end in "/" here. Unset: no such server.
    Setting TIME_SERVICE_URL;
    Setting CLOUD_STORE_URL;
    Setting PACK_STORAGE_URL;
    std::string CURRENT_IOS_REVIEW_MODE_VARIABLE_NAME;

    /// The administrator gate admits nobody while this is unset.
    Setting ADMIN_ACCESS_CODE;

    // Analytics, leaderboards, social networks and support
    std::string FLURRY_APP_KEY;
    Setting LEADERBOARD_BALANCE_ID;
    Setting LEADERBOARD_EXPERIENCE_ID;
    Setting FACEBOOK_APP_ID;
    std::string FACEBOOK_SHARE_ITUNES_LINK_TO_APP;
    std::string FACEBOOK_SHARE_GOOGLE_PLAY_LINK_TO_APP;
    std::string VISIT_US_FACEBOOK_URL;
    std::string VISIT_US_VK_URL;
    std::string SUPPORT_EMAIL_ADDRESS;
    std::string SUPPORT_PRIZES_EMAIL_ADDRESS;

    // This app in the stores
    std::string STORE_PACKAGE_PREFIX;
    Setting ANDROID_COMPANY_PACKAGE;
    Setting ANDROID_IAP_ALIAS;
    std::string IOS_APP_ID;
    std::string ANDROID_APP_PACKAGE;
    std::string NOOK_APP_EAN;

    // The sibling apps that promotions, banners and install offers lead to
    std::string TARVIK_IOS_APP_ID;
    std::string TARVIK_ANDROID_PACKAGE;
    std::string OMBREL_IOS_APP_ID;
    std::string OMBREL_ANDROID_PACKAGE;
    std::string FENDRIK_IOS_APP_ID;
    std::string FENDRIK_ANDROID_PACKAGE;
    std::string CALVORO_IOS_APP_ID;
    std::string CALVORO_ANDROID_PACKAGE;
    std::string OSTRELLE_IOS_APP_ID;
    std::string OSTRELLE_ANDROID_PACKAGE;

    /// What the ad networks know this app by, on one platform. Vungle goes by the app's store id.
    struct AdIds {
        Setting AD_COLONY_APP_ID;
        Setting AD_COLONY_ZONE_ID;
        Setting CHARTBOOST_APP_ID;
        Setting CHARTBOOST_APP_SIGNATURE;
        Setting UNITY_ADS_GAME_ID;
    };
    /// Set as "IOS_<name>" and "ANDROID_<name>". A platform without an AdColony app id has no ads.
    AdIds IOS_ADS;
    AdIds ANDROID_ADS;

    // When set, that book machine takes this expanding symbol instead of drawing one.
    std::optional<int> RUZAD_IZA_ZEROVIDIV_ELEMENT;
    std::optional<int> MINOTAUR_ELEMENT;
    std::optional<int> OSTREL_WYND_ELEMENT;
    std::optional<int> PYRAMID_ELEMENT;
    std::optional<int> VASTMIRE_ELEMENT;
};

/// Sets every constant that the object names. Throws a `DataError` for an unknown name or a bad value.
void readConstants(BuildConstants& constants, const JsonReader& values);

/// Applies one "NAME=VALUE", or throws a `DataError`. An empty value unsets an optional constant; lists and
/// colours are separated by commas.
void applySetting(BuildConstants& constants, std::string_view assignment);

}  // namespace slots
