/*
 * Works out the state shared by effect draw commands: sorting key, camera, tint, add colour and
 * mask. A subclass asks RenderCamera for its camera, then calls BeginCommand for a command to fill
 * with vertices. BeginCommand relies on SortKey, which in turn uses RenderCamera and the nearest
 * enabled sorting group.
 */
#include "engine/effects/effect_renderer.h"

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_mask.h"

namespace engine {
namespace {

// The search starts at the object itself and climbs through its parents; a disabled group is
// passed over, so one further up can apply.
const SortingGroup* NearestGroup(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (const auto* group = o->GetComponent<SortingGroup>();
            group && group->IsActiveAndEnabled()) {
            return group;
        }
    }
    return nullptr;
}

}  // namespace

void EffectRenderer::SetSortingLayerId(int id) {
    sortingLayerId = SortingLayers::ById(id).id;
}

std::string_view EffectRenderer::SortingLayerName() const {
    return SortingLayers::ById(sortingLayerId).name;
}

void EffectRenderer::SetSortingLayerName(std::string_view name) {
    sortingLayerId = SortingLayers::ByName(name).id;
}

// The main camera wins if it sees the layer; otherwise it is the first enabled camera that does,
// or null when none does.
Camera* EffectRenderer::RenderCamera() const {
    int layer = Owner().Layer();
    Camera* main = Camera::Main();
    if (main && main->SeesLayer(layer)) {
        return main;
    }
    for (Camera* camera : Camera::Enabled()) {
        if (camera->SeesLayer(layer)) {
            return camera;
        }
    }
    return nullptr;
}

RenderKey EffectRenderer::SortKey() const {
    RenderKey key;
    Camera* camera = RenderCamera();
    auto distanceOf = [&](const SceneObject& o) {
        // Distance is the depth along the camera's view, not the straight-line distance, and 0
        // without a camera.
        return camera ? camera->WorldToCameraPoint(o.GetTransform().Position()).z : 0.0f;
    };
    key.cameraDepth = camera ? camera->Depth() : 0;
    int position = SortingLayers::ById(sortingLayerId).position;
    float distance = distanceOf(Owner());
    // Inside a group the outer fields come from the group, so its members sort as one against
    // everything else; the object's own values move to the inner fields and order it among those
    // members.
    if (const SortingGroup* group = NearestGroup(Owner())) {
        key.sortingLayerPosition = SortingLayers::ById(group->SortingLayerId()).position;
        key.sortingOrder = group->SortingOrder();
        key.distance = distanceOf(group->Owner());
        key.sortingGroup = group->Serial();
        key.innerSortingLayerPosition = position;
        key.innerSortingOrder = sortingOrder;
        key.innerDistance = distance;
    } else {
        key.sortingLayerPosition = position;
        key.sortingOrder = sortingOrder;
        key.distance = distance;
    }
    return key;
}

Color EffectRenderer::Tint() const {
    Color tint = Color::White();
    if (material && material->HasColor("_Color")) {
        tint = material->GetColor("_Color");
    }
    // The block's "_Alpha" scales the tint's alpha rather than replacing it: 0.5 on a material
    // alpha of 0.8 gives 0.4. An unset value leaves it alone.
    tint.a *= properties.GetFloat("_Alpha").value_or(1.0f);
    return tint;
}

DrawCommand& EffectRenderer::BeginCommand(DrawList& out, const Camera& camera) const {
    DrawCommand& command = out.Add(texture);
    Color add = properties.GetColor("_AddColor").value_or(Color::Clear());
    Color shared = material ? material->GetColor(Material::kAddColor) : Color::Clear();
    // Each colour is weighted by its own alpha before the sum: red 1 at alpha 0.25 plus red 0.5 at
    // alpha 0.5 adds 0.5. Alpha itself gets nothing added.
    command.addColor = {add.r * add.a + shared.r * shared.a, add.g * add.a + shared.g * shared.a,
                        add.b * add.a + shared.b * shared.a, 0};
    command.mask = SpriteMask::Gather(SortKey(), camera, maskInteraction);
    return command;
}

}  // namespace engine
