#pragma once

#include <cairo.h>

#include "base/geometry.hpp"
#include "platform/json.hpp"

namespace slots::bake {

/// One moment of a layer's "motion". Every motion is at rest at the phases 0 and 1.
class Motion {
public:
    Motion(const Json& layer, Size size);

    /// Moves the layer's space into the pose.
    void pose(cairo_t* cr) const;
    /// Whether `light` draws anything.
    bool isLit() const { return phase_ > 0 && phase_ < 1 && (shine_ || sparkle_ || flash_); }
    /// Adds shine and sparkles to the layer, which is alone on the target of `cr`.
    void light(cairo_t* cr) const;

private:
    void add(std::string_view name, double strength);

    Size size_;
    double phase_;
    Point pivot_;
    Point shift_;
    Point scale_{1, 1};
    double degrees_ = 0;
    bool shine_ = false;
    bool sparkle_ = false;
    bool flash_ = false;
};

}  // namespace slots::bake
