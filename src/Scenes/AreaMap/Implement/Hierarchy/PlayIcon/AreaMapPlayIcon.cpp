#include "Scenes/AreaMap/Implement/Hierarchy/PlayIcon/AreaMapPlayIcon.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/AreaMapIdLoaders.h"
#include "Common/Sounds/SoundManager.h"
#include "Scenes/AreaMap/Implement/Hierarchy/AreaMapPointer.h"
#include "Scenes/AreaMap/Implement/Utility/AreaMapUtility.h"
#include "Scenes/Common/ChromeLoads.h"

namespace Zavel::Scenes::AreaMap {

void AreaMapPlayIcon::LoadAll(const std::vector<IconData>& playIconList, engine::SceneObject& layer,
                              Zavel::Common::Utility::LoadChecker* checker) {
    engine::Ref<engine::SceneObject> target = &layer;
    for (const IconData& entry : playIconList) {
        Zavel::Common::Resource::AssetBundle::Loader::IdLoader::AreaMapPlayIconIdLoader::
            LoadAreaMapPlayIconTemplate(
                entry.playIconId, checker,
                [target, entry](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
                    engine::SceneObject* made = Common::InstantiateTemplate(asset);
                    if (!made) {
                        return;
                    }
                    if (!target) {
                        engine::SceneObject::Destroy(made);
                        return;
                    }
                    made->SetParent(target.Get(), false);
                    made->AddComponent<AreaMapPlayIcon>()->Initialize(entry);
                });
    }
}

void AreaMapPlayIcon::Initialize(const IconData& data) {
    playIconData = data;
    normalImage = Owner().Find("NormalImage");
    onTapImage = Owner().Find("OnTapImage");
    show(State::normal);
}

void AreaMapPlayIcon::show(State next) {
    if (state == next) {
        return;
    }
    state = next;
    if (normalImage) {
        normalImage->SetActive(next == State::normal);
    }
    if (onTapImage) {
        onTapImage->SetActive(next == State::onTap);
    }
}

void AreaMapPlayIcon::OnPointerDown(engine::PointerEvent&) {
    show(State::onTap);
}

void AreaMapPlayIcon::OnPointerExit(engine::PointerEvent&) {
    show(State::normal);
}

void AreaMapPlayIcon::OnPointerUp(engine::PointerEvent& event) {
    if (IsDrag(event)) {
        show(State::normal);
        return;
    }
    if (state != State::onTap) {
        return;
    }
    using Zavel::Common::Sounds::InBuildSoundCueName;
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        InBuildSoundCueName::zvl_se_common_tap_003);
    // The icon keeps its tapped look while the request runs.
    AreaMapUtility::PlayIconAction(playIconData.action, playIconData.actionParameter);
}

}  // namespace Zavel::Scenes::AreaMap
