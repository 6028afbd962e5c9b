/*
 * Gives the baking tests a temporary project folder and a single call that bakes it. SetUp builds
 * the folder, a test writes recipes, themes or data into it, and bake reads the project afresh and
 * writes its results below out. Calls within one test share that output, so a later bake can skip
 * what is unchanged; TearDown removes the whole folder.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bake/art/studio.hpp"
#include "bake/core/files.hpp"
#include "bake/core/oven.hpp"

namespace slots::bake {

/// A project with the real kit, sources and machines, whose recipes and themes the test writes.
class Bakery : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so it needs a writable string and not a
        // literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "bakery-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        out = root / "out";
        for (const char* shared : {"art/kit", "art/node_modules", "data/machines", "data/pay_tables"}) {
            std::filesystem::create_directories((root / shared).parent_path());
            // These are links into the source tree, so a test must not write below them. Removing
            // the root deletes the links and leaves their targets alone.
            std::filesystem::create_directory_symlink(source / shared, root / shared);
        }
        // Packs not listed here get version 1, so "p" is baked into resource/p/1 and "second" into
        // resource/second/2.
        write("data/pack_versions.json", R"({"second": 2})");
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    void write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((root / name).parent_path());
        writeFile(root / name, text);
    }
    /// The only recipe: these frames as the sheet "s" of the pack "p".
    void writeFrames(const std::string& frames) const {
        write("art/recipes/r.json", R"({"pack": "p", "sheets": {"s": {)" + frames + "}}}");
    }

    Oven::Report bake(std::vector<int> densities = {2}, int jobs = 2) const {
        try {
            // A mistake in the project throws here or in unitOf, and comes back as the report's
            // single error. The oven and the clean-up are then not reached, so earlier output
            // stays.
            Studio studio({root / "art", root / "data"}, std::move(densities));
            std::vector<Unit> units;
            for (const SheetRecipe& sheet : studio.sheets()) units.push_back(studio.unitOf(sheet));
            Oven::Report report = Oven(out).bake(units, jobs);
            Oven(out).removeAllBut(units);
            return report;
        } catch (const DataError& error) {
            return {.errors = {error.what()}};
        }
    }

    const std::filesystem::path source = SLOTS_SOURCE_FOLDER;
    std::filesystem::path root;
    std::filesystem::path out;
};

}  // namespace slots::bake
