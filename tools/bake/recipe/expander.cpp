/*
 * Expands a recipe by recursion. `add` sorts out what is written (a list, a name, an expression or
 * a layer) and calls `expandOne` for each turn of a layer. `expandOne` settles the place, lets
 * `contentOf` fill a group through `add` again, and then evaluates the keys that are left. The
 * scope goes down with "w" and "h" set to the size that the content has to fill.
 */
#include "bake/recipe/expander.hpp"

#include <algorithm>

#include "bake/draw/pictures.hpp"
#include "bake/draw/values.hpp"
#include "bake/painters/painter.hpp"

namespace slots::bake {
namespace {

// Counts nested calls of `add`, not templates alone: a list or a group inside another takes a
// level too.
constexpr int DEEPEST = 60;

Json pair(double x, double y) {
    return Json::Array{x, y};
}

Scope inBox(const Scope& scope, Size size) {
    return scope.with("w", size.width).with("h", size.height);
}

/// Units, or a text such as "40%" of `whole`.
double lengthOf(const Json& value, double whole) {
    const auto* text = value.getIf<std::string>();
    return text && text->ends_with('%') ? std::atof(text->c_str()) / 100 * whole : toNumber(value);
}

Point lengthsOf(const Json& value, Size whole, std::size_t first = 0) {
    const auto* list = value.getIf<Json::Array>();
    // One value serves both directions: "50%" in a box of 200 by 100 gives 100 by 50.
    if (!list) return {lengthOf(value, whole.width), lengthOf(value, whole.height)};
    if (list->size() < first + 2) throw DataError("too few numbers in " + value.dump());
    return {lengthOf((*list)[first], whole.width), lengthOf((*list)[first + 1], whole.height)};
}

/// A silhouette is only a shape: unless told otherwise it becomes a golden relief.
void dressSilhouette(Json& layer, Size size) {
    if (!Pictures::isSilhouette(textOf(layer, "picture", ""))) return;
    // A side of 68 gives an outline of 2 and a bevel of about 0.97. A side of 200 would give about
    // 5.9 and 2.9, and is held to 2.6 and 1.5.
    const double side = std::min(size.width, size.height);
    const Json::Object defaults{{"fill", "sun"},
                                {"outline", std::clamp(side / 34, 0.6, 2.6)},
                                {"bevel", std::clamp(side / 70, 0.4, 1.5)}};
    for (const auto& [key, value] : defaults) {
        if (!layer.find(key)) layer.set(key, value);
    }
}

/// Wraps a layer's content in the motion, which leaves its placement and effects outside.
void setMoving(Json& layer, Size size, const Scope& scope) {
    Json::Object outer;
    Json::Object inner{{"at", pair(size.width / 2, size.height / 2)},
                       {"size", pair(size.width, size.height)}};
    for (const auto& member : toObject(layer)) {
        const std::string& key = member.first;
        // These four go inside with the content and so move with it.
        const bool isLook = key == "outline" || key == "bevel" || key == "shadow" || key == "glow";
        (!isLook && (isPlacementKey(key) || isCommonKey(key)) ? outer : inner).push_back(member);
    }
    outer.emplace_back("draw", Json::Array{Json(std::move(inner))});
    layer = std::move(outer);
    // The scope must have a "t" when the layer gives no "phase".
    if (!layer.find("phase")) layer.set("phase", **scope.find("t"));
}

}  // namespace

Json Expander::expand(const Json& written, const Scope& scope, Size size) {
    // `add` lowers the depth only when it returns normally, so an exception in an earlier run
    // leaves it raised.
    depth_ = 0;
    Json::Array layers;
    add(written, inBox(scope, size), size, layers);
    Json group =
        Json::Object{{"at", pair(size.width / 2, size.height / 2)}, {"size", pair(size.width, size.height)}};
    group.set("draw", std::move(layers));
    return group;
}

void Expander::add(const Json& written, const Scope& scope, Size box, Json::Array& layers) {
    if (written.isNull() || written == Json(false)) return;
    if (++depth_ > DEEPEST) throw DataError("a template uses itself without end");
    if (const auto* list = written.getIf<Json::Array>()) {
        for (const Json& item : *list) add(item, scope, box, layers);
    } else if (const auto* text = written.getIf<std::string>()) {
        // Text without braces names a picture. An expression is worked out and added again, so it
        // may give a name, a list, a layer, or null to draw nothing.
        const bool isName = text->find('{') == std::string::npos;
        add(isName ? Json(Json::Object{{"picture", written}}) : *evaluator_.evaluate(written, scope), scope,
            box, layers);
    } else {
        // The remembered variables can hold the "w" and "h" of the place where the layer was
        // written, so both are set anew for this box.
        const Scope* captured = evaluator_.capturedBy(written);
        evaluator_.forEach(written, captured ? inBox(captured->over(scope), box) : scope,
                           [&](const Scope& turn) { layers.push_back(expandOne(written, turn, box)); });
    }
    --depth_;
}

Box Expander::place(const Json& written, const Scope& scope, Size box) {
    const auto read = [&](std::string_view key, Point usual, std::size_t first = 0) {
        const Json* given = written.find(key);
        if (!given) return usual;
        const Value value = evaluator_.evaluate(*given, scope);
        return value->isNull() ? usual : within(key, [&] { return lengthsOf(*value, box, first); });
    };
    // "box" is left, top, width and height, and wins over "size" and "at". With 10, 20, 100, 50
    // and an inset of 5, the centre is 60, 45 and the size 90 by 40. Percentages are of the
    // surrounding box, for "inset" and "move" too.
    const Point extent = read("box", read("size", {box.width, box.height}), 2);
    const Point centre =
        written.find("box") ? read("box", {}) + extent * 0.5 : read("at", {box.width / 2, box.height / 2});
    const Point inner = extent - read("inset", {}) * 2;
    return Box::around(centre + read("move", {}), {inner.x, inner.y});
}

Json::Array Expander::contentOf(LayerKind kind, const Json& written, const Scope& scope, Size size,
                                Json::Object& rest) {
    // Keys used up here must leave `rest`, or `expandOne` would refuse them as unknown or set them
    // on the layer.
    const auto take = [&rest](std::string_view key) {
        std::erase_if(rest, [key](const auto& member) { return member.first == key; });
    };
    Json::Array layers;
    if (kind == LayerKind::Draw) {
        add(*written.find("draw"), scope, size, layers);
    } else if (kind == LayerKind::Use) {
        const std::string name = evaluator_.text(*written.find("use"), scope);
        const Library::Template& used = evaluator_.library().findTemplate(name);
        Scope inner = scope;
        for (const auto& [param, usual] : used.params) {
            const Json* given = written.find(param);
            // A given value is worked out with the caller's variables, a default with `inner`, so
            // that it can use the parameters before it. Null counts as not given.
            const Value value = given ? evaluator_.evaluate(*given, scope) : nullptr;
            inner = inner.with(param, value && !value->isNull() ? value : evaluator_.evaluate(usual, inner));
            take(param);
        }
        within(fmt::format("template {} ({})", name, used.file),
               [&] { add(used.body, inner, size, layers); });
    } else {
        const std::string name = evaluator_.text(*written.find("painter"), scope);
        const Json* with = written.find("with");
        const JsonReader arguments(with ? *evaluator_.evaluate(*with, scope) : Json(Json::Object{}), "with");
        within("painter " + name, [&] {
            // The painter's result goes through `add` like written layers, so it may use templates
            // and loops.
            add(findPainter(name)({arguments, size, evaluator_.library().machines()}), scope, size, layers);
        });
        take("with");
    }
    take(kind == LayerKind::Draw ? "draw" : kind == LayerKind::Use ? "use" : "painter");
    return layers;
}

Json Expander::expandOne(const Json& written, const Scope& scope, Size box) {
    const std::optional<LayerKind> kind = kindOf(written);
    if (!kind) throw DataError(fmt::format("a layer with nothing to draw: {:.80}", written.dump()));
    const Box placed = place(written, scope, box);
    Json layer = Json::Object{{"at", pair(placed.centre().x, placed.centre().y)},
                              {"size", pair(placed.width(), placed.height())}};
    Size size = placed.size();
    // The content is laid out in units of the view: with a view of 100 by 100 in a place of 50 by
    // 50, "w" is 100.
    if (const Json* view = written.find("view")) {
        const Point extent = toPair(*evaluator_.evaluate(*view, scope));
        size = {extent.x, extent.y};
        layer.set("view", pair(extent.x, extent.y));
    }
    const Scope inner = size == box ? scope : inBox(scope, size);

    // A group's "draw" is never copied: it is the bulk of the recipe.
    Json::Object rest;
    for (const auto& [key, value] : toObject(written)) {
        if (Evaluator::isControlKey(key) || isPlacementKey(key)) continue;
        rest.emplace_back(key, key == "draw" ? Json() : value);
    }
    const bool isGroup = kind == LayerKind::Draw || kind == LayerKind::Use || kind == LayerKind::Painter;
    // Must come before the loop below, because `contentOf` takes its keys out of `rest`.
    if (isGroup) layer.set("draw", contentOf(*kind, written, inner, size, rest));
    for (const auto& [key, given] : rest) {
        if (!isCommonKey(key) && !isOwnKey(*kind, key))
            throw DataError(fmt::format("unknown key \"{}\"", key));
        // Null leaves the key out, so an expression can switch it off; if that key was the content
        // itself, the check below throws.
        if (const Value value = evaluator_.evaluate(given, inner); !value->isNull()) layer.set(key, *value);
    }
    if (!kindOf(layer)) throw DataError(fmt::format("a layer whose content is null: {:.80}", written.dump()));
    // The defaults go in before `setMoving` splits the keys over two objects, so that outline and
    // bevel end up inside the motion.
    dressSilhouette(layer, size);
    if (layer.find("motion")) setMoving(layer, size, scope);
    return layer;
}

}  // namespace slots::bake
