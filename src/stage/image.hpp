#pragma once

#include <array>

#include "base/color.hpp"
#include "stage/image_sheet.hpp"
#include "stage/node.hpp"

namespace slots::stage {

/// One frame of a sheet, at the frame's own size until it is given another.
class Image : public Node {
public:
    explicit Image(Frame frame) : frame_(std::move(frame)) {}

    Color fillColor;  ///< multiplies the picture
    platform::Blend blend = platform::Blend::normal;
    /// Distortion: how far each corner is moved, clockwise from the top left.
    std::array<Point, 4> cornerOffsets{};

    const Frame& frame() const { return frame_; }
    void setFrame(Frame frame) { frame_ = std::move(frame); }

    void setWidth(double width) override { width_ = width; }
    void setHeight(double height) override { height_ = height; }

    std::optional<Box> localBounds() const override;
    void draw(Canvas& canvas, const Transform& transform, double opacity) const override;

private:
    Frame frame_;
    std::optional<double> width_;
    std::optional<double> height_;
};

}  // namespace slots::stage
