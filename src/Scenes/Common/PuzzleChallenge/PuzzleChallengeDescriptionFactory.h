#pragma once

#include "Common/Network/Http/Protocol/Data/StageData.h"
#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::Common::PuzzleChallenge {

// The small display object that describes one challenge: its message text with the condition's
// numbers, and for mid-boss and boss challenges the boss's block picture. The caller parents it
// into its layout.
class PuzzleChallengeDescriptionFactory {
public:
    using StageChallengeData =
        ::Zavel::Common::Network::Http::Protocol::Data::StageData::StageChallengeData;
    enum class ViewType {
        PuzzleMain = 0,
        PuzzleSub = 1,
        PuzzleSetupMain = 2,
        PuzzleSetupSub = 3,
        PuzzleResultMain = 4,
        PuzzleResultSub = 5,
    };

    // Throws std::invalid_argument for a condition kind it cannot describe.
    static engine::SceneObject* Create(const StageChallengeData& stageChallengeData, ViewType type);
    static int GetTextFontSize(ViewType type);
    static engine::Vec2 GetImageSize(ViewType type);
};

}  // namespace Zavel::Scenes::Common::PuzzleChallenge
