#pragma once

#include <string_view>
#include <vector>

#include "bake/recipe/library.hpp"

namespace slots::bake {

/// Calls one of the functions that expressions can use (see docs/art.md).
Value callFunction(std::string_view name, const std::vector<Value>& values, const Library& library);

}  // namespace slots::bake
