#include "platform/desktop/sdl_renderer.hpp"

#include <cmath>

#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/desktop/sdl_fonts.hpp"
#include "platform/media_headers.hpp"

namespace slots::platform {
namespace {

constexpr std::array FAN_INDICES{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};
constexpr int RGB_BYTES = 3;

/// A convex quadrilateral, or what is left of one after a box has cut it.
struct Polygon {
    static constexpr std::size_t MOST_CORNERS = 8;

    std::array<Point, MOST_CORNERS> corners{};
    std::size_t count = 0;

    void add(Point corner) {
        if (count < MOST_CORNERS) corners[count++] = corner;
    }
    /// The part where `side * (coordinate - edge)` is not negative.
    Polygon cutAt(double Point::*coordinate, double edge, double side) const {
        Polygon kept;
        for (std::size_t index = 0; index < count; ++index) {
            const Point from = corners[index];
            const Point to = corners[(index + 1) % count];
            const double fromDepth = side * (from.*coordinate - edge);
            const double toDepth = side * (to.*coordinate - edge);
            if (fromDepth >= 0) kept.add(from);
            if (fromDepth * toDepth < 0) kept.add(from + (to - from) * (fromDepth / (fromDepth - toDepth)));
        }
        return kept;
    }
    Polygon cutTo(Box box) const {
        return cutAt(&Point::x, box.xMin, 1)
            .cutAt(&Point::x, box.xMax, -1)
            .cutAt(&Point::y, box.yMin, 1)
            .cutAt(&Point::y, box.yMax, -1);
    }
};

SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor target, SDL_BlendFactor sourceAlpha) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, sourceAlpha, target,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_Rect toRect(Box box) {
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    return {whole(box.xMin), whole(box.yMin), std::max(0, whole(box.xMax) - whole(box.xMin)),
            std::max(0, whole(box.yMax) - whole(box.yMin))};
}

SDL_Texture* nativeOf(const Texture& texture) {
    return static_cast<const SdlTexture&>(texture).native();
}

/// Decoded pictures, and the textures of a driver that draws without a graphics card, are blocks of megabytes
/// that live as long as a screen. Left to itself, the allocator soon puts such blocks in the heap, where the
/// small objects between them keep their memory from going back to the system, and the heap grows with every
/// screen. Each large block gets a mapping of its own instead, which goes back when it is freed, and the top
/// of the heap is kept for the blocks that a frame allocates and frees again.
void giveLargeBlocksTheirOwnMappings() {
#if defined(__GLIBC__)
    constexpr int LARGE_BLOCK = 1 << 20;
    constexpr int KEPT_HEAP_TOP = 8 << 20;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    mallopt(M_TRIM_THRESHOLD, KEPT_HEAP_TOP);
#endif
}

}  // namespace

SdlRenderer::SdlRenderer(const DisplayOptions& options, const std::filesystem::path& resources)
    : display_(std::make_shared<SdlDisplay>(options)),
      fonts_(std::make_unique<SdlFonts>(resources / "fonts")),
      offscreen_(options.offscreen),
      screenBox_(display_->screenBox()) {
    giveLargeBlocksTheirOwnMappings();
}

SdlRenderer::~SdlRenderer() = default;

Snapshot SdlRenderer::snapshot() {
    const auto size = outputSize();
    Snapshot shot{size,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * size.height * RGB_BYTES)};
    SDL_RenderReadPixels(display_->renderer(), nullptr, SDL_PIXELFORMAT_RGB24, shot.rgb.data(),
                         size.width * RGB_BYTES);
    return shot;
}

std::shared_ptr<Texture> SdlRenderer::loadTexture(const std::filesystem::path& file) {
    const auto size = pictureSize(file);
    if (!size) return nullptr;
    const auto decode = [file] { return premultiplied(SurfacePtr(IMG_Load(file.c_str()))); };
    const auto when = offscreen_ ? std::launch::deferred : std::launch::async;
    return std::make_shared<SdlTexture>(display_, *size, std::async(when, decode));
}

std::shared_ptr<Texture> SdlRenderer::renderText(const TextRequest& request) {
    auto surface = fonts_->render(request);
    if (!surface) return nullptr;
    const PixelSize size{surface->w, surface->h};
    return std::make_shared<SdlTexture>(display_, size,
                                        std::async(std::launch::deferred, premultiplied, std::move(surface)));
}

PixelSize SdlRenderer::outputSize() const {
    return {static_cast<int>(screenBox_.width()), static_cast<int>(screenBox_.height())};
}

void SdlRenderer::beginFrame() {
    depth_ = 0;
    clip_.reset();
    selectTarget();
    SDL_SetRenderDrawColor(display_->renderer(), 0, 0, 0, 255);
    SDL_RenderClear(display_->renderer());
}

void SdlRenderer::endFrame() {
    if (offscreen_) return;
    SDL_RenderPresent(display_->renderer());
    // Only between frames, so that one frame has one size.
    const Box box = display_->screenBox();
    if (box.size() != screenBox_.size()) layers_.clear();
    screenBox_ = box;
}

void SdlRenderer::selectTarget() {
    SDL_SetRenderTarget(display_->renderer(), depth_ == 0 ? nullptr : layers_[depth_ - 1].get());
    const SDL_Rect screen = toRect(screenBox_);
    SDL_RenderSetViewport(display_->renderer(), depth_ == 0 ? &screen : nullptr);
    // The window's rows run the other way from a layer's, and SDL only notices when the clip changes.
    SDL_RenderSetClipRect(display_->renderer(), nullptr);
    setClip(clip_);
}

void SdlRenderer::setClip(std::optional<Box> clip) {
    clip_ = clip;
    const SDL_Rect rect = toRect(clip.value_or(Box{}));
    SDL_RenderSetClipRect(display_->renderer(), clip ? &rect : nullptr);
}

void SdlRenderer::draw(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
                       std::span<const int> indices) {
    auto* native = texture ? nativeOf(*texture) : nullptr;
    if (native || !texture)
        drawTriangles(native, blend == Blend::add ? Mix::add : Mix::over, vertices, indices);
}

void SdlRenderer::drawTriangles(SDL_Texture* texture, Mix mix, std::span<const Vertex> vertices,
                                std::span<const int> indices) {
    // SDL takes an empty clip for none.
    if (const auto clip = toRect(clip_.value_or(screenBox_)); vertices.empty() || SDL_RectEmpty(&clip))
        return;
    const auto mode =
        mix == Mix::over
            ? blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDFACTOR_ONE)
        : mix == Mix::add ? blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO)
                          : blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ZERO);
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(display_->renderer(), mode);
    }

    colors_.clear();
    for (const Vertex& vertex : vertices) {
        const auto scaled = [&](std::uint8_t value) {
            return static_cast<std::uint8_t>((value * vertex.a + 127) / 255);
        };
        colors_.push_back({scaled(vertex.r), scaled(vertex.g), scaled(vertex.b), vertex.a});
    }
    SDL_RenderGeometryRaw(display_->renderer(), texture, &vertices[0].x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(colors_.data()), sizeof(SDL_Color),
                          &vertices[0].u, sizeof(Vertex), static_cast<int>(vertices.size()), indices.data(),
                          static_cast<int>(indices.size()), sizeof(int));
}

void SdlRenderer::beginMask() {
    if (depth_++ == layers_.size()) {
        const auto [width, height] = outputSize();
        layers_.emplace_back(SDL_CreateTexture(display_->renderer(), SDL_PIXELFORMAT_RGBA32,
                                               SDL_TEXTUREACCESS_TARGET, width, height),
                             SDL_DestroyTexture);
    }
    selectTarget();
    SDL_SetRenderDrawColor(display_->renderer(), 0, 0, 0, 0);
    SDL_RenderClear(display_->renderer());
}

void SdlRenderer::endMask(const Texture& mask, std::span<const Vertex, 4> quad) {
    drawTriangles(nativeOf(mask), Mix::keepWhereOpaque, quad, std::span(FAN_INDICES).first(6));
    --depth_;
    selectTarget();

    // Only the part of the layer that lies under the mask is copied down.
    Polygon shape;
    for (const Vertex& corner : quad) shape.add({corner.x, corner.y});
    const auto [width, height] = screenBox_.size();
    shape = shape.cutTo({0, 0, width, height});  // SDL refuses texture coordinates beyond the edge
    std::array<Vertex, Polygon::MOST_CORNERS> window{};
    for (std::size_t corner = 0; corner < shape.count; ++corner) {
        const auto [x, y] = shape.corners[corner];
        const auto share = [](double part, double whole) {
            return static_cast<float>(std::clamp(part / whole, 0.0, 1.0));
        };
        window[corner] = {static_cast<float>(x), static_cast<float>(y), 255, 255, 255, 255,
                          share(x, width),       share(y, height)};
    }
    if (shape.count < 3) return;
    drawTriangles(layers_[depth_].get(), Mix::over, std::span(window).first(shape.count),
                  std::span(FAN_INDICES).first(3 * (shape.count - 2)));
}

}  // namespace slots::platform
