/*
 * Looks up pictures by name in a sheet's descriptor and returns them as frames that share the
 * sheet's texture. Lookups end in `frame`, which turns a pixel box into fractions of the sheet;
 * both `frames` overloads call it per name, so one unknown name throws and no partial list comes
 * back.
 */
#include "stage/image_sheet.hpp"

#include <fmt/format.h>

namespace slots::stage {

std::optional<int> SheetInfo::getFrameIndex(std::string_view frameName) const {
    const auto found = frameIndex.find(frameName);
    return found == frameIndex.end() ? std::nullopt : std::optional(found->second);
}

ImageSheet::ImageSheet(std::shared_ptr<const SheetInfo> info,
                       std::shared_ptr<const platform::Texture> texture)
    : info_(std::move(info)), texture_(std::move(texture)) {}

bool ImageSheet::has(std::string_view frameName) const {
    return info_ && info_->getFrameIndex(frameName);
}

Frame ImageSheet::frame(std::string_view frameName) const {
    const std::optional<int> number = info_ ? info_->getFrameIndex(frameName) : std::nullopt;
    if (!number) {
        throw MissingFrame(fmt::format(R"(Missing frame "{}" in sheet "{}")", frameName,
                                       info_ ? info_->name : "(not loaded)"));
    }
    // Numbers start at 1, so number 1 reads element 0. On a sheet 200 wide, a box from x 50 to 100
    // becomes 0.25 to 0.5.
    const Box box = info_->frames.at(*number - 1);
    const auto [width, height] = info_->sheetContentSize;
    return {texture_, {box.xMin / width, box.yMin / height, box.xMax / width, box.yMax / height}, box.size()};
}

std::vector<Frame> ImageSheet::frames(const std::vector<std::string>& frameNames) const {
    std::vector<Frame> result;
    result.reserve(frameNames.size());
    for (const std::string& frameName : frameNames) result.push_back(frame(frameName));
    return result;
}

std::vector<Frame> ImageSheet::frames(std::string_view pattern, int first, int last) const {
    // From 3 to 1 the step is -1 and the loop makes 3, 2, 1; equal ends give one frame.
    const int step = first <= last ? 1 : -1;
    std::vector<Frame> result;
    for (int number = first; number != last + step; number += step) {
        result.push_back(frame(fmt::format(fmt::runtime(pattern), number)));
    }
    return result;
}

}  // namespace slots::stage
