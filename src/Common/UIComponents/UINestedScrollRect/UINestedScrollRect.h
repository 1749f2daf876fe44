#pragma once

#include "Common/UIComponents/UIScrollRect/UIScrollRect.h"

namespace Zavel::Common::UIComponents {

// A scroll view inside another: a drag mostly across its own axis goes to the nearest
// enclosing scroll view, so pagers can hold lists and lists can hold rows.
class UINestedScrollRect : public ::UIScrollRect {
public:
    void OnPotentialDrag(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

private:
    engine::ScrollRect* parentScroll() const;

    bool througtToParent = false;
};

}  // namespace Zavel::Common::UIComponents
