#pragma once

#include <list>
#include <optional>
#include <vector>

#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_event.h"

namespace Zavel::Common::UIComponents {

// A horizontally scrolling row whose item nearest to a fixed selector mark is selected;
// by default the row repeats endlessly by moving item objects between its ends.
class UISelectableScrollList : public engine::ScrollRect {
public:
    enum class ScrollDirection { Right = 1, Left = -1 };
    enum class PagerMovementType { Nomal = 0, Loop = 1 };
    using SelectorEvent = engine::UiEvent<engine::RectTransform*>;

    // Ignored for an empty list or an item distance that is not positive.
    void SetScrollItemList(const std::vector<engine::RectTransform*>& items,
                           int defaultCenterItemIndex);
    void SetScrollPosition(int pageNum);
    // Slides by `weight` content widths; the row is then held there until the next drag.
    void SlidePage(int direction, float weight);

    SelectorEvent& OnSelectChanged() { return onSelectChanged; }
    engine::RectTransform* SelectedObject() const { return selectedObject.Get(); }
    int ItemCount() const { return scrollItemList ? static_cast<int>(scrollItemList->size()) : 0; }

    void AddScrollItem(engine::RectTransform* item);
    void AddScrollItemList(const std::vector<engine::RectTransform*>& items);
    void RemoveScrollItem(engine::RectTransform* item);
    std::vector<engine::RectTransform*> RemoveAllScrollItem();

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    // Editor values; without a selector nothing is ever selected.
    PagerMovementType pagerMovementType = PagerMovementType::Loop;
    float smooth = 5;
    float scrollMinSpeed = 2;
    float itemDistance = 160;
    engine::Ref<engine::RectTransform> selector;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool isActive() const;
    float scrollValue() const;
    void setScrollValue(float value);
    float contentWidth() const;
    void place(engine::RectTransform& item, float slot);
    void clear();
    void slide();
    void select();
    void updateLoop(bool force);

    std::optional<std::list<engine::Ref<engine::RectTransform>>> scrollItemList;
    SelectorEvent onSelectChanged;
    bool isDrag = false;
    int oldLeftScrollIndex = 0;
    std::optional<float> targetSnapPosition;
    engine::Ref<engine::RectTransform> selectedObject;
};

}  // namespace Zavel::Common::UIComponents
