/*
 * Fills the stage block of the puzzle setup screen from one StageMapPuzzleSetupData. Init sorts
 * the stage's challenges by type into two member lists, lets showSilhouette choose the picture and
 * panel, then writes the texts and fills one of two challenge lists. Silhouette sprites are
 * requested through ChromeLoads with the caller's checker, so they can arrive after Init has
 * returned.
 */
#include "Scenes/PuzzleSetup/UIComponents/UPuzzleSetupStageInfo.h"

#include <memory>
#include <utility>

#include "Common/Master/MasterManager.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/StageMapIdLoader.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/PuzzleChallenge/PuzzleChallengeCalculator.h"
#include "Scenes/Common/PuzzleChallenge/PuzzleChallengeDescriptionFactory.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/scene_object.h"
#include "engine/text/number_format.h"

namespace Zavel::Scenes::PuzzleSetup::UIComponents {

using Zavel::Common::Master::MasterManager;
using Zavel::Common::Master::Data::StageChallengeMaster;
using Zavel::Common::Master::Data::StageMaster;
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::StageMapIdLoader;
using Zavel::Scenes::Common::ChromeLoads;
using Zavel::Scenes::Common::PuzzleChallenge::PuzzleChallengeCalculator;
using Zavel::Scenes::Common::PuzzleChallenge::PuzzleChallengeDescriptionFactory;

void UPuzzleSetupStageInfo::Init(const StageMapPuzzleSetupData& data,
                                 Zavel::Common::Utility::LoadChecker* checker) {
    // The lists are members and outlive the call; without clearing, a second Init would append its
    // challenges to those of the stage before.
    clearTypeChallengeList.clear();
    starTypeChallengeList.clear();
    // Missing stage data becomes a default StageData, so the code below tests only the optional
    // parts inside it.
    const auto stageData =
        data.stageData.value_or(Zavel::Common::Network::Http::Protocol::Data::StageData{});
    for (const auto& challenge :
         stageData.challengeList.value_or(std::vector<UIChallengeText::StageChallengeData>{})) {
        // The type is held by the challenge's master, so a challenge without one cannot be sorted
        // and is left out of both lists.
        if (!challenge.stageChallengeMaster) {
            continue;
        }
        const auto type = challenge.stageChallengeMaster->challengeType;
        if (type == StageChallengeMaster::ChallengeType::clear) {
            clearTypeChallengeList.push_back(challenge);
        } else if (type == StageChallengeMaster::ChallengeType::star) {
            // Other types go into neither list: one clear, three star and one of another type
            // leave lists of one and three.
            starTypeChallengeList.push_back(challenge);
        }
    }
    showSilhouette(data, checker);

    const auto& master = MasterManager::Instance();
    stagemapNameText->SetText(master.GetMessageMasterText(data.stagemapName));
    stageNameText->SetText(stageData.stageMaster
                               ? master.GetMessageMasterText(stageData.stageMaster->stageNameMsgId)
                               : std::string());
    // Only the first clear challenge gets a description, however many the stage has; with none,
    // nothing is put under the root.
    if (!clearTypeChallengeList.empty()) {
        engine::SceneObject* condition = PuzzleChallengeDescriptionFactory::Create(
            clearTypeChallengeList.front(),
            PuzzleChallengeDescriptionFactory::ViewType::PuzzleSetupMain);
        condition->SetParent(clearConditionTextRoot.Get(), false);
    }
    highScoreText->SetText(engine::FormatNumber(data.highScore, "#,0"));

    // One of the two lists is on screen at a time: the total list for a sum stage, which also
    // needs the stage data, and the plain list for the rest.
    const bool isSum = PuzzleChallengeCalculator::IsSumChallengeStage(stageData);
    challengeList->Owner().SetActive(!isSum);
    totalChallengeList->Owner().SetActive(isSum);
    if (isSum) {
        totalChallengeList->Init(stageData, starTypeChallengeList);
    } else {
        challengeList->Init(starTypeChallengeList);
    }
}

void UPuzzleSetupStageInfo::showSilhouette(const StageMapPuzzleSetupData& data,
                                           Zavel::Common::Utility::LoadChecker* checker) {
    // Without a stage master there is no type to choose by, so the images and the panel stay as
    // the template has them.
    if (!data.stageData || !data.stageData->stageMaster) {
        return;
    }
    const auto type = data.stageData->stageMaster->stageType;
    if (type == StageMaster::StageType::boss_normal || type == StageMaster::StageType::boss_scene) {
        // The image is off before its sprite is requested, so it does not show without its
        // silhouette while the load is under way.
        bossStagemapImage->SetEnabled(false);
        ChromeLoads::Current().Sprite(
            StageMapIdLoader::GetSilhouetteBossName(data.stagemapId), checker,
            Zavel::Scenes::Common::ShowSpriteOnArrival(bossStagemapImage));
        panelBg->SetSprite(bossStagePanel);
        nomalStagemapImage->Owner().SetActive(false);
    } else if (static_cast<int>(type) < static_cast<int>(StageMaster::StageType::viewer)) {
        nomalStagemapImage->SetEnabled(false);
        ChromeLoads::Current().Sprite(
            StageMapIdLoader::GetSilhouetteCharacterName(data.stagemapId), checker,
            Zavel::Scenes::Common::ShowSpriteOnArrival(nomalStagemapImage));
        panelBg->SetSprite(nomalStagePanel);
        bossStagemapImage->Owner().SetActive(false);
    }
}

// Points the references at the clone's own objects rather than the template's. A new Ref field
// needs its line here too; the two panel sprites are not scene objects and are left alone.
void UPuzzleSetupStageInfo::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    nomalStagemapImage = map.Remap(nomalStagemapImage);
    bossStagemapImage = map.Remap(bossStagemapImage);
    panelBg = map.Remap(panelBg);
    stagemapNameText = map.Remap(stagemapNameText);
    stageNameText = map.Remap(stageNameText);
    clearConditionTextRoot = map.Remap(clearConditionTextRoot);
    highScoreText = map.Remap(highScoreText);
    challengeList = map.Remap(challengeList);
    totalChallengeList = map.Remap(totalChallengeList);
}

}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
