/*
 * Keeps a row of items on slots `itemDistance` apart inside the content and scrolls it by moving
 * the content's anchored x. An update first advances a pending slide, then finds the item nearest
 * the selector mark, and last rotates items from one end to the other to follow the scroll value.
 * In loop mode the front of `scrollItemList` stands on slot `oldLeftScrollIndex`, so code that
 * changes the items or jumps the scroll value finishes with a forced `updateLoop`.
 */
#include "Common/UIComponents/UISelectableScrollList/UISelectableScrollList.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace Zavel::Common::UIComponents {

void UISelectableScrollList::OnCreate() {
    engine::RectTransform* content = Content();
    if (!content) {
        return;
    }
    scrollItemList.emplace();
    engine::SceneObject& contentObject = content->Owner();
    int i = 0;
    for (std::size_t c = 0; c < contentObject.ChildCount(); ++c) {
        engine::SceneObject& child = *contentObject.Child(c);
        // Inactive children leave no gap, since `i` counts just the children taken.
        if (!child.ActiveSelf()) {
            continue;
        }
        engine::RectTransform& rect = engine::RectTransform::Of(child);
        place(rect, static_cast<float>(i) * itemDistance);
        scrollItemList->push_back(&rect);
        ++i;
    }
    targetSnapPosition.reset();
    setScrollValue(0);
    if (i == 0) {
        oldLeftScrollIndex = 0;
    } else {
        updateLoop(true);
    }
}

void UISelectableScrollList::SetScrollItemList(const std::vector<engine::RectTransform*>& items,
                                               int defaultCenterItemIndex) {
    engine::RectTransform* content = Content();
    if (items.empty() || !content) {
        return;
    }
    // The negated test refuses NaN as well, and it comes before the list is replaced, so a refused
    // call keeps the old row.
    if (!(itemDistance > 0)) {
        engine::Log::Error("item distance must be positive: " + std::to_string(itemDistance));
        return;
    }
    scrollItemList.emplace();
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->Owner().SetParent(&content->Owner(), false);
        place(*items[i], static_cast<float>(i) * itemDistance);
        scrollItemList->push_back(items[i]);
    }
    // The new items stand on slots 0, 1, 2 and so on, so the index must restart at 0 for the
    // forced pass to rotate them correctly.
    oldLeftScrollIndex = 0;
    targetSnapPosition.reset();
    // With a distance of 160, item 2 lies at 320, so a scroll value of -320 brings it to where
    // item 0 sits at scroll value 0.
    setScrollValue(-static_cast<float>(defaultCenterItemIndex) * itemDistance);
    updateLoop(true);
}

void UISelectableScrollList::SetScrollPosition(int pageNum) {
    setScrollValue(-static_cast<float>(pageNum) * itemDistance);
    // A leftover target would pull the row away from the new position on later updates.
    targetSnapPosition.reset();
    updateLoop(true);
}

void UISelectableScrollList::SlidePage(int direction, float weight) {
    // Sets just the target; `OnUpdate` does the moving. From -320 with a width of 800, direction 1
    // and weight 0.5 give a target of 80.
    targetSnapPosition = scrollValue() + static_cast<float>(direction) * contentWidth() * weight;
}

void UISelectableScrollList::AddScrollItem(engine::RectTransform* item) {
    AddScrollItemList({item});
}

void UISelectableScrollList::AddScrollItemList(const std::vector<engine::RectTransform*>& items) {
    engine::RectTransform* content = Content();
    if (!scrollItemList || !content) {
        return;
    }
    for (engine::RectTransform* item : items) {
        engine::RectTransform* last =
            scrollItemList->empty() ? nullptr : scrollItemList->back().Get();
        const float slot = last ? last->AnchoredPosition().x + itemDistance : itemDistance;
        item->Owner().SetParent(&content->Owner(), false);
        place(*item, slot);
        scrollItemList->push_back(item);
    }
    updateLoop(true);
}

void UISelectableScrollList::RemoveScrollItem(engine::RectTransform* item) {
    if (!scrollItemList || !item) {
        return;
    }
    item->Owner().SetParent(nullptr, false);
    if (scrollItemList->size() < 2) {
        clear();
    } else {
        scrollItemList->remove_if([item](const auto& ref) { return ref.Get() == item; });
    }
    updateLoop(true);
}

// Items come back detached and in the row's current order, which in loop mode may be a rotation of
// the order they were added in.
std::vector<engine::RectTransform*> UISelectableScrollList::RemoveAllScrollItem() {
    std::vector<engine::RectTransform*> removed;
    if (scrollItemList) {
        for (const auto& ref : *scrollItemList) {
            if (engine::RectTransform* item = ref.Get()) {
                item->Owner().SetParent(nullptr, false);
                removed.push_back(item);
            }
        }
    }
    clear();
    updateLoop(true);
    return removed;
}

void UISelectableScrollList::OnBeginDrag(engine::PointerEvent& event) {
    engine::ScrollRect::OnBeginDrag(event);
    if (isActive()) {
        isDrag = true;
    }
}

void UISelectableScrollList::OnEndDrag(engine::PointerEvent& event) {
    engine::ScrollRect::OnEndDrag(event);
    if (isActive()) {
        // The row glides on with the scroll view's inertia; nothing snaps it to a slot.
        isDrag = false;
        targetSnapPosition.reset();
    }
}

void UISelectableScrollList::OnUpdate() {
    if (!isActive()) {
        return;
    }
    if (!isDrag && targetSnapPosition) {
        slide();
    }
    select();
    updateLoop(false);
}

void UISelectableScrollList::OnCloned(const engine::CloneMap& map) {
    engine::ScrollRect::OnCloned(map);
    selector = map.Remap(selector);
    selectedObject = map.Remap(selectedObject);
    if (scrollItemList) {
        for (auto& ref : *scrollItemList) {
            ref = map.Remap(ref);
        }
    }
}

bool UISelectableScrollList::isActive() const {
    return IsActiveAndEnabled() && scrollItemList.has_value() && Content();
}

float UISelectableScrollList::scrollValue() const {
    engine::RectTransform* content = Content();
    return content ? content->AnchoredPosition().x : 0;
}

void UISelectableScrollList::setScrollValue(float value) {
    if (engine::RectTransform* content = Content()) {
        content->SetAnchoredPosition({value, content->AnchoredPosition().y});
    }
}

float UISelectableScrollList::contentWidth() const {
    engine::RectTransform* content = Content();
    return content ? content->SizeDelta().x : 0;
}

void UISelectableScrollList::place(engine::RectTransform& item, float slot) {
    const engine::Vec2 p = item.AnchoredPosition();
    item.SetAnchoredPosition(Horizontal() ? engine::Vec2{slot, p.y} : engine::Vec2{p.x, slot});
}

// Empties the list but leaves the optional engaged, so items can still be added afterwards.
void UISelectableScrollList::clear() {
    if (scrollItemList) {
        scrollItemList->clear();
    }
    oldLeftScrollIndex = 0;
    targetSnapPosition.reset();
    setScrollValue(0);
}

void UISelectableScrollList::slide() {
    const float v = scrollValue();
    const float s = *targetSnapPosition;
    // Capped at 1 so that a long frame cannot overshoot the target. With `smooth` 5 and a frame of
    // 0.02 s, t is 0.1, and a gap of 160 shrinks by 16.
    const float t = std::min(smooth * static_cast<float>(engine::Time::DeltaTime()), 1.0f);
    const float lerped = v + (s - v) * t;
    if (std::abs(lerped - v) >= scrollMinSpeed) {
        setScrollValue(lerped);
        return;
    }
    // Near the target the eased step becomes tiny, so a fixed step takes over: from -157 towards
    // -160 with a minimum of 2, next is -159, within 2 of the target, and the value lands on -160.
    // Once there, next is exactly one step off and snaps back, which holds the row still while the
    // target remains set.
    const float next = s < v ? v - scrollMinSpeed : v + scrollMinSpeed;
    setScrollValue(std::abs(next - s) <= scrollMinSpeed ? s : next);
}

// Relies on `isActive` having confirmed that the list exists. Distances are compared in world
// positions, so the mark need not share a parent with the items.
void UISelectableScrollList::select() {
    engine::RectTransform* mark = selector.Get();
    if (!mark) {
        return;
    }
    const float markX = mark->Owner().GetTransform().Position().x;
    engine::RectTransform* nearest = nullptr;
    float best = 0;
    for (const auto& ref : *scrollItemList) {
        engine::RectTransform* item = ref.Get();
        if (!item) {
            continue;
        }
        const float distance = std::abs(item->Owner().GetTransform().Position().x - markX);
        // Strictly nearer only, so the earlier of equally near items wins.
        if (!nearest || distance < best) {
            nearest = item;
            best = distance;
        }
    }
    if (nearest && nearest != selectedObject.Get()) {
        // Listeners still read the previous item as selected.
        onSelectChanged.Invoke(nearest);
        selectedObject = nearest;
    }
}

void UISelectableScrollList::updateLoop(bool force) {
    if (pagerMovementType != PagerMovementType::Loop || !scrollItemList || !(itemDistance > 0)) {
        return;
    }
    // At scroll value 0, width 800 and distance 160 this is floor(-2.5) = -3, so the front item
    // goes to x = -480.
    const int left =
        static_cast<int>(std::floor(-(scrollValue() + 0.5f * contentWidth()) / itemDistance));
    auto& list = *scrollItemList;
    if (!force && (left == oldLeftScrollIndex || list.empty())) {
        return;
    }
    if (!list.empty()) {
        const int size = static_cast<int>(list.size());
        // The second modulo is needed because % keeps the sign: going from index 0 to -3 with five
        // items gives -3, then 2. Moving two items to the back puts the third in front and leaves
        // the first on slot 0.
        const int forward = ((left - oldLeftScrollIndex) % size + size) % size;
        for (int i = 0; i < forward; ++i) {
            list.splice(list.end(), list, list.begin());
        }
    }
    int j = 0;
    for (const auto& ref : list) {
        if (engine::RectTransform* item = ref.Get()) {
            place(*item, static_cast<float>(left + j) * itemDistance);
        }
        // An empty reference still uses up its slot, which keeps the other items' spacing in step
        // with the rotation.
        ++j;
    }
    oldLeftScrollIndex = left;
}

}  // namespace Zavel::Common::UIComponents
