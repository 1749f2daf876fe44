#pragma once

#include "engine/core/component.h"
#include "engine/core/tree_revision.h"
#include "engine/ui/layout_input.h"

namespace engine {

// Sizes its own rectangle to the minimum or preferred size of what is on it (a text, a
// layout group), per axis.
class ContentSizeFitter : public Component, public LayoutController {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    Fit HorizontalFit() const { return horizontal; }
    void SetHorizontalFit(Fit value) { TreeRevision::Assign(horizontal, value); }
    Fit VerticalFit() const { return vertical; }
    void SetVerticalFit(Fit value) { TreeRevision::Assign(vertical, value); }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    bool SizesItself() const override { return true; }

private:
    Fit horizontal = Fit::Unconstrained;
    Fit vertical = Fit::Unconstrained;
};

}  // namespace engine
