#pragma once

#include "engine/core/component.h"

namespace engine {

// Clips the objects below it to its own rectangle, for drawing and for touches, without a
// graphic of its own: the usual viewport of a scroll view.
class RectMask : public Component {};

}  // namespace engine
