#pragma once

namespace engine {

// The sizes an element offers to the layout groups and size fitters: minimum, preferred and
// flexible, per axis. A negative value means "no opinion": for each value the layout takes
// the highest-priority source on the object that has one. The calculate calls come first
// (children before parents, the horizontal axis before the vertical one, so a text's height
// can follow the width it was given).
class LayoutInput {
public:
    virtual ~LayoutInput() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

// Something the layout lets set rectangles: its own (a size fitter) or its children's (a
// layout group). Parents are set before children; on one object, controllers of their own
// rectangle go first.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool SizesItself() const { return false; }
};

}  // namespace engine
