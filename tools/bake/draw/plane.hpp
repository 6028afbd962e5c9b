#pragma once

#include <vector>

#include "bake/draw/image.hpp"
#include "base/color.hpp"

namespace slots::bake {

/// One channel of an image, as levels from 0 to 1.
class Plane {
public:
    static constexpr int ALPHA = 24;

    /// The channel that starts at bit `shift`.
    explicit Plane(const Image& image, int shift = ALPHA);

    /// 0 outside the plane.
    float at(int x, int y) const {
        return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0 : levels_[y * width_ + x];
    }
    Plane& blur(double radius);
    /// Widens what is opaque by `radius` pixels, with round corners.
    Plane& grow(double radius);
    /// An image of one colour with these levels, times `gain`, as its alpha.
    Image coloured(Color color, float gain = 1) const;

private:
    void blurRowsAndTranspose(float radius);

    int width_;
    int height_;
    std::vector<float> levels_;
};

}  // namespace slots::bake
