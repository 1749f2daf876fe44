/*
 * Scrolls a content rectangle inside a viewport by writing its anchored position. Drags, the
 * wheel, the scrollbars and the normalized setters move it directly; OnLateUpdate() adds spring
 * and inertia, measures the drag's speed, and compares the result with the last snapshot to
 * refresh the bars and announce a change. Bounds are compared in the viewport's local space, and
 * offsetFor() is the shared measure of how far the content has left its limits.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/pointer_event.h"

namespace engine {
namespace {
// How near its bound a slow spring must come before it snaps there.
constexpr float kSettled = 0.01f;
constexpr float kRounding = 1e-3f;

float& On(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far the content follows a pull past its end: less and less the farther it goes, never
// more than the view's size.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    // A pull of 100 past the end of a view 200 long gives (1 - 1 / 1.275) * 200, so the content
    // follows by about 43.
    float magnitude = (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize;
    return std::copysign(magnitude, overStretch);
}

// A critically damped spring from `current` towards `target`, reaching it in about
// `smoothTime` seconds; `speed` carries the spring's velocity from frame to frame.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps the division below finite; a smooth time of zero then acts as an almost
    // instant spring.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // The polynomial approximates e to the power x, so the decay stays between 0 and 1 even for a
    // long frame.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}
}  // namespace

// Copies settings and references only. Drag state, velocity, the snapshot and the listener handles
// start fresh, as they describe what the source is doing and its own hooks on the bars. The
// references still name the source's objects until OnCloned() remaps them.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movement(other.movement),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity),
      horizontalBar(other.horizontalBar),
      verticalBar(other.verticalBar) {}

void ScrollRect::OnCloned(const CloneMap& map) {
    content = map.Remap(content);
    viewport = map.Remap(viewport);
    horizontalBar = map.Remap(horizontalBar);
    verticalBar = map.Remap(verticalBar);
}

RectTransform& ScrollRect::Viewport() const {
    RectTransform* v = viewport.Get();
    return v ? *v : RectTransform::Of(Owner());
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    // Has to come before the assignment, while the old bar can still be reached to drop its
    // listener. Both bars are unhooked because listenToBars() hooks both again; while disabled,
    // that is left to OnEnable().
    stopListeningToBars();
    horizontalBar = bar;
    if (IsActiveAndEnabled()) {
        listenToBars();
    }
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    stopListeningToBars();
    verticalBar = bar;
    if (IsActiveAndEnabled()) {
        listenToBars();
    }
}

// The listeners capture `this`, so each call needs a matching stopListeningToBars() before the
// next call or before the object goes away.
void ScrollRect::listenToBars() {
    if (Scrollbar* bar = horizontalBar.Get()) {
        horizontalListener = bar->OnValueChanged().AddListener(
            [this](float v) { SetHorizontalNormalizedPosition(v); });
    }
    if (Scrollbar* bar = verticalBar.Get()) {
        verticalListener = bar->OnValueChanged().AddListener(
            [this](float v) { SetVerticalNormalizedPosition(v); });
    }
}

void ScrollRect::stopListeningToBars() {
    if (Scrollbar* bar = horizontalBar.Get()) {
        bar->OnValueChanged().RemoveListener(horizontalListener);
    }
    if (Scrollbar* bar = verticalBar.Get()) {
        bar->OnValueChanged().RemoveListener(verticalListener);
    }
}

void ScrollRect::OnEnable() {
    listenToBars();
    // Makes the next late update take a new snapshot and set the bars without announcing a change.
    havePrevious = false;
}

void ScrollRect::OnDisable() {
    stopListeningToBars();
    dragging = false;
    // Otherwise the content would go on coasting when enabled again.
    velocity = {};
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
    Rect r = Viewport().GetRect();
    return {{r.x, r.y}, {r.XMax(), r.YMax()}};
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
    RectTransform* c = content.Get();
    if (!c) {
        return {};
    }
    // The enclosing box of all four corners is taken in the viewport's space, so content that is
    // scaled or rotated against the view is still measured in the view's units.
    Mat4 toView = Viewport().Owner().GetTransform().WorldToLocal();
    Bounds b{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (Vec3 corner : c->WorldCorners()) {
        Vec3 p = toView.TransformPoint(corner);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    Bounds view = viewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = At(view.Size(), axis) - At(b.Size(), axis);
        // Content smaller than the view is padded to the view's size, split by its pivot. Height
        // 60 in a view of 100 with pivot 1 extends the lower side by 40 and leaves the top alone,
        // so such content rests against the top.
        if (excess > 0) {
            float pivot = At(c->Pivot(), axis);
            On(b.min, axis) -= excess * pivot;
            On(b.max, axis) += excess * (1 - pivot);
        }
    }
    return b;
}

// The correction that brings the content back to its limits after a move by `delta`; zero while it
// covers the view. With the view at 0 to 100 and content at 0 to 300, a delta of 20 leaves a gap
// on the left and gives -20.
Vec2 ScrollRect::offsetFor(Vec2 delta) const {
    Vec2 offset;
    if (movement == Movement::Unrestricted) {
        return offset;
    }
    Bounds view = viewBounds();
    Bounds b = contentBounds();
    if (horizontal) {
        float min = b.min.x + delta.x, max = b.max.x + delta.x;
        if (min > view.min.x) {
            offset.x = view.min.x - min;
        } else if (max < view.max.x) {
            offset.x = view.max.x - max;
        }
    }
    if (vertical) {
        float min = b.min.y + delta.y, max = b.max.y + delta.y;
        if (max < view.max.y) {
            offset.y = view.max.y - max;
        } else if (min > view.min.y) {
            offset.y = view.min.y - min;
        }
    }
    return offset;
}

void ScrollRect::setContentPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) {
        return;
    }
    Vec2 current = c->AnchoredPosition();
    // An axis that does not scroll keeps its present value, so callers may pass movement on both
    // axes.
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    if (position != current) {
        c->SetAnchoredPosition(position);
    }
}

bool ScrollRect::cursorInViewport(const PointerEvent& event, Vec2& local) const {
    return Viewport().ScreenPointToLocalPoint(event.position, event.PressCamera(), local);
}

void ScrollRect::OnPotentialDrag(PointerEvent& event) {
    if (event.button == PointerButton::Primary) {
        // Stops content that is still coasting or springing before a drag begins.
        velocity = {};
    }
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    if (event.button != PointerButton::Primary || !active()) {
        return;
    }
    Vec2 local;
    if (!cursorInViewport(event, local)) {
        return;
    }
    // Both starting points are kept because OnDrag() places the content from them and not from the
    // previous frame.
    pointerStart = local;
    contentStart = content->AnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEvent& event) {
    if (!dragging || event.button != PointerButton::Primary || !active()) {
        return;
    }
    Vec2 local;
    if (!cursorInViewport(event, local)) {
        return;
    }
    // Measuring from the drag's start keeps the clamping or rubber banding of one frame from
    // adding up over the next ones.
    Vec2 position = contentStart + (local - pointerStart);
    Vec2 offset = offsetFor(position - content->AnchoredPosition());
    position = position + offset;
    // The position now lies on the bound, and elastic movement gives back part of the pull. An
    // offset of -100 in a view 200 wide yields about -43, so the content ends 43 past the bound;
    // clamped movement stays on it.
    if (movement == Movement::Elastic) {
        Bounds view = viewBounds();
        if (offset.x != 0) {
            position.x -= RubberDelta(offset.x, view.Size().x);
        }
        if (offset.y != 0) {
            position.y -= RubberDelta(offset.y, view.Size().y);
        }
    }
    setContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEvent& event) {
    if (event.button == PointerButton::Primary) {
        dragging = false;
    }
}

void ScrollRect::OnScroll(PointerEvent& event) {
    if (!active()) {
        return;
    }
    Vec2 delta = event.scrollDelta * scrollSensitivity;
    // A view that scrolls one way takes the wheel's larger axis as its own.
    if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) {
        delta.y = delta.x;
    }
    if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) {
        delta.x = delta.y;
    }
    Vec2 position = content->AnchoredPosition() + delta;
    // Elastic movement may pass the bound here; the spring in OnLateUpdate() brings it back.
    if (movement == Movement::Clamped) {
        position = position + offsetFor(position - content->AnchoredPosition());
    }
    setContentPosition(position);
}

void ScrollRect::OnLateUpdate() {
    RectTransform* c = content.Get();
    if (!c) {
        return;
    }
    float dt = static_cast<float>(Time::UnscaledDeltaTime());
    Vec2 offset = offsetFor({});
    // Bounds come through matrices: a content resting on its bound may be off by rounding.
    for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(At(offset, axis)) < kRounding) {
            On(offset, axis) = 0;
        }
    }
    // During a drag the pointer alone decides the position, so spring and inertia wait for its
    // end. Content at rest within its limits is skipped altogether.
    if (!dragging && dt > 0 && (offset != Vec2{} || velocity != Vec2{})) {
        Vec2 current = c->AnchoredPosition();
        Vec2 position = current;
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = On(velocity, axis);
            // Each axis chooses for itself: one can spring back from beyond its bound while the
            // other still coasts.
            if (movement == Movement::Elastic && At(offset, axis) != 0) {
                float bound = At(current, axis) + At(offset, axis);
                On(position, axis) = SmoothDamp(At(current, axis), bound, speed, elasticity, dt);
                // A spring this close and this slow has arrived: it settles on the bound
                // instead of creeping towards it for ever.
                if (std::fabs(At(position, axis) - bound) < kSettled && std::fabs(speed) < 1) {
                    On(position, axis) = bound;
                    speed = 0;
                }
            } else if (inertia) {
                // The rate is the share of speed left after one second, and the power makes it
                // independent of the frame rate: rate 0.25 turns 800 into 400 in half a second.
                // Decay alone would not reach zero, hence the cut-off below 1.
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < 1) {
                    speed = 0;
                }
                On(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movement == Movement::Clamped) {
            // The whole step is tested from `current`, since the content itself has not moved yet.
            position = position + offsetFor(position - current);
        }
        setContentPosition(position);
    }
    // Gathers the speed that inertia uses after release. It needs a previous position to compare
    // with and a nonzero `dt` to divide by.
    if (dragging && inertia && dt > 0 && havePrevious) {
        Vec2 measured = (c->AnchoredPosition() - previousPosition) * (1 / dt);
        // Blends towards the measured speed, so one uneven frame does not set the throw: at 0.02
        // seconds a fifth of the difference is taken. The cap stops frames longer than 0.1 seconds
        // from overshooting the measurement.
        float k = std::min(1.0f, dt * 10);
        velocity = velocity + (measured - velocity) * k;
    }
    // Read again because the content may have moved above; the comparison also catches moves made
    // by other code and changes of size.
    Bounds view = viewBounds();
    Bounds bounds = contentBounds();
    Vec2 position = c->AnchoredPosition();
    if (!havePrevious || view != previousView || bounds != previousContent ||
        position != previousPosition) {
        updateScrollbars(offsetFor({}));
        // The first snapshot after enabling has nothing to differ from, so it is not announced.
        bool announce = havePrevious;
        havePrevious = true;
        previousView = view;
        previousContent = bounds;
        previousPosition = position;
        // The snapshot is stored before the listeners run, so content moved by a listener counts
        // as a change in the next frame.
        if (announce) {
            onValueChanged.Invoke(NormalizedPosition());
        }
    }
}

void ScrollRect::updateScrollbars(Vec2 offset) {
    Bounds view = viewBounds();
    Bounds bounds = contentBounds();
    auto update = [&](Scrollbar* bar, int axis) {
        if (!bar) {
            return;
        }
        float contentSize = At(bounds.Size(), axis);
        // The handle shows the visible share and shrinks during an overpull: a view of 100 on
        // content of 400 gives 0.25, and 0.2 when pulled 20 past its end.
        bar->SetSize(
            contentSize > 0
                ? std::clamp((At(view.Size(), axis) - std::fabs(At(offset, axis))) / contentSize,
                             0.0f, 1.0f)
                : 1);
        // A notification would come back through the bar's listener and write the content's
        // position again.
        bar->SetValueWithoutNotify(normalizedOn(axis == 0 ? Axis::Horizontal : Axis::Vertical));
    };
    update(horizontalBar.Get(), 0);
    update(verticalBar.Get(), 1);
}

float ScrollRect::normalizedOn(Axis axis) const {
    int i = static_cast<int>(axis);
    Bounds view = viewBounds();
    Bounds b = contentBounds();
    float hidden = At(b.Size(), i) - At(view.Size(), i);
    if (hidden <= 0) {
        // Nothing to scroll: at rest the view shows the start (the top, or the left edge).
        float pulled = At(view.min, i) - At(b.min, i);
        if (std::fabs(pulled) < kRounding) {
            return axis == Axis::Vertical ? 1.0f : 0.0f;
        }
        return pulled > 0 ? 1.0f : 0.0f;
    }
    // Gives 0 when the lower or left edges meet and 1 when the upper or right ones do. With the
    // view at 0 to 100 and content at -150 to 250, 300 are hidden and the result is 150 / 300 =
    // 0.5. An overpull goes outside 0 to 1.
    return (At(view.min, i) - At(b.min, i)) / hidden;
}

void ScrollRect::setNormalizedOn(Axis axis, float value) {
    RectTransform* c = content.Get();
    if (!c) {
        return;
    }
    int i = static_cast<int>(axis);
    Bounds view = viewBounds();
    Bounds b = contentBounds();
    float hidden = At(b.Size(), i) - At(view.Size(), i);
    // Inverts normalizedOn(): value 0.5 with 300 hidden and the view starting at 0 puts the
    // content's lower edge at -150. The value is not clamped, so one outside 0 to 1 places the
    // content past its end.
    float wantedMin = At(view.min, i) - value * hidden;
    Vec2 position = c->AnchoredPosition();
    float moved = wantedMin - At(b.min, i);
    // Tiny differences are ignored, so setting the value already shown neither moves the content
    // nor stops its motion.
    if (std::fabs(moved) > 0.01f) {
        On(position, i) += moved;
        c->SetAnchoredPosition(position);
        // Leftover speed would carry the content away from the position just asked for.
        On(velocity, i) = 0;
    }
}

Vec2 ScrollRect::NormalizedPosition() const {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    setNormalizedOn(Axis::Horizontal, value.x);
    setNormalizedOn(Axis::Vertical, value.y);
}

float ScrollRect::HorizontalNormalizedPosition() const {
    return normalizedOn(Axis::Horizontal);
}
float ScrollRect::VerticalNormalizedPosition() const {
    return normalizedOn(Axis::Vertical);
}

// Also the target of the horizontal bar's listener, so moving the bar cancels inertia on this
// axis.
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    setNormalizedOn(Axis::Horizontal, value);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    setNormalizedOn(Axis::Vertical, value);
}

}  // namespace engine
