#pragma once

#include "engine/core/component.h"
#include "engine/ui/layout_input.h"

namespace engine {

// Fits its rectangle to the screen's safe area (the part free of notches and rounded
// corners) by anchoring it there; meant for a child that spans its root canvas.
class SafeArea : public Component, public LayoutController {
public:
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    bool SizesItself() const override { return true; }
};

}  // namespace engine
