#pragma once

#include "Common/Master/Data/StageMaster.h"

namespace Zavel::Scenes::StageMap {

// How the stage map reads a stage's kind.
struct StageMapUtility {
    using StageType = Zavel::Common::Master::Data::StageMaster::StageType;

    // A newly cleared one plays the clear cut-in; secret stages are scene-card stages too.
    static bool IsSceneCardStage(StageType stageType);
    // A newly cleared one plays its movie; the client's viewer stages are movie stages too.
    static bool IsMovieStage(StageType stageType);
    static bool IsSecretStage(StageType stageType) {
        return stageType == StageType::secret_normal || stageType == StageType::secret_scene;
    }

    // The two stages the client adds to a normal map.
    static constexpr const char* OpeningStageId = "opening";
    static constexpr const char* EndingStageId = "ending";
};

}  // namespace Zavel::Scenes::StageMap
