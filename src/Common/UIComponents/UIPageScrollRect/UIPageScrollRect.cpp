/*
 * Moves the content sideways so that it comes to rest on a whole page. The content's x is the
 * scroll position and falls by one page width per page; targetSnapPosition is the x that OnUpdate
 * eases towards while no drag is on. Drags and SlidePage only choose a new target, whereas
 * SetScrollPosition moves the content at once. In loop mode updateLoop then lays the pages out
 * again around the visible slot. OnUpdate stays idle until OnCreate or SetScrollItemList has made
 * the item list.
 */
#include "Common/UIComponents/UIPageScrollRect/UIPageScrollRect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace Zavel::Common::UIComponents {

void UIPageScrollRect::OnCreate() {
    engine::RectTransform* content = Content();
    if (!content) {
        return;
    }
    scrollItemList.emplace();
    std::optional<float> referenceWidth;
    int i = 0;
    engine::SceneObject& contentObject = content->Owner();
    // Children already under the content become the pages, in child order.
    for (std::size_t c = 0; c < contentObject.ChildCount(); ++c) {
        engine::SceneObject& child = *contentObject.Child(c);
        engine::RectTransform& rect = engine::RectTransform::Of(child);
        const float width = rect.SizeDelta().x;
        if (referenceWidth && width - *referenceWidth >= 0.5f) {
            engine::Log::Error("サイズ違いのオブジェクトのためスキップ obj名:" + child.Name());
            continue;
        }
        referenceWidth = width;
        place(rect, static_cast<float>(i) * width);
        scrollItemList->push_back(&rect);
        ++i;
    }
    // Pages of width 0 would put every page at one place and divide by 0.
    if (i == 0 || *referenceWidth <= 0) {
        clear();
        return;
    }
    pageWidth = *referenceWidth;
    SetScrollPosition(0);
}

void UIPageScrollRect::SetScrollItemList(const std::vector<engine::RectTransform*>& items,
                                         float width, int defaultViewPageIndex) {
    engine::RectTransform* content = Content();
    if (items.empty() || !content) {
        return;
    }
    // Written as a negation so that NaN is refused as well.
    if (!(width > 0)) {
        engine::Log::Error("page width must be positive: " + std::to_string(width));
        return;
    }
    pageWidth = width;
    scrollItemList.emplace();
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->Owner().SetParent(&content->Owner(), false);
        place(*items[i], static_cast<float>(i) * pageWidth);
        scrollItemList->push_back(items[i]);
    }
    targetSnapPosition = scrollValue();
    SetScrollPosition(defaultViewPageIndex);
}

void UIPageScrollRect::SetScrollPosition(int pageNum) {
    SetTargetScrollPageNum(pageNum);
    // Content and target get the same x, which leaves OnUpdate no distance to ease.
    targetSnapPosition = -pageWidth * static_cast<float>(targetScrollPageNum);
    setScrollValue(targetSnapPosition);
    targetPageScrollDirection = ScrollDirection::Right;
    // Forced, because the pages may have been replaced while the leftmost slot stayed the same.
    updateLoop(true);
}

void UIPageScrollRect::SlidePage(int direction) {
    // Counted from the target and not from the visible page, so two quick calls with 1 move two
    // pages on.
    SetTargetScrollPageNum(targetScrollPageNum + direction);
    targetSnapPosition = -pageWidth * static_cast<float>(targetScrollPageNum);
    isChangePageByDrag = true;
    targetPageScrollDirection = direction < 0 ? ScrollDirection::Left : ScrollDirection::Right;
}

int UIPageScrollRect::PageCount() const {
    return isActive() ? static_cast<int>(scrollItemList->size()) : 0;
}

int UIPageScrollRect::CurrentPageNum() const {
    const int count = PageCount();
    if (count == 0 || pageWidth <= 0) {
        return 0;
    }
    const float q = scrollValue() / pageWidth;
    // Rounds towards the page being approached. At x = -700 with width 600 the quotient is about
    // -1.17: moving right gives page 2, moving left gives page 1.
    int p = targetPageScrollDirection == ScrollDirection::Right ? -static_cast<int>(std::floor(q))
                                                                : -static_cast<int>(std::ceil(q));
    // Loop positions before the first page wrap round. With 3 pages, -1 becomes 3 * 1 - 1 = 2, and
    // -3 becomes 3 * 2 - 3 = 3, which the final remainder turns into 0.
    if (p < 0) {
        const int a = -p;
        p = count * (a / count + 1) - a;
    }
    return p % count;
}

void UIPageScrollRect::SetTargetScrollPageNum(int value) {
    // In loop mode the number may leave the page range, since the slots run on without end: with 3
    // pages, target 3 is the first page again, one turn further.
    targetScrollPageNum = pagerMovementType == PagerMovementType::Nomal ? clampPage(value) : value;
}

void UIPageScrollRect::AddScrollItem(engine::RectTransform* item) {
    AddScrollItemList({item});
}

// Entries must not be null. Each new page goes one width to the right of the last one in the list,
// which in loop mode is the rightmost page as now laid out.
void UIPageScrollRect::AddScrollItemList(const std::vector<engine::RectTransform*>& items) {
    engine::RectTransform* content = Content();
    if (!scrollItemList || !content) {
        return;
    }
    for (engine::RectTransform* item : items) {
        engine::RectTransform* last =
            scrollItemList->empty() ? nullptr : scrollItemList->back().Get();
        const float x = last ? last->AnchoredPosition().x + pageWidth : pageWidth;
        item->Owner().SetParent(&content->Owner(), false);
        place(*item, x);
        scrollItemList->push_back(item);
    }
    updateLoop(true);
}

void UIPageScrollRect::RemoveScrollItem(engine::RectTransform* item) {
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

// Detaches the pages and hands them to the caller, as the pager keeps no reference to them;
// entries that no longer resolve are left out.
std::vector<engine::RectTransform*> UIPageScrollRect::RemoveAllScrollItem() {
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

void UIPageScrollRect::OnBeginDrag(engine::PointerEvent& event) {
    engine::ScrollRect::OnBeginDrag(event);
    if (isActive()) {
        // Stops the easing in OnUpdate, which would otherwise pull against the finger.
        isDrag = true;
    }
}

void UIPageScrollRect::OnEndDrag(engine::PointerEvent& event) {
    engine::ScrollRect::OnEndDrag(event);
    if (!isActive()) {
        return;
    }
    isDrag = false;
    const float v = scrollValue();
    const float s = targetSnapPosition;
    const int page = newPageAfterDrag(v, s);
    if (page != targetScrollPageNum) {
        isChangePageByDrag = true;
        targetPageScrollDirection = v > s ? ScrollDirection::Left : ScrollDirection::Right;
        SetTargetScrollPageNum(page);
    }
    // Below the threshold the old snap position stays and OnUpdate carries the content back. With
    // width 600 and the default 0.1, that means a drag of less than 60 units.
    if (std::abs(v - s) >= pageWidth * switchedPageThreshold) {
        targetSnapPosition = -pageWidth * static_cast<float>(targetScrollPageNum);
    }
}

void UIPageScrollRect::OnUpdate() {
    if (!isActive()) {
        return;
    }
    if (!isDrag) {
        const float v = scrollValue();
        const float s = targetSnapPosition;
        // The share of the remaining distance covered in this frame, capped at 1 so that a long
        // frame cannot overshoot.
        const float t = std::min(smooth * static_cast<float>(engine::Time::DeltaTime()), 1.0f);
        const float lerped = v + (s - v) * t;
        if (std::abs(lerped - v) >= scrollMinSpeed) {
            setScrollValue(lerped);
        } else {
            // Easing slows down near the target, so a step that would be shorter than
            // scrollMinSpeed is replaced by one of exactly that length. With the defaults and
            // frames of 0.02 s, this takes over within 20 units of the target.
            const float next = s < v ? v - scrollMinSpeed : v + scrollMinSpeed;
            const bool arrived = std::abs(next - s) <= scrollMinSpeed;
            setScrollValue(arrived ? s : next);
            // At rest this point is reached again in each frame, so the flag limits the report to
            // one per change. It is cleared before the call, which lets the callback start another
            // slide.
            if (arrived && isChangePageByDrag) {
                isChangePageByDrag = false;
                if (onChangePageAction) {
                    onChangePageAction(CurrentPageNum(), targetPageScrollDirection);
                }
            }
        }
    }
    // Runs during a drag too, so that looped pages keep up with the finger.
    updateLoop(false);
}

void UIPageScrollRect::OnCloned(const engine::CloneMap& map) {
    engine::ScrollRect::OnCloned(map);
    if (scrollItemList) {
        for (auto& ref : *scrollItemList) {
            ref = map.Remap(ref);
        }
    }
}

bool UIPageScrollRect::isActive() const {
    return IsActiveAndEnabled() && scrollItemList.has_value() && Content();
}

float UIPageScrollRect::scrollValue() const {
    engine::RectTransform* content = Content();
    return content ? content->AnchoredPosition().x : 0;
}

void UIPageScrollRect::setScrollValue(float value) {
    if (engine::RectTransform* content = Content()) {
        content->SetAnchoredPosition({value, content->AnchoredPosition().y});
    }
}

// An inactive pager has a PageCount of 0, so the result is then 0 for any page.
int UIPageScrollRect::clampPage(int page) const {
    const int count = PageCount();
    return count == 0 ? 0 : std::clamp(page, 0, count - 1);
}

void UIPageScrollRect::place(engine::RectTransform& item, float x) {
    item.SetAnchoredPosition({x, 0});
}

// Leaves an empty list in place and a width of 0, which keeps updateLoop from dividing by it;
// SetScrollItemList supplies a width again.
void UIPageScrollRect::clear() {
    if (scrollItemList) {
        scrollItemList->clear();
    }
    pageWidth = 0;
    oldLeftScrollIndex = 0;
    SetTargetScrollPageNum(0);
    targetSnapPosition = 0;
    setScrollValue(0);
}

void UIPageScrollRect::updateLoop(bool force) {
    if (pagerMovementType != PagerMovementType::Loop || !scrollItemList || pageWidth <= 0) {
        return;
    }
    // The slot where the row has to begin: x = -1300 with width 600 gives 2, and x = 100 gives -1.
    const int left = static_cast<int>(std::floor(-scrollValue() / pageWidth));
    if (!force && (left == oldLeftScrollIndex || scrollItemList->empty())) {
        return;
    }
    auto& list = *scrollItemList;
    if (!list.empty()) {
        // A long jump rotates the row by whole turns, which change nothing.
        const int size = static_cast<int>(list.size());
        // The second remainder makes a step to the left positive: from slot 0 to -1 with 3 pages,
        // two moves from front to back give the order 2, 0, 1, so the last page lands in slot -1.
        const int forward = ((left - oldLeftScrollIndex) % size + size) % size;
        for (int i = 0; i < forward; ++i) {
            list.splice(list.end(), list, list.begin());
        }
    }
    int j = 0;
    for (const auto& ref : list) {
        if (engine::RectTransform* item = ref.Get()) {
            place(*item, static_cast<float>(left + j) * pageWidth);
        }
        ++j;
    }
    oldLeftScrollIndex = left;
}

// Picks the next page in the direction of the drag, however far it went. With width 600 and a
// start at x = -600, a release at -500 gives page 0, at -700 page 2 and at -1300 page 3. The
// result may lie outside the page range; SetTargetScrollPageNum deals with that.
int UIPageScrollRect::newPageAfterDrag(float v, float s) const {
    const float w = pageWidth;
    if (std::abs(v - s) < w * switchedPageThreshold) {
        return targetScrollPageNum;
    }
    if (v > s) {
        return -static_cast<int>(std::floor((v + w) / w));
    }
    return -static_cast<int>(std::ceil((v - w) / w));
}

}  // namespace Zavel::Common::UIComponents
