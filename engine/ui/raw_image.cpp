/*
 * Draws one quad over the object's local rectangle, pairing each corner with the same corner of
 * the texture rectangle; those coordinates are baked into the vertices, so changing them marks the
 * vertices dirty.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void RawImage::SetTexture(TexturePtr value) {
    texture = std::move(value);
}

void RawImage::SetUvRect(Rect value) {
    uvRect = value;
    SetVerticesDirty();
}

void RawImage::PopulateMesh(UiMesh& out) {
    Rect r = GetRectTransform().GetRect();
    const Rect& uv = uvRect;
    Color c = GetColor();
    AddQuad(out, {{{r.x, r.y, 0}, c, {uv.x, uv.y}},
                  {{r.x, r.YMax(), 0}, c, {uv.x, uv.YMax()}},
                  {{r.XMax(), r.YMax(), 0}, c, {uv.XMax(), uv.YMax()}},
                  {{r.XMax(), r.y, 0}, c, {uv.XMax(), uv.y}}});
}

}  // namespace engine
