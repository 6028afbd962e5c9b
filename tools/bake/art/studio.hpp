#pragma once

#include <string>
#include <vector>

#include "bake/core/unit.hpp"
#include "bake/draw/pictures.hpp"
#include "bake/recipe/sheets.hpp"

namespace slots::bake {

/// Makes the pictures of the game. It must outlive the units that it hands out.
class Studio {
public:
    /// `densities` are pixels per unit: 1, 2 or 4.
    Studio(const Sources& sources, std::vector<int> densities);

    const Library& library() const { return library_; }
    Pictures& pictures() { return pictures_; }
    const std::vector<SheetRecipe>& sheets() const { return sheets_; }

    /// The image files and the descriptor of a sheet. Safe on any thread.
    Unit unitOf(const SheetRecipe& sheet);
    /// The font files for the texts that the game sets itself.
    Unit fontsUnit() const;

private:
    void writeSheet(const SheetRecipe& sheet, const std::filesystem::path& folder);
    void writeLooseImages(const SheetRecipe& sheet, const std::filesystem::path& folder);

    Library library_;
    PackFolders folders_;
    Pictures pictures_;
    std::vector<int> densities_;
    std::vector<SheetRecipe> sheets_;
    /// Of the drawing code and the versions of the picture sets.
    std::string toolsFingerprint_;
};

}  // namespace slots::bake
