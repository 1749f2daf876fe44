/*
 * Walks a canvas's part of the scene tree depth first and reports its enabled graphics with the
 * matrix, alpha, clip and raycast flag that apply to them. WalkCanvas first gathers what the
 * ancestors of the canvas contribute, then starts a recursion that passes this state down by
 * value, so what one child changes never reaches its siblings. Only the depth counter is shared by
 * the whole walk. Clips are kept in screen pixels, which lets rectangles from differently placed
 * masks intersect and be tested against a point.
 */
#include "engine/ui/canvas_walk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/component_cast.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

struct State {
    float alpha;
    bool blocksRaycasts;
    std::optional<Rect> clip;
};

struct Walk {
    const Canvas& canvas;
    FunctionRef<void(const CanvasVisit&)> visit;
    std::optional<Vec2> point;
    // Counts reported graphics, hidden ones included. Subtrees skipped for a point use up no
    // numbers, so depths compare only within one walk.
    int depth = 0;

    // The clip rectangle a mask on `node` adds, if it carries one.
    std::optional<Rect> maskRect(const SceneObject& node, const Mat4& toWorld) const {
        auto* rect = FindComponent<RectTransform>(node);
        if (!rect) {
            return std::nullopt;
        }
        // A Mask clips only if its object also has a Graphic, enabled or not; a RectMask needs
        // none.
        bool masks = false;
        if (auto* mask = FindComponent<Mask>(node); mask && mask->IsActiveAndEnabled()) {
            masks = FindComponent<Graphic>(node) != nullptr;
        }
        if (auto* rectMask = FindComponent<RectMask>(node);
            rectMask && rectMask->IsActiveAndEnabled()) {
            masks = true;
        }
        if (!masks) {
            return std::nullopt;
        }
        return ScreenBounds(canvas, rect->GetRect(), toWorld);
    }

    void node(SceneObject& node, const Mat4& parentToWorld, State state, bool start) {
        if (!node.ActiveInHierarchy()) {
            return;
        }
        // The starting canvas is exempt: one that overrides sorting would otherwise skip itself
        // and draw nothing.
        if (!start) {
            auto* nested = FindComponent<Canvas>(node);
            if (nested && nested->IsActiveAndEnabled() && nested->OverrideSorting()) {
                return;
            }
        }
        const Transform& t = node.GetTransform();
        Mat4 toWorld =
            parentToWorld * Mat4::Trs(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
        for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
            CanvasGroup* g = ComponentAs<CanvasGroup>(node.ComponentAt(i));
            if (!g || !g->IsActiveAndEnabled()) {
                continue;
            }
            // Replaces what was inherited instead of multiplying: with 0.5 from above and an alpha
            // of 0.4, the result is 0.4, not 0.2.
            if (g->IgnoreParentGroups()) {
                state.alpha = g->Alpha();
                state.blocksRaycasts = g->BlocksRaycasts();
            } else {
                state.alpha *= g->Alpha();
                state.blocksRaycasts = state.blocksRaycasts && g->BlocksRaycasts();
            }
        }
        auto* mask = FindComponent<Mask>(node);
        bool hidden = mask && mask->IsActiveAndEnabled() && !mask->ShowMaskGraphic();
        for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
            auto* graphic = ComponentAs<Graphic>(node.ComponentAt(i));
            if (graphic && graphic->IsActiveAndEnabled()) {
                // The visit refers to this call's matrix and clip, so a visitor that keeps them
                // must copy them.
                visit({*graphic, toWorld, state.alpha, state.clip, state.blocksRaycasts, !hidden,
                       depth++});
            }
        }
        // Comes after the node's own graphics: a mask clips its children, not itself.
        if (std::optional<Rect> r = maskRect(node, toWorld)) {
            state.clip = state.clip ? state.clip->Intersect(*r) : *r;
            // Clips only shrink on the way down, so nothing below can contain the point either.
            if (point && !state.clip->Contains(*point)) {
                return;
            }
        }
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            this->node(*node.Child(i), toWorld, state, false);
        }
    }
};

}  // namespace

Rect ScreenBounds(const Canvas& canvas, const Rect& local, const Mat4& toWorld) {
    // The inverted start makes the first corner set all four limits. All corners are needed
    // because of rotation: a 100 by 100 square turned by 45 degrees on screen has bounds of about
    // 141 by 141.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (Vec3 corner : {Vec3{local.x, local.y, 0}, Vec3{local.x, local.YMax(), 0},
                        Vec3{local.XMax(), local.YMax(), 0}, Vec3{local.XMax(), local.y, 0}}) {
        Vec2 p = canvas.WorldToScreen(toWorld.TransformPoint(corner));
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void WalkCanvas(const Canvas& canvas, FunctionRef<void(const CanvasVisit&)> visit,
                std::optional<Vec2> point) {
    SceneObject& root = canvas.Owner();
    SceneObject* parent = root.Parent();
    State state{1, true, std::nullopt};
    Mat4 parentToWorld;
    if (parent) {
        state.alpha = CanvasGroup::AlphaOf(*parent);
        state.blocksRaycasts = CanvasGroup::AllowsRaycasts(*parent);
        parentToWorld = parent->GetTransform().LocalToWorld();
        // A nested canvas stays inside the masks of the canvas around it.
        Walk outer{canvas, visit, std::nullopt};
        for (SceneObject* o = parent; o; o = o->Parent()) {
            if (std::optional<Rect> r = outer.maskRect(*o, o->GetTransform().LocalToWorld())) {
                state.clip = state.clip ? state.clip->Intersect(*r) : *r;
            }
        }
        // These masks also cover the root's own graphics, so the whole walk can end here.
        if (point && state.clip && !state.clip->Contains(*point)) {
            return;
        }
    }
    Walk walk{canvas, visit, point};
    walk.node(root, parentToWorld, state, true);
}

}  // namespace engine
