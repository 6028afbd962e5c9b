/*
 * Turns sheet recipes and typefaces into units of work, each with a folder, a name, a fingerprint
 * of its inputs and a function that writes its files. The fingerprint comes from the expanded
 * frames alone, so it is known without drawing anything. Drawing happens when the function is
 * called: it expands the recipe again, packs the distinct frames into an atlas, and renders them
 * once per density.
 */
#include "bake/art/studio.hpp"

#include <bit>
#include <map>

#include <fmt/ranges.h>

#include "bake/core/archives.hpp"
#include "bake/core/files.hpp"
#include "bake/draw/atlas.hpp"
#include "bake/draw/easel.hpp"

namespace slots::bake {

// Both go into the tools fingerprint, so a change in either one alters the fingerprint of every
// unit, fonts included.
std::string_view drawCodeHash();
std::string_view artCodeHash();

namespace {

namespace fs = std::filesystem;

/// The game's texts name two faces that we do not have; each gets the nearest of ours.
constexpr std::pair<std::string_view, std::string_view> FONT_ALIASES[] = {{"Bajorelle", "display"},
                                                                          {"Cuprum-Bold", "bodyBold"}};

/// Much faster than `dump`, which matters when nothing has changed.
void serialise(const Json& json, std::string& out) {
    // The type comes first, so that the text "12" and the number 12 give different bytes. A null
    // leaves just this and the closing mark.
    out += static_cast<char>(json.value().index());
    if (const auto* text = json.getIf<std::string>()) {
        out += *text;
    } else if (const auto* real = json.getIf<double>()) {
        // The raw bytes keep every bit, where a printed number could be rounded and hide a small
        // change.
        out.append(std::bit_cast<std::array<char, sizeof(double)>>(*real).data(), sizeof(double));
    } else if (const auto* whole = json.getIf<std::int64_t>()) {
        out += std::to_string(*whole);
    } else if (const auto* flag = json.getIf<bool>()) {
        out += *flag ? 't' : 'f';
    } else if (const auto* list = json.getIf<Json::Array>()) {
        for (const Json& item : *list) serialise(item, out);
    } else if (const auto* object = json.getIf<Json::Object>()) {
        // The key is appended before the call, as part of its argument. Members keep their stored
        // order, so the same members in another order count as a different look.
        for (const auto& [key, member] : *object) serialise(member, out += key);
    }
    // Closes lists and objects as well as plain values, so [[1], 2] and [[1, 2]] do not run
    // together.
    out += ';';
}

std::string lookOf(const Frame& frame) {
    std::string bytes;
    // The name is left out, so that frames with the same layer under different names count as
    // alike.
    serialise(frame.layer, bytes);
    return fingerprintOf(bytes);
}

Image render(Easel& easel, const Frame& frame, int density) {
    return within(frame.origin + ": frame " + frame.name,
                  [&] { return easel.render(frame.layer, frame.size, density); });
}

/// `cellOf` gives each frame's cell.
Json descriptorOf(const std::vector<Frame>& frames, const std::vector<std::size_t>& cellOf,
                  const Atlas& atlas) {
    Json::Array rectangles;
    Json::Object numbers;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        // Frames that share a cell repeat its rectangle: with cells 0, 1, 0 there are still three
        // rectangles, numbered from 1. All measures are those of density 1.
        const auto& [x, y, size] = atlas.cells[cellOf[index]];
        rectangles.emplace_back(
            Json::Object{{"x", x}, {"y", y}, {"width", size.width}, {"height", size.height}});
        numbers.emplace_back(frames[index].name, index + 1);
    }
    const Json::Object sheet{{"frames", rectangles},
                             {"sheetContentWidth", atlas.size.width},
                             {"sheetContentHeight", atlas.size.height}};
    return Json::Object{{"sheet", sheet}, {"frameIndex", numbers}};
}

}  // namespace

Studio::Studio(const Sources& sources, std::vector<int> densities)
    : library_(sources),
      folders_(sources),
      pictures_(sources.art),
      densities_(std::move(densities)),
      sheets_(collectSheets(library_)),
      toolsFingerprint_(
          fingerprintOf(fmt::format("{} {} {}", drawCodeHash(), artCodeHash(),
                                    readFile(sources.art / "package-lock.json").value_or("")))) {}

// The returned function refers to this studio and to the recipe without copying them, so both must
// outlive the unit.
Unit Studio::unitOf(const SheetRecipe& sheet) {
    // The expanded frames hold all that the sheet used of templates, themes and data, and nothing else.
    std::string inputs = fmt::format("{} {} {}", toolsFingerprint_, densities_, sheet.jpeg);
    for (const Frame& frame : sheet.expand()) inputs += frame.name + lookOf(frame);
    // A sheet without a pack becomes separate images instead of an atlas.
    if (sheet.pack.empty()) {
        return {sheet.name, "images", fingerprintOf(inputs),
                [this, &sheet](const fs::path& to) { writeLooseImages(sheet, to); }};
    }
    return {folders_.of(sheet.pack), "sheet-" + sheet.name, fingerprintOf(inputs),
            [this, &sheet](const fs::path& to) { writeSheet(sheet, to); }};
}

void Studio::writeSheet(const SheetRecipe& sheet, const fs::path& folder) {
    // Must stay unchanged until the end, as `distinct` points into it.
    const std::vector<Frame> frames = sheet.expand();
    if (frames.empty()) throw DataError(sheet.parts[0].file + ": " + sheet.label() + " has no frames");

    // Frames that look alike share a cell.
    std::map<std::string, std::size_t> cellOfLook;
    std::vector<std::size_t> cellOf;
    std::vector<const Frame*> distinct;
    std::vector<PixelSize> sizes;
    for (const Frame& frame : frames) {
        // A new look gets the place it is about to take in `distinct`; a known one keeps its
        // first. Looks A, B, A give cells 0, 1, 0 and two entries in `distinct`. `sizes` grows in
        // step, so one index serves both lists and the atlas cells.
        const auto [cell, isNew] = cellOfLook.emplace(lookOf(frame), distinct.size());
        cellOf.push_back(cell->second);
        if (!isNew) continue;
        distinct.push_back(&frame);
        sizes.push_back(frame.size);
    }
    const Atlas atlas = within(frames[0].origin, [&] { return Atlas::pack(sizes); });
    // One descriptor serves all densities, since it holds unscaled measures.
    writeFile(folder / (sheet.name + ".json"), descriptorOf(frames, cellOf, atlas).dump());

    Easel easel(pictures_, library_.sources().art);
    for (const int density : densities_) {
        // An atlas of 256 by 128 becomes an image of 512 by 256 at density 2.
        Image image(atlas.size.width * density, atlas.size.height * density);
        for (std::size_t cell = 0; cell < distinct.size(); ++cell) {
            paste(image, render(easel, *distinct[cell], density), atlas.cells[cell], density);
        }
        const std::string stem = sheet.name + densitySuffix(density);
        sheet.jpeg ? image.saveJpeg(folder / (stem + ".jpg")) : image.savePng(folder / (stem + ".png"));
    }
}

void Studio::writeLooseImages(const SheetRecipe& sheet, const fs::path& folder) {
    Easel easel(pictures_, library_.sources().art);
    // The frame's name is the whole file name, ending included, and the image is drawn at density
    // 1 only.
    for (const Frame& frame : sheet.expand()) render(easel, frame, 1).savePng(folder / frame.name);
}

Unit Studio::fontsUnit() const {
    // The typefaces are looked up now and kept in the function, which needs nothing more from the
    // studio.
    const auto write = [faces = typefaces(library_.sources().art)](const fs::path& folder) {
        for (const Typeface& face : faces) fs::copy_file(face.file, folder / (face.name + ".ttf"));
        for (const auto& [alias, name] : FONT_ALIASES) {
            // Copies from the target folder, so the faces must be there first. copy_file throws if
            // the target exists, so the folder must not hold these files beforehand.
            fs::copy_file(folder / fmt::format("{}.ttf", name), folder / fmt::format("{}.ttf", alias));
        }
    };
    return {"fonts", "fonts", toolsFingerprint_, write};
}

}  // namespace slots::bake
