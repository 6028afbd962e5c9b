#pragma once

#include <string>
#include <vector>

#include "bake/recipe/evaluator.hpp"
#include "base/geometry.hpp"

namespace slots::bake {

struct Frame {
    std::string name;
    /// The recipe file and the place in it, for error messages.
    std::string origin;
    PixelSize size;
    /// Expanded, ready to draw.
    Json layer;
};

/// What the recipe files say of one sheet.
struct SheetRecipe {
    struct Part {
        std::string file;
        const Json* frames;
        Scope scope;
        Evaluator evaluator;
    };

    /// Empty for loose images: each of their frames is a file of its own in the folder `name`.
    std::string pack;
    std::string name;
    bool jpeg = false;
    std::vector<Part> parts;

    /// "kolobok/symbols"
    std::string label() const { return pack.empty() ? name : pack + "/" + name; }
    std::vector<Frame> expand() const;
};

/// The variables that every frame has: it is at rest and not pressed.
Scope restingScope();

/// Every sheet of every pack, in the order of their labels. They live as long as the library.
std::vector<SheetRecipe> collectSheets(const Library& library);

}  // namespace slots::bake
