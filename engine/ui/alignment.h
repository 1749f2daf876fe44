#pragma once

namespace engine {

// One of the nine anchor points of a rectangle: upper, middle and lower rows of left,
// centre and right. Used for laid-out children and for text.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 from the left (horizontal) or from the top (vertical).
inline float AlignmentFraction(Alignment a, bool vertical) {
    int index = static_cast<int>(a);
    return (vertical ? index / 3 : index % 3) * 0.5f;
}

}  // namespace engine
