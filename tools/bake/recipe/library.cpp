/*
 * Loads what recipes refer to. The constructor reads each recipe file at once and moves the
 * templates into one common map, so a recipe can use a template from a file read later. Themes and
 * data files are read on first request and then shared through `files_`.
 */
#include "bake/recipe/library.hpp"

#include <fmt/format.h>

#include "bake/core/files.hpp"
#include "bake/draw/values.hpp"
#include "bake/recipe/theme.hpp"
#include "platform/json_reader.hpp"

namespace slots::bake {

// `machines_` is built from the member `sources_`, as the argument has been moved from; `sources_`
// must therefore stay declared first.
Library::Library(Sources sources) : sources_(std::move(sources)), machines_(sources_.data) {
    for (const char* folder : {"kit", "recipes"}) {
        for (const std::filesystem::path& file : filesIn(sources_.art / folder)) {
            if (file.extension() == ".json") addRecipe(file);
        }
    }
}

void Library::addRecipe(const std::filesystem::path& file) {
    const std::string name = "art/" + file.lexically_relative(sources_.art).string();
    const JsonReader recipe = JsonReader::fromFile(file);
    if (const auto templates = recipe.find("templates")) {
        for (const JsonReader& entry : templates->members()) {
            Template added{.file = name, .body = entry.json()};
            if (const auto params = entry.find("params")) added.params = toObject(params->json());
            added.body.erase("params");
            // Template names are unique across all files. On a clash emplace leaves the first
            // entry in place, so `known` can name its file.
            const auto [known, isNew] = templates_.emplace(entry.key(), std::move(added));
            if (!isNew) entry.fail("is also a template of " + known->second.file);
        }
    }
    recipes_.push_back({name, recipe.json()});
    recipes_.back().document.erase("templates");
}

// The reference stays good for the library's life, since templates are added only during
// construction.
const Library::Template& Library::findTemplate(const std::string& name) const {
    const auto found = templates_.find(name);
    if (found == templates_.end()) throw DataError(fmt::format("unknown template \"{}\"", name));
    return found->second;
}

std::filesystem::path Library::themeFile(const std::string& name) const {
    return sources_.art / "themes" / (name + ".json");
}

bool Library::hasTheme(const std::string& name) const {
    return std::filesystem::exists(themeFile(name));
}

Value Library::theme(const std::string& name) const {
    const std::filesystem::path file = themeFile(name);
    return cached(file, [&] {
        return readTheme(JsonReader::fromFile(file), name,
                         machines_.contains(name) ? &machines_.get(name) : nullptr);
    });
}

Value Library::data(const std::string& name) const {
    const std::filesystem::path file = sources_.data / (name + ".json");
    return cached(file, [&] { return JsonReader::fromFile(file).json(); });
}

// Loading happens under the lock, so threads that want the same file read it once. `load` must not
// call theme or data on this library, as the mutex is not recursive. If it throws, nothing is
// stored and the next request tries again.
Value Library::cached(const std::filesystem::path& file, const std::function<Json()>& load) const {
    const std::scoped_lock lock(mutex_);
    const auto known = files_.find(file.native());
    return known != files_.end() ? known->second
                                 : files_.emplace(file.native(), makeValue(load())).first->second;
}

}  // namespace slots::bake
