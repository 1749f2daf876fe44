/*
 * Maps a tween's progress to an eased fraction, with the ends pinned and each curve computed by
 * its own formula between them. The power curves share three helpers that differ only in the
 * exponent. Back curves leave the 0 to 1 range on the way, so callers must not rely on results
 * staying inside it.
 */
#include "engine/animation/easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kBack = 1.70158;             // the customary overshoot, about 10 %
constexpr double kBackInOut = kBack * 1.525;  // the same overshoot spread over both halves
constexpr double kPi = std::numbers::pi;

double InPower(double t, int n) {
    return std::pow(t, n);
}
double OutPower(double t, int n) {
    return 1 - std::pow(1 - t, n);
}
double InOutPower(double t, int n) {
    // Both halves meet at 0.5 for any n. With n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t =
    // 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5 ? std::pow(2.0, n - 1) * std::pow(t, n) : 1 - std::pow(-2 * t + 2, n) / 2;
}

}  // namespace

double EaseValue(Ease ease, double t) {
    // The ends are exact for every curve, so a finished tween lands on its end value.
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InExpo:
            // Just above t = 0 this is about 2^-10, or 0.001, not 0; the check at the top supplies
            // the exact start.
            return std::pow(2.0, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2.0, 20 * t - 10) / 2 : (2 - std::pow(2.0, -20 * t + 10)) / 2;
        case Ease::InBack:
            // Dips below 0 first: t = 0.5 gives about 0.338 - 0.425 = -0.088.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            double u = t - 1;
            // InBack mirrored, with u running from -1 to 0: t = 0.5 gives about 1.088.
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            // At t = 0.5 the second half has u - 2 = -1 and yields (-1 + 2) / 2 = 0.5.
            double u = 2 * t;
            return t < 0.5
                       ? u * u * ((kBackInOut + 1) * u - kBackInOut) / 2
                       : ((u - 2) * (u - 2) * ((kBackInOut + 1) * (u - 2) + kBackInOut) + 2) / 2;
        }
    }
    // A value outside the enum falls back to linear.
    return t;
}

}  // namespace engine
