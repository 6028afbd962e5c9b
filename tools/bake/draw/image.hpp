#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include <cairo.h>

namespace slots::bake {

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Premultiplied ARGB pixels, at first transparent. Copies share their pixels.
class Image {
public:
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t* row(int y) const { return pixels_ + static_cast<std::ptrdiff_t>(y) * width_; }

    Context context() const;
    /// Makes this image the source of `cr`, with its corner at (x, y). Safe while other threads do the same.
    void setAsSource(cairo_t* cr, double x = 0, double y = 0) const;

    void savePng(const std::filesystem::path& file) const;
    void saveJpeg(const std::filesystem::path& file) const;

private:
    int width_;
    int height_;
    std::shared_ptr<cairo_surface_t> surface_;
    std::uint32_t* pixels_;
};

}  // namespace slots::bake
