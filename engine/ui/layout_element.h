/*
 * Holds authored layout sizes and offers them as one more layout input on the object. Each setter
 * goes through TreeRevision::Assign, so a new setting should do the same rather than write its
 * field directly. The ignore flag isn't a size: a layout group reads it while collecting its
 * children and leaves the object out.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/tree_revision.h"
#include "engine/ui/layout_input.h"

namespace engine {

// Authored sizes that override what the object's graphics offer to the layout (a negative
// value leaves a size alone), or keeps the object out of its parent's layout altogether.
class LayoutElement : public Component, public LayoutInput {
public:
    bool IgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value) { TreeRevision::Assign(ignoreLayout, value); }
    void SetMinWidth(float value) { TreeRevision::Assign(minWidth, value); }
    void SetMinHeight(float value) { TreeRevision::Assign(minHeight, value); }
    void SetPreferredWidth(float value) { TreeRevision::Assign(preferredWidth, value); }
    void SetPreferredHeight(float value) { TreeRevision::Assign(preferredHeight, value); }
    void SetFlexibleWidth(float value) { TreeRevision::Assign(flexibleWidth, value); }
    void SetFlexibleHeight(float value) { TreeRevision::Assign(flexibleHeight, value); }
    void SetLayoutPriority(int value) { TreeRevision::Assign(priority, value); }

    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return priority; }

private:
    bool ignoreLayout = false;
    // -1 is no opinion, while 0 is a real size: a minimum width of 0 here beats a 30 offered at
    // priority 0.
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    // One above LayoutInput's default of 0, so a size set here wins over inputs that keep that
    // default.
    int priority = 1;
};

}  // namespace engine
