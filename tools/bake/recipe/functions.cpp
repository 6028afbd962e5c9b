/*
 * Provides the functions that expressions call by name. callFunction wraps the evaluated arguments
 * and the library in a Call, whose accessors convert an argument at the moment a function asks for
 * it. Most names are looked up in the FUNCTIONS table, whose entries return new JSON; "data" and
 * "themeOf" are answered first and hand on the library's shared value. An unknown name or a
 * missing argument throws a DataError.
 */
#include "bake/recipe/functions.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "bake/draw/paint.hpp"
#include "bake/draw/values.hpp"
#include "bake/recipe/theme.hpp"
#include "platform/json_reader.hpp"

namespace slots::bake {
namespace {

// Holds references only, so it must not outlive the callFunction that made it.
struct Call {
    const std::vector<Value>& values;
    const Library& library;

    // Arguments are checked here when they are used, not counted beforehand, so functions that
    // read by index ignore surplus ones.
    const Json& at(std::size_t index) const {
        if (index >= values.size()) throw DataError("too few arguments");
        return *values[index];
    }
    double number(std::size_t index) const { return toNumber(at(index)); }
    // Expressions give angles in degrees.
    double radians() const { return number(0) * std::numbers::pi / 180; }
    std::string text(std::size_t index) const { return toText(at(index)); }
    Color colour(std::size_t index) const { return toColor(at(index)); }
    const MachineParams& machine() const { return library.machines().get(text(0)); }
};

/// The value at the share `number(0)` of the way along evenly spaced key values.
Json keyframes(const Call& call) {
    // The share itself is one value and n keys have n - 1 spans between them, hence the 2. The
    // subtraction is done in double because an unsigned size would wrap below zero.
    const auto spans = static_cast<double>(call.values.size()) - 2;
    const double place = std::clamp(call.number(0), 0.0, 1.0) * spans;
    // Share 1 would land past the last span, so it is held in that span and reaches its end. For
    // keys(0.75, 0, 10, 20) there are 2 spans, place is 1.5 and span 1, and halfway from 10 to 20
    // gives 15. A single key passes as span 0, but then at() throws for the missing second key.
    const double span = std::max(0.0, std::min(std::floor(place), spans - 1));
    const auto index = static_cast<std::size_t>(span);
    return std::lerp(call.number(index + 1), call.number(index + 2), place - span);
}

// Gives three colours in a fixed order: lighter, as given, darker.
Json gloss(const Call& call) {
    const Color colour = call.colour(0);
    return Json::Array{hexOf(mix(colour, Color::white(), 0.4)), hexOf(colour),
                       hexOf(mix(colour, Color::black(), 0.38))};
}

Json fade(const Call& call) {
    Color colour = call.colour(0);
    // Scales the alpha that the colour already has: 0.5 faded by 0.5 becomes 0.25.
    colour.a *= call.number(1);
    return hexOf(colour);
}

Json upper(const Call& call) {
    std::string text = call.text(0);
    // Changes ASCII letters only, so the bytes of longer UTF-8 characters stay whole.
    for (char& letter : text) letter = letter >= 'a' && letter <= 'z' ? char(letter - 'a' + 'A') : letter;
    return text;
}

Json commas(const Call& call) {
    std::string digits = fmt::format("{:.0f}", call.number(0));
    // Works from the right, so an inserted comma does not shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567. The bound of 1 for negative numbers prevents a comma
    // straight after the minus sign.
    for (auto place = std::ssize(digits) - 3; place > (digits[0] == '-' ? 1 : 0); place -= 3)
        digits.insert(place, ",");
    return digits;
}

Json length(const Call& call) {
    // Counts bytes, so a character outside ASCII counts more than once.
    if (const auto* text = call.at(0).getIf<std::string>()) return text->size();
    if (const auto* object = call.at(0).getIf<Json::Object>()) return object->size();
    return toList(call.at(0)).size();
}

// In a text this looks for a part, in a list for a whole item. Items are compared as text,
// whatever their type. Null holds nothing and is answered before toList sees it.
Json has(const Call& call) {
    if (call.at(0).getIf<std::string>()) return call.text(0).find(call.text(1)) != std::string::npos;
    if (call.at(0).isNull()) return false;
    return std::ranges::any_of(toList(call.at(0)),
                               [&](const Json& item) { return toText(item) == call.text(1); });
}

Json names(const Call& call) {
    Json::Array keys;
    for (const auto& member : toObject(call.at(0))) keys.emplace_back(member.first);
    return keys;
}

/// The ids of the machines that have a theme: all, or those of one kind.
Json machines(const Call& call) {
    Json::Array ids;
    for (const std::string& id : call.library.machines().ids()) {
        if (!call.library.hasTheme(id)) continue;
        // Without an argument the test stops at the first half, so no machine's data file is
        // loaded.
        if (call.values.empty() || textOf(*call.library.data("machines/" + id), "kind", "") == call.text(0)) {
            ids.emplace_back(id);
        }
    }
    return ids;
}

using Function = Json (*)(const Call&);

constexpr std::pair<std::string_view, Function> FUNCTIONS[] = {
    {"min", [](const Call& c) -> Json { return std::min(c.number(0), c.number(1)); }},
    {"max", [](const Call& c) -> Json { return std::max(c.number(0), c.number(1)); }},
    {"abs", [](const Call& c) -> Json { return std::abs(c.number(0)); }},
    {"floor", [](const Call& c) -> Json { return std::floor(c.number(0)); }},
    {"round", [](const Call& c) -> Json { return std::round(c.number(0)); }},
    {"sqrt", [](const Call& c) -> Json { return std::sqrt(std::abs(c.number(0))); }},
    {"sin", [](const Call& c) -> Json { return std::sin(c.radians()); }},
    {"cos", [](const Call& c) -> Json { return std::cos(c.radians()); }},
    {"rand", [](const Call& c) -> Json { return noise(c.number(0), c.values.size() > 1 ? c.number(1) : 0); }},
    {"keys", keyframes},
    {"mix", [](const Call& c) -> Json { return hexOf(mix(c.colour(0), c.colour(1), c.number(2))); }},
    {"lighten", [](const Call& c) -> Json { return hexOf(mix(c.colour(0), Color::white(), c.number(1))); }},
    {"darken", [](const Call& c) -> Json { return hexOf(mix(c.colour(0), Color::black(), c.number(1))); }},
    {"lightness",
     [](const Call& c) -> Json { return 0.3 * c.colour(0).r + 0.59 * c.colour(0).g + 0.11 * c.colour(0).b; }},
    {"fade", fade},
    {"gloss", gloss},
    {"upper", upper},
    {"commas", commas},
    {"len", length},
    {"has", has},
    {"names", names},
    {"machines", machines},
    {"hasTheme", [](const Call& c) -> Json { return c.library.hasTheme(c.text(0)); }},
    {"symbolSheets", [](const Call& c) { return Json::array(c.machine().reels.sheets()); }},
    {"symbolFrames", [](const Call& c) { return symbolFrames(c.machine(), c.text(1)); }},
};

}  // namespace

Value callFunction(std::string_view name, const std::vector<Value>& values, const Library& library) {
    const Call call{values, library};
    // These two return a Value that the library keeps, so they stay outside the table, whose
    // results are wrapped in a new one.
    if (name == "data") return library.data(call.text(0));
    if (name == "themeOf") return library.theme(call.text(0));
    for (const auto& [known, function] : FUNCTIONS) {
        if (known == name) return makeValue(function(call));
    }
    throw DataError(fmt::format("unknown function \"{}\"", name));
}

}  // namespace slots::bake
