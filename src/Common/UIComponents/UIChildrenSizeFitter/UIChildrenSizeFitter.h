#pragma once

#include "engine/core/component.h"
#include "engine/ui/layout_input.h"

namespace Zavel::Common::UIComponents {

// Sizes its own rectangle to the extent of its children around their pivots (the extent
// always holds 0) and offers that size to the layout.
class UIChildrenSizeFitter : public engine::Component,
                             public engine::LayoutInput,
                             public engine::LayoutController {
public:
    void CalculateLayoutInputHorizontal() override { calculateOnce(); }
    void CalculateLayoutInputVertical() override { calculateOnce(); }
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override { return maxX - minX; }
    float FlexibleWidth() const override { return 0; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override { return maxY - minY; }
    float FlexibleHeight() const override { return 0; }
    int LayoutPriority() const override { return 1; }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

protected:
    void OnUpdate() override { isProcessing = false; }

private:
    // The forced rebuild asks again from inside; the flag refuses those nested requests.
    void calculateOnce();
    void calculate();

    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool isProcessing = false;
};

}  // namespace Zavel::Common::UIComponents
