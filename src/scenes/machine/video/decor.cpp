#include "scenes/machine/video/decor.hpp"

#include "content/machine_layout.hpp"
#include "scenes/machine/video/video_layout.hpp"
#include "scenes/machine/video/video_parts.hpp"

namespace slots {
namespace {

constexpr Point REELS_CENTRE = VIDEO_LAYOUT.common.centerBack;
constexpr double REEL_PITCH = 76;

void addPoles(VideoParts& parts) {
    stage::Group& layer = *parts.layers.beneathControls;
    layer.addImage(parts.imageSheet.frame("pole_top"), {REELS_CENTRE.x, REEL_WINDOW.yMin - 2});
    layer.addImage(parts.imageSheet.frame("pole_bot"), {REELS_CENTRE.x, REEL_WINDOW.yMax + 2});
}

void addDividers(VideoParts& parts) {
    for (const double gap : {-1.5, -0.5, 0.5, 1.5})
        parts.layers.beneathLines->addImage(parts.imageSheet.frame("center_line"),
                                            {REELS_CENTRE.x + gap * REEL_PITCH, REELS_CENTRE.y});
}

}  // namespace

void addDecor(VideoParts& parts) {
    for (const VideoDecor decor : parts.machine.video.decor) {
        if (decor == VideoDecor::Poles) addPoles(parts);
        if (decor == VideoDecor::Dividers) addDividers(parts);
    }
}

}  // namespace slots
