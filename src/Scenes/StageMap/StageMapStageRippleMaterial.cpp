/*
 * Puts the material of the chosen ripple on the image and refreshes its numbers, at creation and
 * at each update. apply compares rippleType with oldRippleType, so the material changes only on a
 * switch, while the values are written each time. materialOf makes the component's copy on a
 * type's first use and keeps it in materialDictionary.
 */
#include "Scenes/StageMap/StageMapStageRippleMaterial.h"

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/StageMap/StageMapReport.h"
#include "engine/assets/material_asset.h"
#include "engine/core/clone_map.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::StageMap {

namespace {

using Item = Zavel::Common::Resource::AssetBundle::AssetBundleItem;

Item ItemOf(StageMapStageRippleMaterial::RippleType type) {
    using RippleType = StageMapStageRippleMaterial::RippleType;
    switch (type) {
        case RippleType::circleAuto:
            return Item::Scenes__StageMap__Stage__UIMaterials__RippleAutoCircle;
        case RippleType::circleManual:
            return Item::Scenes__StageMap__Stage__UIMaterials__RippleManualCircle;
        // apply deals with none before it asks for a material, so in practice the fall to the full
        // ripple serves full.
        case RippleType::none:
        case RippleType::full:
            break;
    }
    return Item::Scenes__StageMap__Stage__UIMaterials__RippleFull;
}

}  // namespace

void StageMapStageRippleMaterial::apply() {
    const int value = static_cast<int>(rippleType);
    // A value such as -1 or 4 leaves the image and oldRippleType as they are. The upper bound
    // relies on circleManual staying the last enumerator.
    if (!targetImage || value < 0 || value > static_cast<int>(RippleType::circleManual)) {
        return;
    }
    if (rippleType == RippleType::none) {
        // Clears once, on the switch to none. A component that starts at none clears nothing, as
        // oldRippleType starts there too, and its image keeps the material it came with.
        if (oldRippleType != rippleType) {
            targetImage->SetMaterial(nullptr);
            oldRippleType = rippleType;
        }
        return;
    }
    if (oldRippleType != rippleType) {
        targetImage->SetMaterial(materialOf(rippleType));
        oldRippleType = rippleType;
    }
    const engine::MaterialPtr& material = targetImage->GetMaterial();
    if (!material) {
        return;
    }
    switch (rippleType) {
        case RippleType::full:
            material->SetFloat("_Speed", fullRippleSpeed);
            material->SetFloat("_Power", fullRipplePower);
            material->SetFloat("_Count", fullRippleCount);
            material->SetFloat("_Bright", fullRippleBright);
            break;
        case RippleType::circleAuto:
            material->SetFloat("_Height", circleRippleHeight);
            material->SetFloat("_Speed", circleRippleSpeed);
            material->SetFloat("_Count", circleRippleCount);
            material->SetFloat("_Bright", circleRippleBright);
            break;
        case RippleType::circleManual:
            material->SetFloat("_Height", manualCircleRippleHeight);
            material->SetFloat("_Speed", manualCircleRippleSpeed);
            material->SetFloat("_Count", manualCircleRippleCount);
            material->SetFloat("_Bright", manualCircleRippleBright);
            // This class does not advance the elapsed time; whoever runs a manual ripple has to
            // move the field.
            material->SetFloat("_ElapseTime", manualCircleRippleElapseTime);
            break;
        case RippleType::none:
            break;
    }
}

engine::MaterialPtr StageMapStageRippleMaterial::materialOf(RippleType type) {
    // Going from full to circleAuto and back makes two materials, not three.
    if (const auto found = materialDictionary.find(type); found != materialDictionary.end()) {
        return found->second;
    }
    // The image's own copy: the asset stays as it was loaded, for every other stage.
    const std::string path = Common::Dialog::AssetPath(ItemOf(type));
    const auto asset =
        Zavel::Common::AssetBundle::AssetBundleLoader::LoadAllowNotFound<engine::MaterialAsset>(
            path);
    // A missing asset still gives a material, only without the asset's values. It is stored like
    // any other, so the load is not tried again at each switch.
    if (!asset) {
        ReportOnce("no ripple material " + path);
    }
    auto material = std::make_shared<engine::Material>(path);
    if (asset) {
        for (const auto& [key, value] : asset->floats) {
            material->SetFloat(key, value);
        }
        for (const auto& [key, value] : asset->colors) {
            material->SetColor(key, value);
        }
    }
    materialDictionary.emplace(type, material);
    return material;
}

void StageMapStageRippleMaterial::OnCloned(const engine::CloneMap& map) {
    targetImage = map.Remap(targetImage);
    // The copy makes its own materials; the image's is the template's until the first frame.
    materialDictionary.clear();
    // rippleType is not reset. With full chosen, the next apply sees full against none and sets a
    // new material; an oldRippleType of full would leave the template's in place.
    oldRippleType = RippleType::none;
}

}  // namespace Zavel::Scenes::StageMap
