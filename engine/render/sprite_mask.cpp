/*
 * Keeps a list of the enabled masks and turns those a renderer meets into a DrawMask of
 * screen-space triangles. Gather picks the masks by range, then reuses the entry made earlier in
 * the same draw list or fills a new one through AddPart. NewDrawList has to run between lists,
 * since entries hold positions already projected to the screen.
 */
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

// Holds bare pointers in enabling order; OnDisable takes them out again. Unlike the gathered
// masks, this list is shared by all threads.
std::vector<SpriteMask*>& EnabledMasks() {
    static std::vector<SpriteMask*> masks;
    return masks;
}

// The masks of one draw list, kept so that the renderers that meet the same masks share one
// instead of each making its own every frame. Per thread, as each thread builds its own lists.
struct GatheredMask {
    // Used only to compare addresses, never followed.
    const Camera* camera = nullptr;
    bool visibleInside = true;
    std::vector<const SpriteMask*> masks;
    std::shared_ptr<DrawMask> mask;  // made again in place once no draw list holds it
};
struct GatheredMasks {
    std::vector<GatheredMask> entries;
    std::size_t used = 0;  // entries past it are room kept from earlier lists
    // Scratch list for Gather, kept here so its storage is reused from call to call.
    std::vector<const SpriteMask*> meeting;
};
GatheredMasks& Gathered() {
    thread_local GatheredMasks gathered;
    return gathered;
}

// Appends the mask sprite's quad as two triangles in screen space. The sprite must not be null,
// which Gather checks before it lists a mask.
void AddPart(DrawMask& mask, const SpriteMask& m, const Camera& camera) {
    const Sprite& s = *m.GetSprite();
    float w = s.rect.width / s.pixelsPerUnit, h = s.rect.height / s.pixelsPerUnit;
    float x0 = -s.pivot.x * w, y0 = -s.pivot.y * h;
    const Vec3 corners[4] = {{x0, y0, 0}, {x0 + w, y0, 0}, {x0 + w, y0 + h, 0}, {x0, y0 + h, 0}};
    // A missing or empty texture keeps the full 0 to 1 range, which avoids dividing by zero.
    // Otherwise a rect at x 16, width 32 in a texture 64 wide gives u from 0.25 to 0.75.
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (const Texture* t = s.texture.get(); t && t->Width() > 0 && t->Height() > 0) {
        u0 = s.rect.x / t->Width(), u1 = s.rect.XMax() / t->Width();
        v0 = s.rect.y / t->Height(), v1 = s.rect.YMax() / t->Height();
    }
    const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    Mat4 toWorld = m.Owner().GetTransform().LocalToWorld();
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        Vec3 p = camera.WorldToScreenPoint(toWorld.TransformPoint(corners[i]));
        quad[i] = {{p.x, p.y}, uvs[i], Color::White()};
    }
    mask.parts.push_back(
        {s.texture, {quad[3], quad[2], quad[1], quad[1], quad[0], quad[3]}, m.AlphaCutoff()});
}

}  // namespace

void SpriteMask::OnEnable() {
    EnabledMasks().push_back(this);
}

void SpriteMask::OnDisable() {
    auto& masks = EnabledMasks();
    // Keeps the order of the rest, which Gather relies on when it compares lists of masks.
    masks.erase(std::remove(masks.begin(), masks.end(), this), masks.end());
}

void SpriteMask::SetFrontSortingLayerId(int id) {
    frontLayerId = SortingLayers::ById(id).id;
}

void SpriteMask::SetBackSortingLayerId(int id) {
    backLayerId = SortingLayers::ById(id).id;
}

// Pairs compare by layer position first, then order; the back bound is excluded and the front
// included. With back (4, 0) and front (5, 0), a key at (4, 0) is left out, while (4, 1) and (5,
// 0) are masked and (5, 1) is not.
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
    const bool visibleInside = interaction == SpriteMaskInteraction::VisibleInsideMask;
    GatheredMasks& gathered = Gathered();
    gathered.meeting.clear();
    for (const SpriteMask* m : EnabledMasks()) {
        if (m->sprite && m->Masks(key)) {
            gathered.meeting.push_back(m);
        }
    }
    const auto first = gathered.entries.begin();
    const auto end = first + static_cast<std::ptrdiff_t>(gathered.used);
    // Only the first `used` entries are searched; later ones belong to earlier lists and may hold
    // old positions.
    const auto found = std::find_if(first, end, [&](const GatheredMask& e) {
        return e.camera == &camera && e.visibleInside == visibleInside &&
               e.masks == gathered.meeting;
    });
    if (found != end) {
        return found->mask;
    }
    if (gathered.used == gathered.entries.size()) {
        gathered.entries.emplace_back();
    }
    GatheredMask& entry = gathered.entries[gathered.used++];
    // A count above one means a draw list still holds this mask, so refilling it would change what
    // that list draws. A new one is made instead.
    if (!entry.mask || entry.mask.use_count() > 1) {
        entry.mask = std::make_shared<DrawMask>();
    }
    entry.camera = &camera;
    entry.visibleInside = visibleInside;
    entry.masks.assign(gathered.meeting.begin(), gathered.meeting.end());
    entry.mask->visibleInside = visibleInside;
    entry.mask->parts.clear();
    for (const SpriteMask* m : gathered.meeting) {
        AddPart(*entry.mask, *m, camera);
    }
    // When no mask meets the key this is a mask without parts, not null, so visibleInside still
    // reaches the drawing side.
    return entry.mask;
}

void SpriteMask::NewDrawList() {
    GatheredMasks& gathered = Gathered();
    for (std::size_t i = 0; i < gathered.used; ++i) {
        // Their textures go once no draw list holds the mask.
        if (gathered.entries[i].mask.use_count() == 1) {
            gathered.entries[i].mask->parts.clear();
        }
    }
    // Entries stay in the vector, so the next list can reuse their storage.
    gathered.used = 0;
}

}  // namespace engine
