/*
 * Turns the machine's list of ornaments into images and sprites around the reels. `addDecor` goes
 * through the list once and calls one builder for each entry; nothing is kept here, as the layers
 * hold the pieces. Still ornaments are only placed, and moving ones go through `addMoving`. The
 * crows and the moon also need the scope, for their rests and fades.
 */
#include "scenes/machine/video/decor.hpp"

#include "base/random.hpp"
#include "content/machine_layout.hpp"
#include "scenes/machine/video/video_layout.hpp"
#include "scenes/machine/video/video_parts.hpp"

namespace slots {
namespace {

constexpr Point REELS_CENTRE = VIDEO_LAYOUT.common.centerBack;
constexpr double REEL_PITCH = 76;

constexpr Millis LONGEST_CROW_REST = 5000ms;
constexpr int MOON_PHASES = 8;
constexpr Millis MOON_PHASE_TIME = 30000ms;
constexpr Millis MOON_FADE_TIME = 10000ms;

enum class Side { left, right };

/// A point given for the left of the screen, on that side.
Point on(Side side, Point left) {
    // Mirrors the place only: x = 30 becomes CW - 30. A picture that must face the other way also
    // needs an `xScale` of -1 from its builder.
    return {side == Side::left ? left.x : CW - left.x, left.y};
}

void addPoles(VideoParts& parts, const std::string& suffix = {}) {
    stage::Group& layer = *parts.layers.beneathControls;
    // The suffix picks another set of frames: "_03" gives "pole_top_03". The poles are centred 2
    // units outside the window's edges.
    layer.addImage(parts.imageSheet.frame("pole_top" + suffix), {REELS_CENTRE.x, REEL_WINDOW.yMin - 2});
    layer.addImage(parts.imageSheet.frame("pole_bot" + suffix), {REELS_CENTRE.x, REEL_WINDOW.yMax + 2});
}

void addDividers(VideoParts& parts) {
    // Four gaps between five reels, counted in pitches from the centre: -114, -38, 38 and 114.
    for (const double gap : {-1.5, -0.5, 0.5, 1.5})
        parts.layers.beneathLines->addImage(parts.imageSheet.frame("center_line"),
                                            {REELS_CENTRE.x + gap * REEL_PITCH, REELS_CENTRE.y});
}

void addCorners(VideoParts& parts) {
    constexpr Point CORNER{REEL_WINDOW.xMin + 8, REEL_WINDOW.yMin + 10};
    parts.layers.beneathControls->addImage(parts.imageSheet.frame("ugol-3"), on(Side::left, CORNER));
    parts.layers.beneathControls->addImage(parts.imageSheet.frame("ugol-4"), on(Side::right, CORNER));
}

void addLilies(VideoParts& parts) {
    for (const Point at :
         {onScreen(0.105, 0.125), onScreen(0.9035, 0.125), onScreen(0.105, 0.8), onScreen(0.9035, 0.8)})
        parts.layers.beneathControls->addImage(parts.imageSheet.frame("lilia"), at);
}

stage::SpritePtr addMoving(VideoParts& parts, stage::Sequence sequence, Point at) {
    stage::SpritePtr sprite = parts.layers.beneathControls->addSprite({std::move(sequence)}, at);
    // Read back from the sprite, because `sequence` has been moved from by now.
    sprite->name = sprite->sequence().name;
    sprite->play();
    return sprite;
}

void addCandles(VideoParts& parts) {
    constexpr Point CANDLE{30, 160};
    const std::vector<stage::Frame> frames = parts.imageSheet.frames("fire_{:02}", 1, 3);
    // The two flames differ in length, so they do not flicker in step: 400 ms and 550 ms meet
    // again only after 4400 ms.
    addMoving(parts, {"torch", frames, 400ms}, on(Side::left, CANDLE));
    addMoving(parts, {"torch", frames, 550ms}, on(Side::right, CANDLE))->xScale = -1;
}

void addTorches(VideoParts& parts) {
    constexpr Point TORCH = onScreen(0.031, 0.177);
    // Listed by hand because the flame does not play its frames in the order of their numbers.
    const std::vector<std::string> names{"fire_5", "fire_2", "fire_3", "fire_4", "fire_1"};
    addMoving(parts, {"torch", parts.imageSheet.frames(names), 800ms}, on(Side::left, TORCH));
    addMoving(parts, {"torch", parts.imageSheet.frames(names), 900ms}, on(Side::right, TORCH));
}

void addEyeFlags(VideoParts& parts) {
    constexpr Point FLAG{22, 76};
    // Open for most of the time, and shut for a moment.
    stage::Sequence blink{.name = "eye", .time = 3000ms, .loopDirection = stage::LoopDirection::bounce};
    // A frame is repeated to make it last longer: the open eye fills 19 of the 26 places. The
    // bounce then plays them backwards, so the lid rises through the same pictures by which it
    // fell.
    for (const auto& [number, count] : {std::pair{1, 19}, {2, 1}, {3, 1}, {4, 5}}) {
        blink.frames.insert(blink.frames.end(), count,
                            parts.imageSheet.frame(fmt::format("flag_eye_{:02}", number)));
    }
    addMoving(parts, blink, on(Side::left, FLAG));
    addMoving(parts, blink, on(Side::right, FLAG))->xScale = -1;
}

void addCrows(VideoParts& parts) {
    constexpr Point PERCH{22, 88};
    for (const auto& [side, frames] :
         {std::pair{Side::left, "voron_left_{}"}, {Side::right, "voron_right_{}"}}) {
        const stage::Sequence flap{"crow", parts.imageSheet.frames(frames, 1, 6), 500ms, 0,
                                   stage::LoopDirection::bounce};
        // The reference stays good after the returned pointer is gone, since the layer holds the
        // sprite.
        stage::Sprite& crow = *addMoving(parts, flap, on(side, PERCH));
        crow.setSpriteListener(parts.scope.guard([&parts, &crow](const stage::SpriteEvent& event) {
            // The crow stops at the end of each loop and plays on after a random rest of up to
            // five seconds. Each crow draws its own rests, so the two soon fall out of step.
            if (event.phase != stage::SpritePhase::loop) return;
            crow.pause();
            parts.scope.after(LONGEST_CROW_REST * parts.screen.app.random.uniform(),
                              [&crow] { crow.play(); });
        }));
    }
}

stage::Task waxAndWane(VideoParts& parts) {
    std::vector<stage::ImagePtr> phases;
    // All eight phases lie on the same spot, and only the first starts visible.
    for (const stage::Frame& frame : parts.imageSheet.frames("moon_{}", 1, MOON_PHASES)) {
        phases.push_back(
            parts.layers.beneathControls->addImage(frame, {REELS_CENTRE.x, REEL_WINDOW.yMin + 1}));
        phases.back()->name = fmt::format("moon{}", phases.size());
        phases.back()->alpha = phases.size() == 1 ? 1 : 0;
    }
    // Each phase takes 30 s of rest and 10 s of fading, so a full round lasts 320 s. After phase 7
    // the remainder leads back to 0. The loop has no end of its own and runs in the screen's
    // scope.
    for (int phase = 0;; phase = (phase + 1) % MOON_PHASES) {
        co_await parts.scope.wait(MOON_PHASE_TIME);
        // Not awaited, so the old phase fades out while the next one fades in.
        parts.scope.tween(phases[phase], {.alpha = 0}, MOON_FADE_TIME);
        co_await parts.scope.tween(phases[(phase + 1) % MOON_PHASES], {.alpha = 1}, MOON_FADE_TIME);
    }
}

}  // namespace

void addDecor(VideoParts& parts) {
    // Pieces on the same layer are stacked in the order of the data, and an entry listed twice is
    // built twice.
    for (const VideoDecor decor : parts.machine.video.decor) {
        if (decor == VideoDecor::Poles) addPoles(parts);
        if (decor == VideoDecor::LowPoles) addPoles(parts, "_03");
        if (decor == VideoDecor::Dividers) addDividers(parts);
        if (decor == VideoDecor::Corners) addCorners(parts);
        if (decor == VideoDecor::Lilies) addLilies(parts);
        if (decor == VideoDecor::Candles) addCandles(parts);
        if (decor == VideoDecor::EyeFlags) addEyeFlags(parts);
        if (decor == VideoDecor::Torches) addTorches(parts);
        if (decor == VideoDecor::Crows) addCrows(parts);
        if (decor == VideoDecor::Moon) parts.scope.run(waxAndWane(parts));
    }
}

}  // namespace slots
