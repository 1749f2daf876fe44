#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"

// A scroll view whose scroll-bar handles fade in while dragged and out once the list has
// nearly come to rest; a handle shows only while the content exceeds the view on its axis.
class UIScrollRect : public engine::ScrollRect {
public:
    class UIScrollHandle {
    public:
        UIScrollHandle() = default;
        // Starts invisible.
        explicit UIScrollHandle(engine::Scrollbar* bar);
        // On unscaled time, so a paused game still fades its handles.
        void FadeIn(float fadeTime) const;
        void FadeOut(float fadeTime) const;
        void SetVisible(bool visible) const;

        engine::Color hideColor{0, 0, 0, 0};
        bool IsExists = false;
        engine::Ref<engine::Scrollbar> scrollbar;
        engine::Color originalColor;
        engine::Ref<engine::Image> image;
    };

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    const UIScrollHandle& HorizontalHandle() const { return horizontalHandle; }
    const UIScrollHandle& VerticalHandle() const { return verticalHandle; }

    // Editor values: seconds of a fade, and the speed below which a list counts as at rest.
    float fadeTime = 0.25f;
    float fadeSensitive = 10;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool isVScroll = false;
    bool isHScroll = false;
    bool isDrag = false;
    engine::Vec2 contentSize;
    UIScrollHandle horizontalHandle;
    UIScrollHandle verticalHandle;
};
