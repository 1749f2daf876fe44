#pragma once

#include "engine/ui/box_layout_group.h"

namespace engine {

// Children side by side from the left.
class HorizontalLayoutGroup : public BoxLayoutGroup {
public:
    HorizontalLayoutGroup() : BoxLayoutGroup(Axis::Horizontal) {}
};

}  // namespace engine
