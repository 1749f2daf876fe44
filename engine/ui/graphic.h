#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/tree_revision.h"
#include "engine/render/texture.h"
#include "engine/ui/material.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class RectTransform;

// Base of everything a canvas draws: a colour, a material, a texture and a mesh built over the
// object's rectangle. The mesh is rebuilt only when marked dirty or when the rectangle
// changes; every enabled mesh modifier on the object (shadow, outline, a widget's own
// rewrite) then runs over it in component order.
class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic& other);

    Color GetColor() const { return color; }
    void SetColor(Color value);
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    // Null draws with the default material.
    const MaterialPtr& GetMaterial() const { return material; }
    void SetMaterial(MaterialPtr value);
    virtual TexturePtr MainTexture() const { return nullptr; }

    RectTransform& GetRectTransform() const;

    // The multiplier that fades apply on top of the colour (used by control transitions and
    // handle fades, so that code setting the colour itself is not overridden).
    Color FadeTint() const { return tint; }
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Also a layout change: what a graphic offers to the layout follows its content.
    void SetVerticesDirty() {
        dirty = true;
        TreeRevision::Bump();
    }
    // The mesh in local coordinates, rebuilt when needed.
    const UiMesh& Mesh();

protected:
    // Writes the graphic's own triangles; the default is one quad over the rectangle.
    virtual void PopulateMesh(UiMesh& mesh);
    void OnUpdate() override;

private:
    struct Fade {
        Color from;
        Color to;
        float duration = 0;
        float elapsed = 0;
        bool ignoreTimeScale = false;
        bool running = false;
    };
    void startFade(Color target, float duration, bool ignoreTimeScale);

    Color color = Color::White();
    bool raycastTarget = true;
    MaterialPtr material;
    Color tint = Color::White();
    Fade fade;
    UiMesh mesh;
    Rect builtFor;
    bool dirty = true;
};

}  // namespace engine
