#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace engine {
class RectTransform;
}

namespace Zavel::Scenes::Collection::Common {

// A dragged run of items with one in focus: each item is placed and scaled by its distance
// from the focus, and the run glides to the nearest item, or to a target, when let go. While
// it glides to a target the items it passes take the focus silently; only the target is
// announced.
class PageScrollList : public engine::Component,
                       public engine::BeginDragHandler,
                       public engine::DragHandler,
                       public engine::EndDragHandler {
public:
    enum class ScrollDirection { Horizontal = 0, Vertical = 1 };
    enum class Direction { Left = -1, Right = 1 };
    using SelectorEvent = engine::UiEvent<engine::RectTransform*>;

    // Told by the run when the item it sits on takes or loses the focus.
    class IScrollItemHandler {
    public:
        virtual ~IScrollItemHandler() = default;
        virtual void OnSelectItem() = 0;
        virtual void OnDeselectItem() = 0;
    };

    // Moves the items under the content, in order, and puts the first in focus. An empty list
    // keeps the items there were.
    void SetScrollItemList(const std::vector<engine::RectTransform*>& items);
    // Forgets the items (their owner hides or destroys them) and every motion.
    void ClearScrollItem();
    // These do nothing while there are no items.
    void SetScrollPosition(float position);
    void ShiftScrollPosition(float shift);
    void SetTargetScrollPosition(float position);

    SelectorEvent& OnSelectChanged() { return onSelectChanged; }
    bool IsInitialized() const { return scrollItemList.has_value(); }
    float ScrollPosition() const { return scrollPosition; }
    // The item nearest the position, the lower on a tie; -1 without items.
    int SelectIndex() const;

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    // Template.
    ScrollDirection scrollDirection = ScrollDirection::Horizontal;
    Direction direction = Direction::Left;
    engine::Ref<engine::RectTransform> content;
    float itemDistance = 160;
    float elasticity = 0.1f;
    engine::Ref<Zavel::Common::UIComponents::UIButton> prevButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> nextButton;

protected:
    // The anchored position and scale of an item at `relative` items from the focus.
    virtual engine::Vec2 getScrollPosition(const engine::RectTransform& item, float relative) = 0;
    virtual engine::Vec3 getScrollScale(float relative) = 0;

    void OnCreate() override;
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool localCursor(const engine::PointerEvent& event, engine::Vec2& local) const;
    void moveTo(float position);

    SelectorEvent onSelectChanged;
    std::optional<std::vector<engine::Ref<engine::RectTransform>>> scrollItemList;
    engine::Ref<engine::RectTransform> lastSelectedItem;
    float scrollPosition = 0;
    float dragStartPosition = 0;
    engine::Vec2 pointerStartLocalCursor;
    float velocity = 0;
    bool isDrag = false;
    std::optional<float> targetPosition;
};

}  // namespace Zavel::Scenes::Collection::Common
