#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bake/core/unit.hpp"
#include "bake/recipe/scope.hpp"
#include "content/machine_catalogue.hpp"

namespace slots::bake {

/// All that recipes can refer to: each other's templates, the themes and the game's data. Threads may share
/// it.
class Library {
public:
    struct Recipe {
        /// For error messages: "art/recipes/lobby.json".
        std::string file;
        Json document;
    };
    struct Template {
        std::string file;
        Json::Object params;
        Json body;
    };

    explicit Library(Sources sources);

    const Sources& sources() const { return sources_; }
    const MachineCatalogue& machines() const { return machines_; }
    const std::vector<Recipe>& recipes() const { return recipes_; }
    const Template& findTemplate(const std::string& name) const;

    bool hasTheme(const std::string& name) const;
    /// With its defaults filled in and its short forms written out.
    Value theme(const std::string& name) const;
    /// The file data/<name>.json.
    Value data(const std::string& name) const;

private:
    void addRecipe(const std::filesystem::path& file);
    Value cached(const std::filesystem::path& file, const std::function<Json()>& load) const;
    std::filesystem::path themeFile(const std::string& name) const;

    Sources sources_;
    MachineCatalogue machines_;
    std::vector<Recipe> recipes_;
    std::map<std::string, Template> templates_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, Value> files_;
};

}  // namespace slots::bake
