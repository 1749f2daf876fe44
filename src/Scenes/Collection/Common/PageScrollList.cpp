/*
 * Scrolls a row of items by a fractional position in which whole numbers are item indices, and
 * reports the item nearest to it as selected. Buttons and callers only set a target; OnUpdate
 * moves towards it with a spring, while a drag sets the position directly. SetScrollPosition is
 * the one place that lays the items out. Without a target, OnUpdate settles on the nearest item,
 * which is how a released drag comes to rest.
 */
#include "Scenes/Collection/Common/PageScrollList.h"

#include <algorithm>
#include <cmath>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Collection::Common {

namespace {

constexpr float kPositionTolerance = 1e-4f;

// A critically damped spring towards the target, without a speed limit.
float SmoothDampTowards(float current, float target, float& speed, float smoothTime, float dt) {
    // With smoothTime 0.2 and dt 0.02, omega is 10, x is 0.2 and decay about 0.819. From 0 towards
    // 1 at rest, the first step gives a speed of about 1.64 and a position of about 0.017.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float next = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (next > target)) {
        next = target;
        speed = dt > 0 ? (next - target) / dt : 0;
    }
    return next;
}

}  // namespace

void PageScrollList::OnCreate() {
    // The buttons keep these actions, so they capture a Ref that can be tested instead of a bare
    // `this`.
    engine::Ref<PageScrollList> self(this);
    if (prevButton) {
        prevButton->SetOnClickAction([self] {
            if (self) {
                self->ShiftScrollPosition(-1);
            }
        });
    }
    if (nextButton) {
        nextButton->SetOnClickAction([self] {
            if (self) {
                self->ShiftScrollPosition(1);
            }
        });
    }
}

// An empty list is ignored and leaves the present items in place; ClearScrollItem is the way to
// remove them.
void PageScrollList::SetScrollItemList(const std::vector<engine::RectTransform*>& items) {
    if (items.empty()) {
        return;
    }
    scrollItemList.emplace();
    for (engine::RectTransform* item : items) {
        if (content) {
            item->Owner().SetParent(&content->Owner(), false);
        }
        scrollItemList->emplace_back(item);
    }
    SetScrollPosition(0);
}

void PageScrollList::ClearScrollItem() {
    scrollItemList.reset();
    lastSelectedItem = nullptr;
    scrollPosition = 0;
    dragStartPosition = 0;
    pointerStartLocalCursor = {};
    velocity = 0;
    isDrag = false;
    targetPosition.reset();
}

void PageScrollList::SetScrollPosition(float position) {
    if (!scrollItemList) {
        return;
    }
    for (std::size_t i = 0; i < scrollItemList->size(); ++i) {
        engine::RectTransform* item = (*scrollItemList)[i].Get();
        // An item that is gone keeps its slot, so the indices of the others do not shift.
        if (!item) {
            continue;
        }
        // Distance from the centre in items: at position 1.5, item 1 is at -0.5 and item 2 at 0.5.
        const float relative = static_cast<float>(i) - position;
        item->SetAnchoredPosition(getScrollPosition(*item, relative));
        item->Owner().GetTransform().SetLocalScale(getScrollScale(relative));
    }
    scrollPosition = position;
}

void PageScrollList::moveTo(float position) {
    if (!scrollItemList || scrollItemList->empty()) {
        return;
    }
    const float last = static_cast<float>(scrollItemList->size() - 1);
    // Limits the target to the list, so a shift past either end aims at the end item.
    const float clamped = std::clamp(position, 0.0f, last);
    if (std::abs(clamped - scrollPosition) <= kPositionTolerance) {
        return;
    }
    targetPosition = clamped;
}

void PageScrollList::ShiftScrollPosition(float shift) {
    // Counts from the current position, not from a pending target: a shift of 1 at 0.4 aims at
    // 1.4, after which OnUpdate settles on item 1.
    moveTo(scrollPosition + shift);
}

void PageScrollList::SetTargetScrollPosition(float position) {
    moveTo(position);
}

int PageScrollList::SelectIndex() const {
    if (!scrollItemList || scrollItemList->empty()) {
        return -1;
    }
    const int last = static_cast<int>(scrollItemList->size()) - 1;
    // Halves round down, so a tie goes to the lower index.
    const int nearest = static_cast<int>(std::ceil(scrollPosition - 0.5f));
    return std::clamp(nearest, 0, last);
}

bool PageScrollList::localCursor(const engine::PointerEvent& event, engine::Vec2& local) const {
    return content && content->ScreenPointToLocalPoint(event.position, event.PressCamera(), local);
}

void PageScrollList::OnBeginDrag(engine::PointerEvent& event) {
    if (!scrollItemList) {
        return;
    }
    dragStartPosition = scrollPosition;
    localCursor(event, pointerStartLocalCursor);
    isDrag = true;
    // The drag cancels a pending move, which would otherwise resume on release.
    targetPosition.reset();
}

void PageScrollList::OnDrag(engine::PointerEvent& event) {
    engine::Vec2 local;
    if (!scrollItemList || scrollItemList->empty() || !localCursor(event, local) ||
        itemDistance == 0) {
        return;
    }
    const float moved = scrollDirection == ScrollDirection::Horizontal
                            ? local.x - pointerStartLocalCursor.x
                            : local.y - pointerStartLocalCursor.y;
    const float last = static_cast<float>(scrollItemList->size() - 1);
    // Measured from the start of the drag, so errors do not add up over events. With a distance of
    // 200 and a direction of 1, moving the cursor by -100 from position 1 gives 1.5.
    SetScrollPosition(std::clamp(
        dragStartPosition - moved * static_cast<float>(direction) / itemDistance, 0.0f, last));
}

void PageScrollList::OnEndDrag(engine::PointerEvent&) {
    isDrag = false;
}

void PageScrollList::OnUpdate() {
    const int index = SelectIndex();
    if (index < 0) {
        return;
    }
    // During a drag OnDrag owns the position, and only the selection below is updated.
    if (!isDrag) {
        const float target = targetPosition.value_or(static_cast<float>(index));
        if (std::abs(scrollPosition - target) <= kPositionTolerance) {
            targetPosition.reset();
            // Lands exactly on the target, and skips the layout on later frames once at rest.
            if (scrollPosition != target) {
                SetScrollPosition(target);
            }
        } else {
            SetScrollPosition(
                SmoothDampTowards(scrollPosition, target, velocity, elasticity,
                                  static_cast<float>(engine::Time::UnscaledDeltaTime())));
        }
    }
    engine::RectTransform* item = (*scrollItemList)[static_cast<std::size_t>(index)].Get();
    if (item != lastSelectedItem.Get()) {
        if (lastSelectedItem) {
            if (auto* handler = lastSelectedItem->Owner().GetComponent<IScrollItemHandler>()) {
                handler->OnDeselectItem();
            }
        }
        // On the way to a target, items passed are not announced: going from 0 to 3, items 1 and 2
        // are skipped and 3 is reported. Without a target, as in a drag, each change seen here is
        // reported.
        if (!targetPosition || index == static_cast<int>(std::nearbyint(*targetPosition))) {
            onSelectChanged.Invoke(item);
            if (item) {
                if (auto* handler = item->Owner().GetComponent<IScrollItemHandler>()) {
                    handler->OnSelectItem();
                }
            }
        }
        lastSelectedItem = item;
    }
    // A selection handler may have cleared the list, so it is tested again.
    const int count = static_cast<int>(scrollItemList ? scrollItemList->size() : 0);
    if (prevButton) {
        prevButton->Owner().SetActive(index > 0);
    }
    if (nextButton) {
        nextButton->Owner().SetActive(index < count - 1);
    }
}

void PageScrollList::OnCloned(const engine::CloneMap& map) {
    content = map.Remap(content);
    prevButton = map.Remap(prevButton);
    nextButton = map.Remap(nextButton);
    // The copy must not move the source's items, so it holds none and OnUpdate does nothing until
    // it is given its own list.
    lastSelectedItem = nullptr;
    scrollItemList.reset();
}

}  // namespace Zavel::Scenes::Collection::Common
