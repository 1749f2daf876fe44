#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/animation/easing.h"

using engine::Ease;
using engine::EaseValue;

namespace {

const std::vector<Ease> kAll = {
    Ease::Linear,    Ease::InQuad,     Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
    Ease::OutCubic,  Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,  Ease::InOutQuart,
    Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint, Ease::InSine,    Ease::OutSine,
    Ease::InOutSine, Ease::InExpo,     Ease::OutExpo,    Ease::InOutExpo, Ease::InBack,
    Ease::OutBack,   Ease::InOutBack,
};

// Each family's in, out and in-out curve.
struct Family {
    const char* name;
    Ease in, out, inOut;
};
const std::vector<Family> kFamilies = {
    {"quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {"cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {"quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {"quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {"sine", Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {"expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {"back", Ease::InBack, Ease::OutBack, Ease::InOutBack},
};

}  // namespace

TEST(Easing, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(EaseValue(e, 0), 0);
        EXPECT_EQ(EaseValue(e, 1), 1);
        // Progress outside [0, 1] (a rounding overshoot) is held at the ends.
        EXPECT_EQ(EaseValue(e, -0.1), 0);
        EXPECT_EQ(EaseValue(e, 1.1), 1);
    }
}

TEST(Easing, KnownPointsOfTheCurves) {
    struct Case {
        Ease ease;
        double t;
        double expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3, 0.3},
        {Ease::InQuad, 0.5, 0.25},
        {Ease::OutQuad, 0.5, 0.75},
        {Ease::InOutQuad, 0.25, 0.125},
        {Ease::InCubic, 0.5, 0.125},
        {Ease::OutQuart, 0.5, 0.9375},  // 1 − (1 − t)^4
        {Ease::InOutQuart, 0.25, 0.03125},
        {Ease::OutQuint, 0.5, 0.96875},
        {Ease::InSine, 0.5, 1 - std::sqrt(0.5)},
        {Ease::OutSine, 1.0 / 3, 0.5},
        {Ease::InExpo, 0.5, 0.03125},
        {Ease::OutExpo, 0.5, 0.96875},
        {Ease::InBack, 0.5, -0.0876975},  // dips below the start before it sets off
        {Ease::OutBack, 0.5, 1.0876975},  // overshoots the end before it settles
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-6);
    }
}

// Out is In played backwards, and InOut runs In over the first half and Out over the second:
// a wrong sign or power in any one formula breaks one of these identities.
TEST(Easing, OutMirrorsInAndInOutJoinsBothHalves) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        for (double t : {0.1, 0.3, 0.45, 0.7, 0.9}) {
            EXPECT_NEAR(EaseValue(f.out, t), 1 - EaseValue(f.in, 1 - t), 1e-9);
            EXPECT_NEAR(EaseValue(f.inOut, t) + EaseValue(f.inOut, 1 - t), 1, 1e-9);
        }
        EXPECT_NEAR(EaseValue(f.inOut, 0.5), 0.5, 1e-9);
        if (f.in != Ease::InBack) {  // in-out back overshoots by its own, larger amount
            EXPECT_NEAR(EaseValue(f.inOut, 0.25), EaseValue(f.in, 0.5) / 2, 1e-9);
        }
    }
}
