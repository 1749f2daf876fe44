#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Game/UI/PartFinder.h"
#include "Scenes/Game/UI/Pause/PauseDialogParam.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Game {
class GameMission;
}

namespace Zavel::Scenes::Game::UI::Pause {

using StageChallengeData = PauseDialogParam::StageChallengeData;
using GameMissions = std::vector<std::shared_ptr<GameMission>>;

// One star challenge of the pause dialog: its description, its star and "progress/norm".
class UIStageChallengeItem {
public:
    void Bind(const PartFinder& finder);
    void Init(const StageChallengeData& stageChallengeData);
    void SetMissionPrograss(const GameMission& missionData);
    void Hide();

private:
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::Image> imageStar;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textScore;
    engine::Ref<engine::SceneObject> missionRoot;
};

// The three star challenges, "Challenge/1" to "Challenge/3".
class UIStageChallengeView {
public:
    static constexpr int StarUICount = 3;

    void Bind(const PartFinder& finder);
    // Items beyond the stage's challenges are hidden.
    void Init(const std::vector<StageChallengeData>& stageChallengeDataArray);
    void SetMissionPrograss(const GameMissions& missionArray);

private:
    std::array<UIStageChallengeItem, StarUICount> itemArray;
};

// The challenges twice over: one side for a met clear condition, one for an unmet one.
class UIChallengePannel {
public:
    void Bind(const PartFinder& finder);
    void Init(const std::vector<StageChallengeData>& stageChallengeDataArray);
    void SetMissionPrograss(bool isCleard, const GameMissions& missionArray);

private:
    engine::Ref<engine::SceneObject> objClear;
    engine::Ref<engine::SceneObject> objNotClear;
    UIStageChallengeView stageChallengeViewClear;
    UIStageChallengeView stageChallengeViewNotClear;
};

}  // namespace Zavel::Scenes::Game::UI::Pause
