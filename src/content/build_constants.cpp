/*
 * Sets build constants by name, from JSON objects or from a single NAME=VALUE text. fieldsOf maps
 * each settable name to a typed pointer into the caller's BuildConstants, and the pointer's type
 * then selects both the conversion of command line text and the `read` overload that stores the
 * value. applySetting wraps its text in a one-member JSON object and hands it to readConstants, so
 * both routes obey the same rules. After each store, `check` applies the limits that depend on the
 * name rather than the type.
 */
#include "content/build_constants.hpp"

#include <map>
#include <variant>

#include <fmt/format.h>

#include "content/read_values.hpp"
#include "content/table_readers.hpp"

namespace slots {
namespace {

constexpr int HIGHEST_SYMBOL = 15;

using Setting = BuildConstants::Setting;
using List = std::optional<std::vector<std::string>>;
using Field = std::variant<bool*, int*, double*, Millis*, Paint*, Environment*, std::string*, Setting*,
                           std::optional<int>*, List*>;
using Fields = std::map<std::string, Field, std::less<>>;

// Takes the key from the member's own name, so the two cannot differ. It expects a variable called
// `constants` in scope, which is why both functions below name their parameter that way.
#define CONSTANT(name) \
    { #name, &constants.name }

Fields adFields(BuildConstants::AdIds& constants) {
    return {CONSTANT(AD_COLONY_APP_ID), CONSTANT(AD_COLONY_ZONE_ID), CONSTANT(CHARTBOOST_APP_ID),
            CONSTANT(CHARTBOOST_APP_SIGNATURE), CONSTANT(UNITY_ADS_GAME_ID)};
}

/// Every constant but `ACTIVE_PROJECT`, which goes with the edition.
Fields fieldsOf(BuildConstants& constants) {
    // The map holds pointers into `constants`, so it must not outlive that object. A new member of
    // BuildConstants cannot be set until it is listed here, and a member of a new type also needs
    // a place in Field and a fitting `read`.
    Fields fields{
        CONSTANT(CURRENT_ENVIRONMENT),
        CONSTANT(SEPARATE_MACHINE),
        CONSTANT(LOBBY_CONFIG_PREFIX),
        CONSTANT(LOBBY_RESOURCE_PACK_PREFIX),
        CONSTANT(GOOGLE_RESOURCE_PACKS),
        CONSTANT(RESOURCE_FOLDER),
        CONSTANT(KEYCHAIN_SERVICE_ID),
        CONSTANT(OS_UTILITIES_PLUGIN_ENABLED),
        CONSTANT(STORE_SHIFT),
        CONSTANT(FRIENDS_DIGEST_SUFFIX),
        CONSTANT(DEFAULT_FONT),
        CONSTANT(PAYTABLE_PAGE5_LEFT_FONT),
        CONSTANT(PAYTABLE_PAGE5_LEFT_FONT_EXPLANATION_SIZE),
        CONSTANT(PAYTABLE_PAGE5_LEFT_STAR_FONT_COLOR),
        CONSTANT(isRotated),
        CONSTANT(VIDEO_ADS_ACTIVE),
        CONSTANT(SPECIAL_OFFER_ENABLED_FOR_PROJECT),
        CONSTANT(KALDOR_MODE_ON),
        CONSTANT(TEST_SPINS),
        CONSTANT(SLOT_MACHINE_THEME_MUSIC_ENABLED),
        CONSTANT(ALWAYS_DONT_PLAY_MACHINE_MUSIC),
        CONSTANT(ALWAYS_HIDE_VIP_BUTTON_IN_MACHINE),
        CONSTANT(NO_AVATARS_ON_NEW_LEVEL),
        CONSTANT(SCENE_TRANSITION_EFFECT),
        CONSTANT(SCENE_TRANSITION_TIME),
        CONSTANT(AUTO_SPIN_DELAY_BETWEEN_SPINS_MS),
        CONSTANT(AUTO_SPIN_DELAY_BETWEEN_SPINS_IF_WON_MS),
        CONSTANT(CONGRATULATIONS_MEGA_WIN_TIME_BEFORE_COUNTING),
        CONSTANT(DELAY_TO_SHOW_FREE_SPINS_OVERLAY),
        CONSTANT(TEST_SPINS_FRAME_DELAY),
        CONSTANT(RATE_US_DELAY_FROM_LUCKY_SPIN),
        CONSTANT(WHEEL_TIME_BONUS_INTERVAL_SECONDS),
        CONSTANT(TIME_SERVICE_URL),
        CONSTANT(CLOUD_STORE_URL),
        CONSTANT(PACK_STORAGE_URL),
        CONSTANT(CURRENT_IOS_REVIEW_MODE_VARIABLE_NAME),
        CONSTANT(ADMIN_ACCESS_CODE),
        CONSTANT(FLURRY_APP_KEY),
        CONSTANT(LEADERBOARD_BALANCE_ID),
        CONSTANT(LEADERBOARD_EXPERIENCE_ID),
        CONSTANT(FACEBOOK_APP_ID),
        CONSTANT(FACEBOOK_SHARE_ITUNES_LINK_TO_APP),
        CONSTANT(FACEBOOK_SHARE_GOOGLE_PLAY_LINK_TO_APP),
        CONSTANT(VISIT_US_FACEBOOK_URL),
        CONSTANT(VISIT_US_VK_URL),
        CONSTANT(SUPPORT_EMAIL_ADDRESS),
        CONSTANT(SUPPORT_PRIZES_EMAIL_ADDRESS),
        CONSTANT(STORE_PACKAGE_PREFIX),
        CONSTANT(ANDROID_COMPANY_PACKAGE),
        CONSTANT(ANDROID_IAP_ALIAS),
        CONSTANT(IOS_APP_ID),
        CONSTANT(ANDROID_APP_PACKAGE),
        CONSTANT(NOOK_APP_EAN),
        CONSTANT(TARVIK_IOS_APP_ID),
        CONSTANT(TARVIK_ANDROID_PACKAGE),
        CONSTANT(OMBREL_IOS_APP_ID),
        CONSTANT(OMBREL_ANDROID_PACKAGE),
        CONSTANT(FENDRIK_IOS_APP_ID),
        CONSTANT(FENDRIK_ANDROID_PACKAGE),
        CONSTANT(CALVORO_IOS_APP_ID),
        CONSTANT(CALVORO_ANDROID_PACKAGE),
        CONSTANT(OSTRELLE_IOS_APP_ID),
        CONSTANT(OSTRELLE_ANDROID_PACKAGE),
        CONSTANT(RUZAD_IZA_ZEROVIDIV_ELEMENT),
        CONSTANT(MINOTAUR_ELEMENT),
        CONSTANT(OSTREL_WYND_ELEMENT),
        CONSTANT(PYRAMID_ELEMENT),
        CONSTANT(VASTMIRE_ELEMENT),
    };
    // The prefix keeps the platforms apart: AD_COLONY_APP_ID becomes IOS_AD_COLONY_APP_ID and
    // ANDROID_AD_COLONY_APP_ID. emplace keeps an existing entry, so an ad id called plain APP_ID
    // would lose to the store's IOS_APP_ID.
    for (const auto& [name, field] : adFields(constants.IOS_ADS)) fields.emplace("IOS_" + name, field);
    for (const auto& [name, field] : adFields(constants.ANDROID_ADS))
        fields.emplace("ANDROID_" + name, field);
    return fields;
}

#undef CONSTANT

// The fallback for types without an overload of their own, such as flags, texts and lists of
// texts. The overloads below win for their exact types.
template <class T>
void read(const JsonReader& value, T& out) {
    out = value.as<T>();
}

void read(const JsonReader& value, int& out) {
    out = readIntBetween(value, 0, std::numeric_limits<int>::max());
}

void read(const JsonReader& value, double& out) {
    out = value.as<double>();
    if (out < 0) value.fail("must not be negative");
}

void read(const JsonReader& value, Millis& out) {
    double count = 0;
    // Goes through the overload for double, so a negative time is refused here as well.
    read(value, count);
    out = Millis{count};
}

void read(const JsonReader& value, Environment& out) {
    out = readChoice<Environment>(value, {{"DEV", Environment::Dev}, {"PRD", Environment::Prd}});
}

void read(const JsonReader& value, Paint& out) {
    std::vector<int> bytes;
    for (const JsonReader& item : value.items()) bytes.push_back(readIntBetween(item, 0, 255));
    if (bytes.size() != 3 && bytes.size() != 6)
        value.fail("must be red, green, blue of one colour or of two");
    const auto colorAt = [&](std::size_t at) {
        return Color::bytes(bytes[at], bytes[at + 1], bytes[at + 2]);
    };
    // With three numbers the second offset is 3 - 3 = 0, so both colours of the paint are the
    // same. With six it is 3, the start of the second colour.
    out = Paint(colorAt(0), colorAt(bytes.size() - 3));
}

// Null unsets the constant. Anything else is read by the overload for the inner type, so an
// optional int obeys the same range as a plain one.
template <class T>
void read(const JsonReader& value, std::optional<T>& out) {
    out.reset();
    if (!value.json().isNull()) read(value, out.emplace());
}

// Changes the stored address, not the JSON value. An unset address passes, and a final slash is
// added only where it is missing, so completing an address twice changes nothing.
void completeServerAddress(const JsonReader& value, Setting& address) {
    if (!address) return;
    if (!address->starts_with("http://") && !address->starts_with("https://")) {
        value.fail("must begin with http:// or https://");
    }
    if (!address->ends_with('/')) *address += '/';
}

/// The rules that go beyond a constant's type.
void check(BuildConstants& constants, const JsonReader& value) {
    // Needs the value to be stored already, since the server addresses are completed in place.
    const std::string& name = value.key();
    // The overload for int has let through 0 and everything above 254, so the range is narrowed
    // here.
    if (name == "STORE_SHIFT") readIntBetween(value, 1, 254);
    if (name == "TIME_SERVICE_URL") completeServerAddress(value, constants.TIME_SERVICE_URL);
    if (name == "CLOUD_STORE_URL") completeServerAddress(value, constants.CLOUD_STORE_URL);
    if (name == "PACK_STORAGE_URL") completeServerAddress(value, constants.PACK_STORAGE_URL);
    // Only membership in the list matters; the zeros are placeholders and the result is dropped.
    // The test is for the end of the name, so names that go on after FONT, such as those ending in
    // _COLOR or _SIZE, are not affected.
    if (name.ends_with("_FONT")) {
        readChoice<int>(value, {{"display", 0}, {"body", 0}, {"bodyBold", 0}, {"slab", 0}});
    }
    if (name == "SCENE_TRANSITION_EFFECT") {
        readChoice<int>(value,
                        {{"fade", 0}, {"fromTop", 0}, {"fromBottom", 0}, {"slideUp", 0}, {"slideDown", 0}});
    }
    if (name.ends_with("_ELEMENT") && !value.json().isNull()) readIntBetween(value, 1, HIGHEST_SYMBOL);
}

/// What does not parse stays a text, which the constant's reader then refuses.
Json parsedOrText(std::string_view text) {
    return Json::parse(text).value_or(text);
}

/// The JSON value that a command line's text stands for, given the type of its constant.
struct TextToJson {
    std::string_view text;

    // Also serves Environment: DEV is not valid JSON, so it stays a text, which is what that
    // reader expects.
    Json operator()(const auto* /*numberOrFlag*/) const { return parsedOrText(text); }
    // Not parsed, so that an id made of digits stays a text instead of turning into a number.
    Json operator()(const std::string* /*field*/) const { return text; }
    Json operator()(const Setting* /*field*/) const { return text.empty() ? Json{} : text; }
    Json operator()(const std::optional<int>* /*field*/) const {
        return text.empty() ? Json{} : parsedOrText(text);
    }
    // The brackets turn 255,0,0 into the JSON array [255,0,0].
    Json operator()(const Paint* /*field*/) const { return parsedOrText(fmt::format("[{}]", text)); }
    Json operator()(const List* /*field*/) const {
        if (text.empty()) return {};
        Json::Array items;
        // The `<=` keeps an empty last item: for "a," the second round starts at 2, the size of
        // the text, and adds "". For "a,b" the items are "a" and "b", and start = 4 ends the loop.
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find(',', start), text.size());
            items.emplace_back(text.substr(start, end - start));
            start = end + 1;
        }
        return items;
    }
};

}  // namespace

void readConstants(BuildConstants& constants, const JsonReader& values) {
    const Fields fields = fieldsOf(constants);
    for (const JsonReader& value : values.members()) {
        const auto field = fields.find(value.key());
        if (field == fields.end()) value.fail("is not a constant that can be set");
        // The pointer's type picks the `read` overload at compile time, so a Field type that none
        // of them can handle does not compile.
        std::visit([&](auto* out) { read(value, *out); }, field->second);
        check(constants, value);
    }
}

void applySetting(BuildConstants& constants, std::string_view assignment) {
    // Splits at the first equals sign, so the value may contain more of them: X=a=b sets X to
    // "a=b".
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos)
        throw DataError(fmt::format("--set: {} must be NAME=VALUE", assignment));
    const std::string_view name = assignment.substr(0, equals);

    const Fields fields = fieldsOf(constants);
    const auto field = fields.find(name);
    const TextToJson convert{assignment.substr(equals + 1)};
    Json values;
    // An unknown name has no type to convert by, so it goes on with null, and readConstants
    // reports it like any other unknown name.
    values.set(name, field == fields.end() ? Json{} : std::visit(convert, field->second));
    readConstants(constants, JsonReader(std::move(values), "--set"));
}

}  // namespace slots
