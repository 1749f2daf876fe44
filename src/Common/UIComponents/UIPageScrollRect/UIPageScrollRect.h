#pragma once

#include <functional>
#include <list>
#include <optional>
#include <vector>

#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace Zavel::Common::UIComponents {

// A horizontal pager: snaps its content to whole pages after a drag or on request, reports
// a completed change, and in loop mode repeats its pages endlessly by moving page objects
// from one end of the row to the other.
class UIPageScrollRect : public engine::ScrollRect {
public:
    enum class ScrollDirection { Right = 1, Left = -1 };
    enum class PagerMovementType { Nomal = 0, Loop = 1 };
    using ChangePageAction = std::function<void(int page, ScrollDirection direction)>;

    // Page k shows at content x = PageCoefficient × k × pageWidth.
    static constexpr int PageCoefficient = -1;

    // Ignored for an empty list, a missing content or a page width that is not positive.
    void SetScrollItemList(const std::vector<engine::RectTransform*>& items, float pageWidth,
                           int defaultViewPageIndex);
    // Jumps without animation and without a report.
    void SetScrollPosition(int pageNum);
    void SlidePage(int direction);

    // In 0 to count − 1; 0 without pages.
    int CurrentPageNum() const;
    int TargetScrollPageNum() const { return targetScrollPageNum; }
    void SetTargetScrollPageNum(int value);
    const ChangePageAction& OnChangePageAction() const { return onChangePageAction; }
    void SetOnChangePageAction(ChangePageAction action) { onChangePageAction = std::move(action); }

    void AddScrollItem(engine::RectTransform* item);
    void AddScrollItemList(const std::vector<engine::RectTransform*>& items);
    void RemoveScrollItem(engine::RectTransform* item);
    std::vector<engine::RectTransform*> RemoveAllScrollItem();

    int PageCount() const;
    float PageWidth() const { return pageWidth; }

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    // Editor values.
    PagerMovementType pagerMovementType = PagerMovementType::Nomal;
    float smooth = 5;
    float scrollMinSpeed = 2;
    float switchedPageThreshold = 0.1f;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool isActive() const;
    float scrollValue() const;
    void setScrollValue(float value);
    int clampPage(int page) const;
    void place(engine::RectTransform& item, float x);
    void clear();
    void updateLoop(bool force);
    int newPageAfterDrag(float v, float s) const;

    float pageWidth = 0;
    std::optional<std::list<engine::Ref<engine::RectTransform>>> scrollItemList;
    ChangePageAction onChangePageAction;
    bool isDrag = false;
    bool isChangePageByDrag = false;
    int oldLeftScrollIndex = 0;
    int targetScrollPageNum = 0;
    ScrollDirection targetPageScrollDirection = ScrollDirection::Right;
    float targetSnapPosition = 0;
};

}  // namespace Zavel::Common::UIComponents
