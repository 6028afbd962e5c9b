#pragma once

#include "bake/recipe/evaluator.hpp"
#include "bake/recipe/layer_keys.hpp"
#include "base/geometry.hpp"

namespace slots::bake {

/// Turns the layers of a recipe into plain ones, which an `Easel` draws and a fingerprint covers: without
/// templates, painters, loops or expressions, and each with its "at" and "size" in units.
class Expander {
public:
    explicit Expander(Evaluator evaluator) : evaluator_(std::move(evaluator)) {}

    Evaluator& evaluator() { return evaluator_; }

    /// One group that fills a box of `size`.
    Json expand(const Json& written, const Scope& scope, Size size);

private:
    void add(const Json& written, const Scope& scope, Size box, Json::Array& layers);
    Json expandOne(const Json& written, const Scope& scope, Size box);
    Box place(const Json& written, const Scope& scope, Size box);
    Json::Array contentOf(LayerKind kind, const Json& written, const Scope& scope, Size size,
                          Json::Object& rest);

    Evaluator evaluator_;
    int depth_ = 0;
};

}  // namespace slots::bake
