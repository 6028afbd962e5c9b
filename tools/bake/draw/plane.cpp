/*
 * Blurs, widens and recolours one channel of an image, held row by row as floats. The constructor
 * takes the channel out, blur and grow change it in place and can be chained, and coloured makes
 * an image of it again.
 */
#include "bake/draw/plane.hpp"

#include <algorithm>
#include <cmath>

namespace slots::bake {

Plane::Plane(const Image& image, int shift)
    : width_(image.width()), height_(image.height()), levels_(static_cast<std::size_t>(width_) * height_) {
    std::transform(image.row(0), image.row(height_), levels_.begin(),
                   [shift](std::uint32_t pixel) { return float(pixel >> shift & 255) / 255; });
}

// Slides a box along each row, with the pixels at its two ends counted in part: radius 1.5 sums
// three whole pixels and two halves, times 1/4. Past the edge of the plane the edge pixel repeats.
void Plane::blurRowsAndTranspose(float radius) {
    const int whole = static_cast<int>(radius);
    const float part = radius - float(whole);
    const float weight = 1 / (2 * radius + 1);
    std::vector<float> result(levels_.size());
    for (int y = 0; y < height_; ++y) {
        const float* row = &levels_[static_cast<std::size_t>(y) * width_];
        const auto level = [&](int x) { return row[std::clamp(x, 0, width_ - 1)]; };
        float sum = 0;
        for (int x = -whole; x <= whole; ++x) sum += level(x);
        for (int x = 0; x < width_; ++x) {
            const float next = level(x + whole + 1);
            // Rounding in the running sum could otherwise leave a value just below 0.
            result[x * height_ + y] = std::max(0.0F, (sum + part * (level(x - whole - 1) + next)) * weight);
            sum += next - level(x - whole);
        }
    }
    levels_ = std::move(result);
    std::swap(width_, height_);
}

// Each pass transposes the plane, so the passes alternate between rows and columns, and their
// number must be even to restore width and height.
Plane& Plane::blur(double radius) {
    // Two box blurs each way are close enough to a Gaussian.
    for (int pass = 0; pass < 4; ++pass) blurRowsAndTranspose(static_cast<float>(radius / 2));
    return *this;
}

Plane& Plane::grow(double radius) {
    struct Step {
        int dx;
        int dy;
        float length;
    };
    constexpr Step STEPS[] = {{-1, 0, 1},       {0, -1, 1},      {-1, -1, 1.414F}, {1, -1, 1.414F},
                              {-2, -1, 2.236F}, {2, -1, 2.236F}, {-1, -2, 2.236F}, {1, -2, 2.236F}};
    constexpr float FAR = 1e6;
    constexpr float FAINT = 0.2F;

    // The levels become distances from the opaque area, in one sweep down and one back up.
    for (float& level : levels_) level = level > FAINT ? 1 - level : FAR;
    // The steps reach only pixels that the sweep has already visited. Reversing the list turns the
    // plane by half a turn, so the same steps then look from the other side, and the second
    // reversal turns it back.
    for (int sweep = 0; sweep < 2; ++sweep) {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                float& distance = levels_[y * width_ + x];
                if (distance == 0) continue;
                for (const auto& [dx, dy, length] : STEPS) {
                    if (x + dx < 0 || x + dx >= width_ || y + dy < 0) continue;
                    distance = std::min(distance, levels_[(y + dy) * width_ + x + dx] + length);
                }
            }
        }
        std::ranges::reverse(levels_);
    }
    // With radius 3, a distance of 3 gives 1, 3.5 gives 0.5 and 4 gives 0, which keeps the edge
    // smooth.
    for (float& level : levels_) level = std::clamp(static_cast<float>(radius) + 1 - level, 0.0F, 1.0F);
    return *this;
}

Image Plane::coloured(Color color, float gain) const {
    Image image(width_, height_);
    std::ranges::transform(levels_, image.row(0), [&](float level) {
        // Cairo stores colours multiplied by their alpha, so the channels are scaled by it too.
        const double alpha = std::min(1.0F, level * gain) * color.a * 255;
        const auto byte = [alpha](double channel) {
            return static_cast<std::uint32_t>(channel * alpha + 0.5);
        };
        return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
    });
    return image;
}

}  // namespace slots::bake
