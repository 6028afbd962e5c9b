#pragma once

#include <string>
#include <string_view>

#include "base/geometry.hpp"
#include "platform/json.hpp"

// Reads the values of a layer. A value of the wrong type throws a `DataError` that shows it.
namespace slots::bake {

bool isNumber(const Json& value);
double toNumber(const Json& value);
/// A text, or a number written out.
std::string toText(const Json& value);
const Json::Array& toList(const Json& value);
const Json::Object& toObject(const Json& value);
/// [x, y], or one number for both.
Point toPair(const Json& value);
/// False for null, false, 0 and "".
bool isTrue(const Json& value);

double numberOf(const Json& layer, std::string_view key, double fallback);
std::string textOf(const Json& layer, std::string_view key, std::string_view fallback);
Point pairOf(const Json& layer, std::string_view key, Point fallback);
bool flagOf(const Json& layer, std::string_view key);

/// A number from 0 up to 1 that looks random and depends only on its arguments.
double noise(double seed, double index);

}  // namespace slots::bake
