/*
 * Maps a share of time to a share of the way by bending two basic curves, which out and inOut
 * mirror.
 */
#include "stage/easing.hpp"

#include <cmath>

namespace slots::stage {
namespace {

double quadratic(double t) {
    return t * t;
}

// Starts at 2^-10, about 0.001, rather than 0, so ease handles both ends itself.
double exponential(double t) {
    return std::exp2(10 * (t - 1));
}

// Runs the curve backwards: quadratic at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
double out(double (*curve)(double), double t) {
    return 1 - curve(1 - t);
}

double inOut(double (*curve)(double), double t) {
    return t < 0.5 ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

}  // namespace

double ease(Easing easing, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (easing) {
        case Easing::linear: break;
        case Easing::inQuad: return quadratic(t);
        case Easing::outQuad: return out(quadratic, t);
        case Easing::inOutQuad: return inOut(quadratic, t);
        case Easing::inExpo: return exponential(t);
        case Easing::outExpo: return out(exponential, t);
        case Easing::inOutExpo: return inOut(exponential, t);
    }
    return t;
}

}  // namespace slots::stage
