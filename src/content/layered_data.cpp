/*
 * Flattens a file and its nested includes into one list of layers, in which later layers override
 * earlier ones. Lookups either take the last match or collect the matches from all layers.
 */
#include "content/layered_data.hpp"

namespace slots {
namespace {

constexpr int MAX_INCLUDE_DEPTH = 8;

}  // namespace

LayeredData::LayeredData(const std::filesystem::path& file) {
    add(file, 0);
}

void LayeredData::add(const std::filesystem::path& file, int depth) {
    const JsonReader layer = JsonReader::fromFile(file);
    if (const auto includes = layer.find("include")) {
        // The first file has depth 0, so a chain may reach depth 8, but a file there may not
        // include anything. This ends a circle of includes.
        if (depth == MAX_INCLUDE_DEPTH) includes->fail("leads in a circle");
        for (const auto& name : includes->as<std::vector<std::string>>())
            add(file.parent_path() / name, depth + 1);
    }
    // Added after its includes, so that its values override theirs and `top()` is the file first
    // asked for.
    layers_.push_back(layer);
}

std::optional<JsonReader> LayeredData::find(std::string_view key) const {
    const std::vector<JsonReader> members = all(key);
    return members.empty() ? std::nullopt : std::optional(members.back());
}

JsonReader LayeredData::operator[](std::string_view key) const {
    const auto member = find(key);
    return member ? *member : top()[key];
}

std::vector<JsonReader> LayeredData::all(std::string_view key) const {
    std::vector<JsonReader> members;
    for (const JsonReader& layer : layers_) {
        if (auto member = layer.find(key)) members.push_back(std::move(*member));
    }
    return members;
}

void LayeredData::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const JsonReader& layer : layers_) layer.allowOnly(keys);
}

}  // namespace slots
