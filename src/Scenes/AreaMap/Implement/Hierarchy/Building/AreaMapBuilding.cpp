/*
 * Gives a building its behaviour according to its status, and runs the opening of a new one.
 * OnCreate finds the image and adds the button, LoadResources sets both up from the building's
 * data, and PlayNewOpen later shows the image that LoadResources switched off. LoadResources must
 * therefore come before PlayNewOpen, which reads its id and sound delay from the stored data.
 */
#include "Scenes/AreaMap/Implement/Hierarchy/Building/AreaMapBuilding.h"

#include <memory>
#include <string>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Master/MasterManager.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/AreaMapIdLoaders.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/AreaMap/Implement/Utility/AreaMapPlacement.h"
#include "Scenes/StageMap/StageMapReport.h"
#include "engine/animation/timeline_player.h"
#include "engine/core/scene_object.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::AreaMap {

namespace {

using AreaMapBuildingStatus =
    Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse::AreaMapBuildingStatus;
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::AreaMapBuildingIdLoader;

std::string Text(const std::string& id) {
    return Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(id);
}

}  // namespace

void AreaMapBuilding::OnCreate() {
    buildingImage = Owner().GetComponent<engine::Image>();
    // The root's own image is preferred; a child's is the fallback. Either may be missing, so
    // later uses check the reference.
    if (!buildingImage) {
        buildingImage = Owner().GetComponentInChildren<engine::Image>();
    }
    uiButton = Owner().AddComponent<Zavel::Common::UIComponents::UIButton>();
}

void AreaMapBuilding::LoadResources(const BuildingData& data) {
    buildingData = data;
    if (uiButton) {
        const bool isHint = data.areaMapBuildingStatus == AreaMapBuildingStatus::not_open &&
                            !data.openKeyStageMapName.empty();
        if (isHint) {
            // The text is composed now and captured by value, so the click action needs nothing
            // from this component.
            const std::string body =
                engine::Format(Text("G_area_openHint_0001"), Text(data.openKeyStageMapName));
            uiButton->SetOnClickAction([body] {
                using Zavel::Common::Sounds::InBuildSoundCueName;
                Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
                    InBuildSoundCueName::zvl_se_common_popup_001);
                Zavel::Common::Dialog::SystemDialog::CreateOkDialog(body.c_str(), nullptr);
            });
        } else {
            // Switched off rather than made non-interactable, which would grey the building;
            // a press on it then goes to the map beneath.
            uiButton->SetEnabled(false);
        }
    }
    if (data.areaMapBuildingStatus == AreaMapBuildingStatus::new_open && buildingImage) {
        // Invisible until its opening.
        buildingImage->SetEnabled(false);
    }
}

bool AreaMapBuilding::IsImageShown() const {
    return buildingImage && buildingImage->Enabled();
}

// Loads the opening animation, plays it, sounds the cue after its delay, waits for the animation
// to end, then removes it and shows the building. A missing animation skips its own steps but not
// the delay, the sound or the final showing.
engine::Task AreaMapBuilding::PlayNewOpen() {
    const std::string& id = buildingData.areaMapBuildingId;
    auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    // Shared between this task and the load callback, which fills it in; it stays empty when no
    // template could be placed.
    auto animation = std::make_shared<engine::Ref<engine::SceneObject>>();
    engine::Ref<engine::SceneObject> self(&Owner());
    AreaMapBuildingIdLoader::LoadBuildingNewOpenedAnimeTemplate(
        id, checker.get(), [self, animation](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            engine::SceneObject* made = PlaceUnderLayer(self, asset);
            if (!made) {
                return;
            }
            // Kept inactive so that nothing of it is seen before the load has ended and the
            // timeline is started below.
            made->SetActive(false);
            *animation = made;
        });
    // The condition holds a plain pointer; `checker` in this task's frame keeps the object alive
    // during the wait.
    const Zavel::Common::Utility::LoadChecker* loading = checker.get();
    co_await engine::WaitUntil{[loading] { return loading->IsFinish(); }};

    engine::TimelinePlayer* player =
        *animation ? (*animation)->GetComponentInChildren<engine::TimelinePlayer>(true) : nullptr;
    if (!player || !player->GetTimeline()) {
        // Without its animation the building still opens, with its sound.
        StageMap::ReportOnce("area map: building " + id + " has no open animation");
    } else {
        (*animation)->SetActive(true);
        player->Play();
    }
    // The delay is in milliseconds and counts from the start of the animation: 1500 sounds the cue
    // 1.5 seconds in.
    co_await engine::WaitSeconds{static_cast<double>(buildingData.playOpenSeWait) / 1000.0};
    // AreaMapBuildingManager::LoadResources requests the sheet under this same name for new
    // buildings.
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        AreaMapBuildingIdLoader::MakeBuildingNewOpenSeSheetName(id),
        AreaMapBuildingIdLoader::MakeBuildingNewOpenSeCueName(id));
    if (player && player->GetTimeline()) {
        // A reference rather than the raw pointer: if the player is destroyed meanwhile, the
        // condition turns false and the wait ends.
        const engine::Ref<engine::TimelinePlayer> playing(player);
        const auto isPlaying = [&playing] { return playing && playing->IsPlaying(); };
        co_await engine::WaitWhile{isPlaying};
    }
    // No wait lies between removing the animation and showing the image, so the one replaces the
    // other in a single step.
    if (*animation) {
        engine::SceneObject::Destroy(animation->Get());
    }
    if (buildingImage) {
        buildingImage->SetEnabled(true);
    }
}

}  // namespace Zavel::Scenes::AreaMap
