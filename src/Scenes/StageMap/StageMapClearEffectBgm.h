#pragma once

#include <functional>
#include <string>

#include "Common/Master/Data/StagemapStageClearEffectSoundMaster.h"
#include "engine/core/task.h"

namespace Zavel::Common::Network::Http::Protocol {
struct StageMapInfoResponse;
}

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::StageMap {

struct StageMapClearEffectHost;

// The music of a stage's clear cut-in or clear text: the first of the answer's sounds for that
// stage and kind of effect, the story music when it names none. A clear effect always has its
// music, whether the map's own may play yet or not.
std::string ClearEffectBgm(
    const Zavel::Common::Network::Http::Protocol::StageMapInfoResponse& response,
    const std::string& stageId,
    Zavel::Common::Master::Data::StagemapStageClearEffectSoundMaster::EffectType effectType);

// Stops the map's music and starts `cue` once its sheet has loaded; a popup that runs this as
// its task and closes before then leaves the music to the map.
engine::Task PlayClearEffectBgm(std::string cue);

// A clear effect's closing touch: its sound, its music stopped and the map's back (when the
// scene lets it play), the map out of its view mode, then the popup destroyed and `onClose` run.
void CloseClearEffect(engine::SceneObject& popup, const StageMapClearEffectHost& host,
                      std::function<void()> onClose);

}  // namespace Zavel::Scenes::StageMap
