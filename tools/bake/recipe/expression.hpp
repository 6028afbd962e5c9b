#pragma once

#include <string_view>

#include "bake/recipe/scope.hpp"

namespace slots::bake {

class Evaluator;

/// The value of one expression, as it stands between braces in a recipe.
Value evaluateExpression(std::string_view source, const Scope& scope, Evaluator& evaluator);

}  // namespace slots::bake
