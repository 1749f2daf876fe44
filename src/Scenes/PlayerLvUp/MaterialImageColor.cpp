/*
 * Carries a colour from a timeline to an image: the clip property writes `color`, and OnUpdate
 * passes it on to a material this component owns.
 */
#include "Scenes/PlayerLvUp/MaterialImageColor.h"

#include <memory>

#include "engine/animation/clip_property.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::PlayerLvUp {

void MaterialImageColor::RegisterClipProperty() {
    engine::ClipProperties::Register(
        "materialColor", engine::TrackKind::Color,
        [](engine::SceneObject& target) -> engine::BoundProperty {
            auto* tint = target.GetComponent<MaterialImageColor>();
            // An object without the component yields an empty property, with no setter bound.
            if (!tint) {
                return {};
            }
            engine::Ref<MaterialImageColor> ref(tint);
            return {engine::Ref<engine::Object>(tint), [ref](const engine::TrackValue& v) {
                        ref->color = {v.numbers[0], v.numbers[1], v.numbers[2], v.numbers[3]};
                    }};
        });
}

void MaterialImageColor::OnUpdate() {
    // The copy is made on the first update, not at construction, so `mat` must be set before then.
    // Without a `mat` a new material is used.
    if (!cloneMat) {
        cloneMat = mat ? std::make_shared<engine::Material>(*mat)
                       : std::make_shared<engine::Material>("MaterialImageColor");
        if (auto* image = Owner().GetComponent<engine::Image>()) {
            image->SetMaterial(cloneMat);
        }
    }
    cloneMat->SetColor(engine::Material::kAddColor, color);
}

void MaterialImageColor::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    // A copy tints its own image with a material of its own.
    cloneMat = nullptr;
}

}  // namespace Zavel::Scenes::PlayerLvUp
