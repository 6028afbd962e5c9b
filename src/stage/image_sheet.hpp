#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.hpp"
#include "platform/renderer.hpp"

namespace slots::stage {

/// The descriptor of an image sheet. It measures in pixels of the 1x image, which are content units.
struct SheetInfo {
    std::string name;  ///< for error messages
    Size sheetContentSize;
    std::vector<Box> frames;
    std::map<std::string, int, std::less<>> frameIndex;  ///< frame numbers, from 1

    std::optional<int> getFrameIndex(std::string_view frameName) const;
};

/// One picture of a sheet. It keeps the sheet's texture alive.
struct Frame {
    std::shared_ptr<const platform::Texture> texture;
    Box region{0, 0, 1, 1};  ///< as fractions of the texture
    Size size;               ///< in content units

    bool operator==(const Frame&) const = default;
};

class MissingFrame : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A loaded image with its descriptor. Cheap to copy.
class ImageSheet {
public:
    ImageSheet() = default;
    ImageSheet(std::shared_ptr<const SheetInfo> info, std::shared_ptr<const platform::Texture> texture);

    bool has(std::string_view frameName) const;
    /// Throws `MissingFrame` when the sheet has no such frame.
    Frame frame(std::string_view frameName) const;
    std::vector<Frame> frames(const std::vector<std::string>& frameNames) const;
    /// The frames `first` to `last` (either way round) of a pattern such as "fox_{:02}".
    std::vector<Frame> frames(std::string_view pattern, int first, int last) const;

private:
    std::shared_ptr<const SheetInfo> info_;
    std::shared_ptr<const platform::Texture> texture_;
};

}  // namespace slots::stage
