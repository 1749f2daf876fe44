#pragma once

#include <memory>
#include <vector>

#include "Scenes/Game/GameMission.h"

namespace Zavel::Scenes::Game {

class GameCharaInfo;
class GameCombo;
class GameParam;
class GameRecord;
class GameScoreManager;
class GameTimer;
class IGameCoinManager;

// All challenges of the stage: feeds the play's values to the calculator and keeps each
// mission's progress. The clear challenge comes first, the stars after it in the stage's order.
class GameMissionManager {
public:
    using GameMissionPtr = std::shared_ptr<GameMission>;

    // A play without stage or missions has none to track.
    GameMissionManager();
    ~GameMissionManager();

    void Init(const GameParam& gameParam, const GameScoreManager* scoreManager,
              const IGameCoinManager* coinManager);
    // Whether any progress changed; a new target alone is no change. The timer is not read.
    bool Update(const GameCharaInfo& charaInfo, const GameRecord& gameRecord,
                const GameTimer& gameTimer, const GameCombo* gameCombo);
    // Without play values, only the server's count.
    bool updateMission(bool withPlayValues);

    const GameMissionPtr& MainMission() const { return mainMission; }
    const std::vector<GameMissionPtr>& SubMissions() const { return subMissions; }
    bool IsEnableSubMission() const { return !subMissions.empty(); }
    bool IsSumChallenge() const { return isSumChallenge; }

private:
    // The calculator's records, reused every frame.
    struct Progress;

    const ::Zavel::Common::Network::Http::Protocol::Data::StageData* stageData = nullptr;
    std::unique_ptr<Progress> progress;
    GameMissionPtr mainMission;
    std::vector<GameMissionPtr> subMissions;
    bool isSumChallenge = false;
    const GameScoreManager* scoreManager = nullptr;
    const IGameCoinManager* coinManager = nullptr;
};

}  // namespace Zavel::Scenes::Game
