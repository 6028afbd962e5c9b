/*
 * Builds image sheets from two halves: a descriptor in JSON, which lists the frames, and a
 * texture, which holds the pixels. `load` gets both through caches with different lifetimes:
 * descriptors stay for good, while textures are freed once nobody holds them.
 */
#include "services/packs/image_sheet_service.hpp"

#include <fmt/format.h>

#include "platform/device.hpp"
#include "platform/files.hpp"
#include "platform/json_reader.hpp"
#include "platform/platform.hpp"

namespace slots {
namespace {

using platform::Folder;

stage::SheetInfo readSheetInfo(const JsonReader& document, const std::string& name) {
    const JsonReader sheet = document["sheet"];
    stage::SheetInfo info{.name = name,
                          .sheetContentSize = {sheet.get<double>("sheetContentWidth"),
                                               sheet.get<double>("sheetContentHeight")}};
    for (const JsonReader& frame : sheet["frames"].items()) {
        info.frames.push_back(Box::at({frame.get<double>("x"), frame.get<double>("y")},
                                      {frame.get<double>("width"), frame.get<double>("height")}));
    }
    for (const JsonReader& entry : document["frameIndex"].members()) {
        const int number = entry.as<int>();
        // Frames are numbered from 1: with three frames, 1 to 3 pass, while 0 and 4 are refused.
        if (number < 1 || number > std::ssize(info.frames)) entry.fail("is not the number of a frame");
        info.frameIndex.emplace(entry.key(), number);
    }
    return info;
}

}  // namespace

stage::ImageSheet ImageSheetService::getImageSheet(const Pack& pack, std::string_view sheetName) {
    return load(pack, sheetName, "png");
}

stage::ImageSheet ImageSheetService::getJPGImageSheet(const Pack& pack, std::string_view sheetName) {
    return load(pack, sheetName, "jpg");
}

stage::Frame ImageSheetService::getImage(std::string_view path) {
    // The path is used as given, with no density suffix, and only the built-in resources are
    // searched.
    std::shared_ptr<const platform::Texture> image = texture({Folder::resources, std::string(path)});
    if (!image) throw DataError(fmt::format("{}: there is no such picture", path));
    const PixelSize pixels = image->size();
    return {.texture = std::move(image), .size = {double(pixels.width), double(pixels.height)}};
}

stage::ImageSheet ImageSheetService::load(const Pack& pack, std::string_view sheetName,
                                          std::string_view extension) {
    const std::string sheetPath = fmt::format("{}/{}", pack.folder(), sheetName);
    const std::shared_ptr<const stage::SheetInfo> info = descriptor(sheetPath);
    // Density goes before place: a built-in image with the device's own suffix wins over a
    // downloaded "@2x" one. The bare name comes last.
    for (const std::string& suffix : {platform_.device.imageSuffix(), std::string("@2x"), std::string()}) {
        const std::string path = fmt::format("{}{}.{}", sheetPath, suffix, extension);
        const bool downloaded = platform_.files.isFile({Folder::documents, path});
        if (auto image = texture({downloaded ? Folder::documents : Folder::resources, path}))
            return {info, std::move(image)};
    }
    throw DataError(fmt::format("{}: the sheet has no {} image", sheetPath, extension));
}

std::shared_ptr<const stage::SheetInfo> ImageSheetService::descriptor(const std::string& sheetPath) {
    // The key holds the pack's version, so two versions never share a descriptor. If reading
    // throws, the slot stays null and the next call tries again.
    std::shared_ptr<const stage::SheetInfo>& info = descriptors_[sheetPath];
    if (!info) {
        const std::string path = sheetPath + ".json";
        // Read from the resources even when the image was downloaded, so a downloaded pack still
        // needs its descriptors built in.
        const std::optional<std::string> text = platform_.files.read({Folder::resources, path});
        if (!text) throw DataError(path + ": there is no such sheet");
        info =
            std::make_shared<stage::SheetInfo>(readSheetInfo(JsonReader::fromText(*text, path), sheetPath));
    }
    return info;
}

std::shared_ptr<const platform::Texture> ImageSheetService::texture(const platform::FilePath& file) {
    if (!platform_.files.isFile(file)) return nullptr;
    const std::filesystem::path path = platform_.files.fullPath(file);
    // A weak pointer, so that the cache alone keeps no texture in memory. Once the last sheet or
    // frame lets go, `lock` gives null and the file is loaded anew.
    std::weak_ptr<const platform::Texture>& known = textures_[path.string()];
    std::shared_ptr<const platform::Texture> image = known.lock();
    // `image` is assigned first and holds the texture; stored in the weak pointer alone, it would
    // be gone at once.
    if (!image) known = image = platform_.renderer.loadTexture(path);
    return image;
}

}  // namespace slots
