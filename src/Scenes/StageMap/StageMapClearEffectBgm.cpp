/*
 * Swaps the map's music for a clear effect's and back again. ClearEffectBgm picks the cue,
 * PlayClearEffectBgm loads and starts it, and CloseClearEffect undoes the swap through the host's
 * callbacks.
 */
#include "Scenes/StageMap/StageMapClearEffectBgm.h"

#include <array>
#include <memory>

#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/StageMap/StageMapClearEffectHost.h"
#include "Scenes/StageMap/StageMapPopupOpening.h"

namespace Zavel::Scenes::StageMap {

// Both the stage and the effect type must match. A matching entry's cue is returned as it stands,
// and the default applies only when no entry matches.
std::string ClearEffectBgm(
    const Zavel::Common::Network::Http::Protocol::StageMapInfoResponse& response,
    const std::string& stageId,
    Zavel::Common::Master::Data::StagemapStageClearEffectSoundMaster::EffectType effectType) {
    if (response.clearEffectSoundDataList) {
        for (const auto& sound : *response.clearEffectSoundDataList) {
            if (sound.effectType == effectType && sound.stageId == stageId) {
                return sound.bgm;
            }
        }
    }
    return "zvl_bgm_stagemap_story_up";
}

// The cue is taken by value because it is used again after the wait, when the caller's string may
// be gone.
engine::Task PlayClearEffectBgm(std::string cue) {
    auto* sound = Zavel::Common::Sounds::SoundManager::Instance();
    sound->StopBgm();
    const auto loaded = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    const std::array<std::string, 1> cues{cue};
    sound->LoadCueSheetsByCueName(cues, loaded, false);
    co_await loaded->AllLoadWait();
    sound->PlayBgmByCueName(cue);
}

void CloseClearEffect(engine::SceneObject& popup, const StageMapClearEffectHost& host,
                      std::function<void()> onClose) {
    auto* sound = Zavel::Common::Sounds::SoundManager::Instance();
    sound->PlaySe(Zavel::Common::Sounds::SoundCueName::zvl_se_menu_stagemap_story_tap);
    // The stop comes before the map's music is asked for; in the other order it would silence what
    // had just started.
    sound->StopBgm();
    host.PlayMapBgm();
    host.ChangeViewMode(false);
    DestroyThenClose(popup, std::move(onClose));
}

}  // namespace Zavel::Scenes::StageMap
