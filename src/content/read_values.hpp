#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/geometry.hpp"
#include "platform/json_reader.hpp"

namespace slots {

template <class Enum>
using Choices = std::initializer_list<std::pair<std::string_view, Enum>>;

/// The choice that a text names.
template <class Enum>
Enum readChoice(const JsonReader& value, Choices<Enum> choices) {
    const auto text = value.as<std::string>();
    std::string known;
    for (const auto& [name, choice] : choices) {
        if (name == text) return choice;
        known += (known.empty() ? "" : ", ") + std::string(name);
    }
    value.fail("must be one of " + known);
}

/// The choice that the member `key` names, or the first one when there is no such member.
template <class Enum>
Enum readChoice(const JsonReader& object, std::string_view key, Choices<Enum> choices) {
    const auto value = object.find(key);
    return value ? readChoice(*value, choices) : choices.begin()->second;
}

/// A `Point`, a `Size` or the like, written as a list of two numbers.
template <class Pair>
Pair readPair(const JsonReader& value) {
    const auto numbers = value.as<std::vector<double>>();
    if (numbers.size() != 2) value.fail("must be two numbers");
    return {numbers[0], numbers[1]};
}

}  // namespace slots
