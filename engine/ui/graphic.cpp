/*
 * Caches a graphic's mesh and runs its colour fades. Mesh() rebuilds when the dirty flag is set or
 * the rectangle differs from the one last built for, then lets the object's modifiers rewrite the
 * result. Fades change only the tint, which is not written into the vertices, so OnUpdate can move
 * it without a rebuild.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/component_cast.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
}  // namespace

// The tint, fade and mesh keep their defaults: a copy made in mid-fade starts with a white tint,
// no fade, and dirty.
Graphic::Graphic(const Graphic& other)
    : Component(other),
      color(other.color),
      raycastTarget(other.raycastTarget),
      material(other.material) {}

void Graphic::SetColor(Color value) {
    if (value == color) {
        return;
    }
    // The default quad stores the colour in its vertices, so a new one needs a rebuild.
    color = value;
    dirty = true;
}

void Graphic::SetMaterial(MaterialPtr value) {
    material = std::move(value);
}

RectTransform& Graphic::GetRectTransform() const {
    return RectTransform::Of(Owner());
}

const UiMesh& Graphic::Mesh() {
    Rect rect = GetRectTransform().GetRect();
    if (!dirty && rect == builtFor) {
        return mesh;
    }
    mesh.clear();
    PopulateMesh(mesh);
    for (std::size_t i = 0; i < Owner().ComponentCount(); ++i) {
        Component* c = Owner().ComponentAt(i);
        if (auto* modifier = ComponentAs<MeshModifier>(c); modifier && c->IsActiveAndEnabled()) {
            modifier->ModifyMesh(mesh);
        }
    }
    // Cleared last, so a dirty mark set by PopulateMesh or a modifier during the rebuild is lost.
    builtFor = rect;
    dirty = false;
    return mesh;
}

void Graphic::PopulateMesh(UiMesh& out) {
    Rect r = GetRectTransform().GetRect();
    AddQuad(out, {{{r.x, r.y, 0}, color, {0, 0}},
                  {{r.x, r.YMax(), 0}, color, {0, 1}},
                  {{r.XMax(), r.YMax(), 0}, color, {1, 1}},
                  {{r.XMax(), r.y, 0}, color, {1, 0}}});
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Without useAlpha the current alpha is held; an alpha fade stopped at 0.5 stays at 0.5.
    if (!useAlpha) {
        target.a = tint.a;
    }
    startFade(target, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color target = tint;
    target.a = alpha;
    startFade(target, duration, ignoreTimeScale);
}

void Graphic::startFade(Color target, float duration, bool ignoreTimeScale) {
    // Applying the target at once also keeps a zero duration out of the division in OnUpdate.
    if (duration <= 0) {
        tint = target;
        fade.running = false;
        return;
    }
    // Starting from the current tint lets a new fade replace a running one without a jump.
    fade = {tint, target, duration, 0, ignoreTimeScale, true};
}

void Graphic::OnUpdate() {
    if (!fade.running) {
        return;
    }
    fade.elapsed +=
        static_cast<float>(fade.ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    float t = std::min(1.0f, fade.elapsed / fade.duration);
    tint = Lerp(fade.from, fade.to, t);
    fade.running = t < 1;
}

}  // namespace engine
