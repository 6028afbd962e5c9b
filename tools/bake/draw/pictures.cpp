/*
 * Draws named vector pictures as square images. The icon file of a set is turned once into a map
 * of SVG documents; render looks a name up there, has librsvg draw it and keeps the image by name
 * and side. The mutex guards just that cache, so threads can draw side by side.
 */
#include "bake/draw/pictures.hpp"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "bake/draw/values.hpp"
#include "platform/json_reader.hpp"

namespace slots::bake {
namespace {

constexpr std::string_view SILHOUETTE_PREFIX = "game:";
constexpr std::size_t MOST_CACHED_PIXELS = 50'000'000;

}  // namespace

Pictures::Pictures(const std::filesystem::path& artFolder)
    : coloured_{.file = artFolder / "node_modules/@iconify-json/noto/icons.json"},
      silhouettes_{.file = artFolder / "node_modules/@iconify-json/game-icons/icons.json",
                   .prefix = std::string(SILHOUETTE_PREFIX)} {}

bool Pictures::isSilhouette(std::string_view name) {
    return name.starts_with(SILHOUETTE_PREFIX);
}

const std::map<std::string, std::string>& Pictures::documentsOf(Set& set) {
    // A load that throws leaves the flag unset, so the next call tries again. Once it succeeds the
    // map is only read and needs no lock.
    std::call_once(set.loaded, [&set] {
        const JsonReader file = JsonReader::fromFile(set.file);
        const double side = file.get<double>("width");
        for (const auto& [name, icon] : toObject(file["icons"].json())) {
            // The prefix joins the key here, so "anvil" in the silhouette file is found as
            // "game:anvil". An icon without its own width or height gets the width of the set for
            // either.
            set.documents[set.prefix + name] = fmt::format(
                R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                R"(viewBox="{} {} {} {}">{}</svg>)",
                numberOf(icon, "left", 0), numberOf(icon, "top", 0), numberOf(icon, "width", side),
                numberOf(icon, "height", side), textOf(icon, "body", ""));
        }
    });
    return set.documents;
}

Image Pictures::render(const std::string& name, int side) {
    {
        const std::scoped_lock lock(mutex_);
        if (const auto known = rendered_.find({name, side}); known != rendered_.end()) return known->second;
    }
    const auto& documents = documentsOf(isSilhouette(name) ? silhouettes_ : coloured_);
    const auto document = documents.find(name);
    if (document == documents.end()) throw DataError("unknown picture \"" + name + "\"");

    const std::string& svg = document->second;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr),
        g_object_unref);
    Image image(side, side);
    const RsvgRectangle viewport{0, 0, double(side), double(side)};
    // The handle is null when the SVG cannot be parsed.
    if (!handle || !rsvg_handle_render_document(handle.get(), image.context().get(), &viewport, nullptr)) {
        throw DataError("cannot draw the picture \"" + name + "\"");
    }

    const std::scoped_lock lock(mutex_);
    renderedPixels_ += static_cast<std::size_t>(side) * side;
    // Going over the limit empties the whole cache. An image of 500 by 500 counts 250,000 pixels,
    // so about 200 of them fit.
    if (renderedPixels_ > MOST_CACHED_PIXELS) {
        rendered_.clear();
        renderedPixels_ = 0;
    }
    // If another thread has stored the same picture meanwhile, emplace keeps that one.
    rendered_.emplace(std::pair(name, side), image);
    return image;
}

std::vector<std::string> Pictures::search(std::string_view word) {
    std::vector<std::string> names;
    for (Set* set : {&coloured_, &silhouettes_}) {
        for (const auto& [name, document] : documentsOf(*set)) {
            if (name.find(word) != std::string::npos && !name.ends_with("skin-tone")) names.push_back(name);
        }
    }
    return names;
}

}  // namespace slots::bake
