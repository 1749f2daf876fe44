#pragma once

#include <functional>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/scroll_rect.h"

namespace Zavel::Common::UIComponents {

// Calls back when a drag is released with the list pulled past its bottom end, so lists
// can load their next block of entries.
class UIScrollChecker : public engine::Component, public engine::EndDragHandler {
public:
    void SetScrollEndPositionCallback(std::function<void()> callback) {
        actionScrollEndPosition = std::move(callback);
    }
    void OnEndDrag(engine::PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnCloned(const engine::CloneMap& map) override { scrollRect = map.Remap(scrollRect); }

private:
    engine::Ref<engine::ScrollRect> scrollRect;
    std::function<void()> actionScrollEndPosition;
};

}  // namespace Zavel::Common::UIComponents
