/*
 * Shows the scrollbar handles while the view is dragged or still gliding, and hides the handle of
 * an axis on which the content fits. OnBeginDrag fades both handles in and sets a flag per axis;
 * OnUpdate uses these flags to fade each one out again. Two separate means act on a handle's
 * image: its colour tells whether there is anything to scroll, its cross-faded alpha whether
 * scrolling is going on.
 */
#include "Common/UIComponents/UIScrollRect/UIScrollRect.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

// A null bar gives a handle without an image, on which the fades do nothing.
UIScrollRect::UIScrollHandle::UIScrollHandle(engine::Scrollbar* bar)
    : IsExists(bar != nullptr), scrollbar(bar) {
    if (!bar) {
        return;
    }
    originalColor = bar->Colors().normal;
    image = bar->Owner().GetComponentInChildren<engine::Image>(true);
    if (engine::Image* i = image.Get()) {
        i->SetColor(hideColor);
    }
}

void UIScrollRect::UIScrollHandle::FadeIn(float time) const {
    if (engine::Image* i = image.Get()) {
        i->CrossFadeAlpha(1, time, true);
    }
}

void UIScrollRect::UIScrollHandle::FadeOut(float time) const {
    if (engine::Image* i = image.Get()) {
        i->CrossFadeAlpha(0, time, true);
    }
}

void UIScrollRect::UIScrollHandle::SetVisible(bool visible) const {
    if (engine::Image* i = image.Get()) {
        i->SetColor(visible ? originalColor : hideColor);
    }
}

void UIScrollRect::OnCreate() {
    horizontalHandle = UIScrollHandle(HorizontalScrollbar());
    verticalHandle = UIScrollHandle(VerticalScrollbar());
}

void UIScrollRect::OnCloned(const engine::CloneMap& map) {
    engine::ScrollRect::OnCloned(map);
    // The handles hold references of their own, which the base class cannot remap.
    for (UIScrollHandle* handle : {&horizontalHandle, &verticalHandle}) {
        handle->scrollbar = map.Remap(handle->scrollbar);
        handle->image = map.Remap(handle->image);
    }
}

void UIScrollRect::OnBeginDrag(engine::PointerEvent& event) {
    engine::ScrollRect::OnBeginDrag(event);
    isDrag = true;
    isVScroll = true;
    isHScroll = true;
    horizontalHandle.FadeIn(fadeTime);
    verticalHandle.FadeIn(fadeTime);
}

void UIScrollRect::OnEndDrag(engine::PointerEvent& event) {
    engine::ScrollRect::OnEndDrag(event);
    isDrag = false;
}

void UIScrollRect::OnUpdate() {
    if (!isDrag) {
        // Looked at only after release, so a finger resting in mid-drag does not fade the handle.
        if (isHScroll && horizontalHandle.IsExists && std::fabs(Velocity().x) < fadeSensitive) {
            horizontalHandle.FadeOut(fadeTime);
            // Starts the fade once per drag and not in every frame.
            isHScroll = false;
        }
        if (isVScroll && verticalHandle.IsExists && std::fabs(Velocity().y) < fadeSensitive) {
            verticalHandle.FadeOut(fadeTime);
            isVScroll = false;
        }
    }
    engine::RectTransform* content = Content();
    if (!content) {
        return;
    }
    const engine::Rect contentRect = content->GetRect();
    const engine::Rect viewRect = Viewport().GetRect();
    const engine::Vec2 size{contentRect.width, contentRect.height};
    const engine::Vec2 view{viewRect.width, viewRect.height};
    constexpr float kSame = 1e-5f;
    // The colour is set only when the content's width has changed: 900 in a view of 600 shows the
    // handle, 400 hides it.
    if (horizontalHandle.IsExists && std::fabs(size.x - contentSize.x) > kSame) {
        horizontalHandle.SetVisible(size.x > view.x);
        contentSize.x = size.x;
    }
    if (verticalHandle.IsExists && std::fabs(size.y - contentSize.y) > kSame) {
        verticalHandle.SetVisible(size.y > view.y);
        contentSize.y = size.y;
    }
}
