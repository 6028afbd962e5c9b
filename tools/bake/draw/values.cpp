/*
 * Turns JSON values into numbers, texts, lists and pairs for the drawing code, and makes
 * repeatable noise. The functions that start with "to" throw when the type does not fit, and those
 * that end in "Of" look a key up first and hand what they find to them.
 */
#include "bake/draw/values.hpp"

#include <cmath>

#include <fmt/format.h>

#include "platform/json_reader.hpp"

namespace slots::bake {
namespace {

[[noreturn]] void refuse(const Json& value, std::string_view expected) {
    // The value is cut to 80 characters, so that a large object does not flood the message.
    throw DataError(fmt::format("expected {}, found {:.80}", expected, value.dump()));
}

}  // namespace

bool isNumber(const Json& value) {
    // A JSON number is held either as a real or as a whole number, so both must be tried.
    return value.getIf<double>() || value.getIf<std::int64_t>();
}

double toNumber(const Json& value) {
    if (const auto* real = value.getIf<double>()) return *real;
    if (const auto* whole = value.getIf<std::int64_t>()) return static_cast<double>(*whole);
    refuse(value, "a number");
}

std::string toText(const Json& value) {
    if (const auto* text = value.getIf<std::string>()) return *text;
    if (!isNumber(value)) refuse(value, "a text");
    // Twelve significant digits and no trailing zeros: 3.0 becomes "3" and 0.1 stays "0.1".
    return fmt::format("{:.12g}", toNumber(value));
}

const Json::Array& toList(const Json& value) {
    if (const auto* list = value.getIf<Json::Array>()) return *list;
    refuse(value, "a list");
}

const Json::Object& toObject(const Json& value) {
    if (const auto* object = value.getIf<Json::Object>()) return *object;
    refuse(value, "an object");
}

Point toPair(const Json& value) {
    if (isNumber(value)) return {toNumber(value), toNumber(value)};
    const Json::Array& list = toList(value);
    if (list.size() != 2) refuse(value, "two numbers");
    return {toNumber(list[0]), toNumber(list[1])};
}

bool isTrue(const Json& value) {
    if (const auto* flag = value.getIf<bool>()) return *flag;
    if (const auto* text = value.getIf<std::string>()) return !text->empty();
    // Lists and objects count as true even when empty, and so does the text "0" above.
    return isNumber(value) ? toNumber(value) != 0 : !value.isNull();
}

double numberOf(const Json& layer, std::string_view key, double fallback) {
    const Json* value = layer.find(key);
    // The fallback is for a missing key; a value of the wrong type throws instead.
    return value ? toNumber(*value) : fallback;
}

std::string textOf(const Json& layer, std::string_view key, std::string_view fallback) {
    const Json* value = layer.find(key);
    return value ? toText(*value) : std::string(fallback);
}

Point pairOf(const Json& layer, std::string_view key, Point fallback) {
    const Json* value = layer.find(key);
    return value ? toPair(*value) : fallback;
}

bool flagOf(const Json& layer, std::string_view key) {
    const Json* value = layer.find(key);
    return value && isTrue(*value);
}

double noise(double seed, double index) {
    // Arguments count in steps of 1/1024, so an index of 1 and one of 1.25 differ. The 1 added to
    // the index keeps seed 0 with index 0 from mixing to plain 0. Unsigned products may wrap.
    auto bits = static_cast<std::uint64_t>(std::llround(seed * 1024)) * 0x9e3779b97f4a7c15 +
                static_cast<std::uint64_t>(std::llround(index * 1024) + 1) * 0xd1b54a32d192ed03;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // The top 53 bits fit a double exactly, and the result stays below 1.
    return std::ldexp(static_cast<double>((bits ^ (bits >> 31)) >> 11), -53);
}

}  // namespace slots::bake
