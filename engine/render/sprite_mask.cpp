#include "engine/render/sprite_mask.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting_layers.h"

namespace engine {
namespace {

std::vector<SpriteMask*>& EnabledMasks() {
    static std::vector<SpriteMask*> masks;
    return masks;
}

}  // namespace

void SpriteMask::OnEnable() {
    EnabledMasks().push_back(this);
}

void SpriteMask::OnDisable() {
    auto& masks = EnabledMasks();
    masks.erase(std::remove(masks.begin(), masks.end(), this), masks.end());
}

void SpriteMask::SetFrontSortingLayerId(int id) {
    frontLayerId = SortingLayers::ById(id).id;
}

void SpriteMask::SetBackSortingLayerId(int id) {
    backLayerId = SortingLayers::ById(id).id;
}

bool SpriteMask::Masks(const RenderKey& key) const {
    if (!customRange) {
        return true;
    }
    std::pair value{key.sortingLayerPosition, key.sortingOrder};
    std::pair back{SortingLayers::ById(backLayerId).position, backOrder};
    std::pair front{SortingLayers::ById(frontLayerId).position, frontOrder};
    return back < value && value <= front;
}

std::shared_ptr<const DrawMask> SpriteMask::Gather(const RenderKey& key, const Camera& camera,
                                                   SpriteMaskInteraction interaction) {
    if (interaction == SpriteMaskInteraction::None) {
        return nullptr;
    }
    auto mask = std::make_shared<DrawMask>();
    mask->visibleInside = interaction == SpriteMaskInteraction::VisibleInsideMask;
    for (const SpriteMask* m : EnabledMasks()) {
        if (!m->sprite || !m->Masks(key)) {
            continue;
        }
        const Sprite& s = *m->sprite;
        float w = s.rect.width / s.pixelsPerUnit, h = s.rect.height / s.pixelsPerUnit;
        float x0 = -s.pivot.x * w, y0 = -s.pivot.y * h;
        const Vec3 corners[4] = {
            {x0, y0, 0}, {x0 + w, y0, 0}, {x0 + w, y0 + h, 0}, {x0, y0 + h, 0}};
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        if (const Texture* t = s.texture.get(); t && t->Width() > 0 && t->Height() > 0) {
            u0 = s.rect.x / t->Width(), u1 = s.rect.XMax() / t->Width();
            v0 = s.rect.y / t->Height(), v1 = s.rect.YMax() / t->Height();
        }
        const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        Mat4 toWorld = m->Owner().GetTransform().LocalToWorld();
        Vertex quad[4];
        for (int i = 0; i < 4; ++i) {
            Vec3 p = camera.WorldToScreenPoint(toWorld.TransformPoint(corners[i]));
            quad[i] = {{p.x, p.y}, uvs[i], Color::White()};
        }
        mask->parts.push_back(
            {s.texture, {quad[3], quad[2], quad[1], quad[1], quad[0], quad[3]}, m->alphaCutoff});
    }
    return mask;
}

}  // namespace engine
