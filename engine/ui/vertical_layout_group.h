#pragma once

#include "engine/ui/box_layout_group.h"

namespace engine {

// Children one below the other from the top.
class VerticalLayoutGroup : public BoxLayoutGroup {
public:
    VerticalLayoutGroup() : BoxLayoutGroup(Axis::Vertical) {}
};

}  // namespace engine
