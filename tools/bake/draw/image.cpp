/*
 * Holds pixels in a Cairo surface and writes them as PNG or JPEG. Cairo draws into the same memory
 * that `row` exposes, and copies of an image keep that memory alive together. Cairo's pixels are
 * premultiplied, so the PNG path converts them first, whereas the JPEG path drops alpha and stores
 * them as they are.
 */
#include "bake/draw/image.hpp"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "bake/core/files.hpp"

namespace slots::bake {
namespace {

constexpr int JPEG_QUALITY = 92;

// Divides the colours by alpha with rounding: 64 at alpha 128 becomes 128. Opaque and fully
// transparent pixels need no division, and the cap keeps a byte from spilling into its neighbour.
std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) return pixel;
    std::uint32_t result = alpha << 24;
    for (const int shift : {0, 8, 16}) {
        result |= std::min(255U, (((pixel >> shift) & 255) * 255 + alpha / 2) / alpha) << shift;
    }
    return result;
}

}  // namespace

Image::Image(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      pixels_(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_.get()))) {
    // Cairo reports a failure through a surface in an error state, whose data pointer is null.
    if (!pixels_) throw std::runtime_error("a picture is empty or far too large");
}

Context Image::context() const {
    return {cairo_create(surface_.get()), cairo_destroy};
}

void Image::setAsSource(cairo_t* cr, double x, double y) const {
    // A surface of its own for each use: Cairo's surfaces must not be shared between threads.
    static constexpr cairo_user_data_key_t OWNER{};
    cairo_surface_t* view = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels_), CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4);
    // The view borrows the pixels, so it carries a copy of this image that shares their ownership.
    // They stay valid while `cr` holds the source, even if this image is gone by then.
    cairo_surface_set_user_data(view, &OWNER, new Image(*this),
                                [](void* owner) { delete static_cast<Image*>(owner); });
    cairo_set_source_surface(cr, view, x, y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    // Gives up only the local reference; the source pattern holds another.
    cairo_surface_destroy(view);
}

void Image::savePng(const std::filesystem::path& file) const {
    // Works on a copy, because other images may share these pixels. `row(height_)` is the end of
    // the last row.
    std::vector<std::uint32_t> straight(row(0), row(height_));
    for (std::uint32_t& pixel : straight) pixel = unpremultiplied(pixel);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width_;
    image.height = height_;
    image.format = PNG_FORMAT_BGRA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&image, file.c_str(), 0, straight.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
    }
}

void Image::saveJpeg(const std::filesystem::path& file) const {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long count = 0;
    jpeg_mem_dest(&jpeg, &bytes, &count);
    jpeg.image_width = width_;
    jpeg.image_height = height_;
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_BGRX;
    // The defaults depend on the input colour space and would overwrite quality and sampling, so
    // they come between the two.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, JPEG_QUALITY, TRUE);
    // Colour at full resolution keeps the edges of lettering clean.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < height_; ++y) {
        auto* line = reinterpret_cast<JSAMPROW>(row(y));
        jpeg_write_scanlines(&jpeg, &line, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // The library allocated this buffer with malloc and leaves it to the caller. The owner frees
    // it even if writing throws.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(bytes, std::free);
    writeFile(file, {reinterpret_cast<const char*>(bytes), count});
}

}  // namespace slots::bake
