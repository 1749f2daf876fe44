#pragma once

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_event.h"

namespace engine {

// Moves a content rectangle inside a viewport by dragging, per axis. Elastic movement lets
// the content be pulled past its ends with growing resistance and springs it back (the
// elasticity is the spring's time); clamped movement stops it at the ends. Released with
// inertia, the content glides on, its speed falling by the deceleration rate each second.
// The normalised position is 0–1 across the scrollable range (1 = top, 0 = left) and leaves
// that range while the content is pulled past an end. Steps run in the late update on
// unscaled time, after the frame's layouts.
class ScrollRect : public Component,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* rect) { content = rect; }
    // The scroll view's own rectangle when none is set.
    RectTransform& Viewport() const;
    void SetViewport(RectTransform* rect) { viewport = rect; }
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    Movement MovementType() const { return movement; }
    void SetMovementType(Movement value) { movement = value; }
    float Elasticity() const { return elasticity; }
    void SetElasticity(float value) { elasticity = value; }
    bool Inertia() const { return inertia; }
    void SetInertia(bool value) { inertia = value; }
    float DecelerationRate() const { return decelerationRate; }
    void SetDecelerationRate(float value) { decelerationRate = value; }
    float ScrollSensitivity() const { return scrollSensitivity; }
    void SetScrollSensitivity(float value) { scrollSensitivity = value; }
    Scrollbar* HorizontalScrollbar() const { return horizontalBar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* VerticalScrollbar() const { return verticalBar.Get(); }
    void SetVerticalScrollbar(Scrollbar* bar);

    // Content units per second.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value) { velocity = value; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    // Raised with the normalised position whenever the content or the view moves or resizes.
    UiEvent<Vec2>& OnValueChanged() { return onValueChanged; }

    void OnPotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnCloned(const CloneMap& map) override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };
    bool active() const { return IsActiveAndEnabled() && content.Get() != nullptr; }
    Bounds viewBounds() const;
    // The content's box in the viewport's space; a content smaller than the view counts as
    // the view's size, grown away from its pivot, so that it rests at its pivot's side.
    Bounds contentBounds() const;
    // What must be added to the content's position, moved by `delta`, to bring it back
    // inside the view.
    Vec2 offsetFor(Vec2 delta) const;
    void setContentPosition(Vec2 position);
    float normalizedOn(Axis axis) const;
    void setNormalizedOn(Axis axis, float value);
    bool cursorInViewport(const PointerEvent& event, Vec2& local) const;
    void updateScrollbars(Vec2 offset);
    void listenToBars();
    void stopListeningToBars();

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Ref<Scrollbar> horizontalBar;
    Ref<Scrollbar> verticalBar;
    int horizontalListener = 0;
    int verticalListener = 0;
    UiEvent<Vec2> onValueChanged;

    Vec2 velocity;
    bool dragging = false;
    Vec2 pointerStart;
    Vec2 contentStart;
    bool havePrevious = false;
    Vec2 previousPosition;
    Bounds previousContent;
    Bounds previousView;
};

}  // namespace engine
