#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "services/packs/pack.hpp"
#include "stage/image_sheet.hpp"

namespace slots {

namespace platform {
struct Platform;
struct FilePath;
}  // namespace platform

/// Finds the art of a pack in the best density that the device holds, downloaded before built in. Asking
/// again for a sheet that is still in use is cheap. Throws when the descriptor or the image is missing.
class ImageSheetService {
public:
    explicit ImageSheetService(platform::Platform& platform) : platform_(platform) {}

    stage::ImageSheet getImageSheet(const Pack& pack, std::string_view sheetName);
    stage::ImageSheet getJPGImageSheet(const Pack& pack, std::string_view sheetName);
    /// A picture of its own among the built-in resources, such as "imageMasks/x.png", at one pixel per unit.
    stage::Frame getImage(std::string_view path);

private:
    stage::ImageSheet load(const Pack& pack, std::string_view sheetName, std::string_view extension);
    std::shared_ptr<const stage::SheetInfo> descriptor(const std::string& sheetPath);
    std::shared_ptr<const platform::Texture> texture(const platform::FilePath& file);

    platform::Platform& platform_;
    std::map<std::string, std::shared_ptr<const stage::SheetInfo>> descriptors_;
    std::map<std::string, std::weak_ptr<const platform::Texture>> textures_;
};

}  // namespace slots
