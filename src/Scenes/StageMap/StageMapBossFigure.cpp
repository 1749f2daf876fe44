/*
 * Chooses the boss to show beside a stage, loads its picture and fades it in or out as the map
 * scrolls. Initialize decides once whether there is a boss, and every later fade depends on that
 * answer. OnScroll then compares the stage's place in the view with a fixed distance and starts a
 * clip only when the visible state changes. Scrolls that come too early are remembered, and
 * NoticeInAnimationFinish applies the last of them.
 */
#include "Scenes/StageMap/StageMapBossFigure.h"

#include <cmath>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/StageMap/StageMapReport.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::StageMap {

void StageMapBossFigure::Initialize(const StageData& stageData,
                                    Zavel::Common::Utility::LoadChecker* loadChecker) {
    using ChallengeType = Zavel::Common::Master::Data::StageChallengeMaster::ChallengeType;
    const std::string stageId = stageData.stageMaster ? stageData.stageMaster->stageId : "";
    const StageData::StageChallengeData* clear = nullptr;
    if (stageData.challengeList) {
        for (const auto& challenge : *stageData.challengeList) {
            if (challenge.stageChallengeMaster &&
                challenge.stageChallengeMaster->challengeType == ChallengeType::clear) {
                // Only the first clear challenge counts: if it has no boss, a later one is not
                // tried.
                clear = &challenge;
                break;
            }
        }
    }
    // Matches isBossVisible, which starts false, so the first fade in begins from a hidden figure.
    if (bossFuboAlphaGroup) {
        bossFuboAlphaGroup->SetAlpha(0);
    }
    if (!clear || !clear->bossMaster || clear->bossMaster->bossId.empty()) {
        // Without its boss the stage is still a stage: it stands without the figure.
        ReportOnce("a boss stage without a boss on its clear challenge: " + stageId);
        Owner().SetActive(false);
        return;
    }
    hasBoss = true;
    Zavel::Common::Resource::AssetBundle::Loader::IdLoader::BossIdLoader::LoadBossBase(
        clear->bossMaster->bossId, loadChecker, Common::ShowSpriteOnArrival(bossFuboImage));
}

void StageMapBossFigure::OnScroll(float scrollValue, float stageY, bool isNewOpen) {
    // Stored ahead of the early return, because NoticeInAnimationFinish replays it; otherwise a
    // scroll made while the stages come in would be lost.
    lastScrollValue = scrollValue;
    if (!hasBoss || isNewOpen || !isInAnimationFinish) {
        return;
    }
    // With stageY 600, a scroll of -400 gives 200 and hides the boss, while -350 gives exactly 250
    // and shows it.
    if (std::fabs(stageY + scrollValue) < kHideDistance) {
        if (isBossVisible) {
            // The flag changes before play, whose fallback reads it to pick the alpha.
            isBossVisible = false;
            play("BossFadeOut");
        }
    } else if (!isBossVisible) {
        isBossVisible = true;
        play("BossFadeIn");
    }
}

void StageMapBossFigure::NoticeInAnimationFinish(float stageY, bool isNewOpen) {
    isInAnimationFinish = true;
    OnScroll(lastScrollValue, stageY, isNewOpen);
}

void StageMapBossFigure::play(const char* clip) {
    if (bossFuboAnimationPlayer && bossFuboAnimationPlayer->HasClip(clip)) {
        bossFuboAnimationPlayer->Play(clip);
        return;
    }
    ReportOnce(std::string("a boss figure has no clip ") + clip);
    // With no clip to run, the figure jumps straight to the state the clip would have faded to.
    if (bossFuboAlphaGroup) {
        bossFuboAlphaGroup->SetAlpha(isBossVisible ? 1.0f : 0.0f);
    }
}

// A template reference added to this class must be remapped here too, or the clone keeps pointing
// at the template's own object.
void StageMapBossFigure::OnCloned(const engine::CloneMap& map) {
    bossFuboImage = map.Remap(bossFuboImage);
    bossFuboAlphaGroup = map.Remap(bossFuboAlphaGroup);
    bossFuboAnimationPlayer = map.Remap(bossFuboAnimationPlayer);
}

}  // namespace Zavel::Scenes::StageMap
