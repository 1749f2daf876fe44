#pragma once

#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/StageData.h"
#include "engine/render/sprite.h"

namespace Zavel::Scenes::Game::UI::Pause {

// What the stage pause dialog shows of the stage, built once when the play starts.
class PauseDialogParam {
public:
    using StageChallengeData =
        ::Zavel::Common::Network::Http::Protocol::Data::StageData::StageChallengeData;

    void Init(std::string stagemapNameTextIdValue, std::string stageNameTextIdValue,
              bool isBossStageValue, engine::SpritePtr charaSpriteValue,
              StageChallengeData mainStageChallengeDataValue,
              std::vector<StageChallengeData> stageChallengeDataArrayValue) {
        stagemapNameTextId = std::move(stagemapNameTextIdValue);
        stageNameTextId = std::move(stageNameTextIdValue);
        isBossStage = isBossStageValue;
        charaSprite = std::move(charaSpriteValue);
        mainStageChallengeData = std::move(mainStageChallengeDataValue);
        stageChallengeDataArray = std::move(stageChallengeDataArrayValue);
    }

    const std::string& StagemapNameTextId() const { return stagemapNameTextId; }
    const std::string& StageNameTextId() const { return stageNameTextId; }
    bool IsBossStage() const { return isBossStage; }
    // The stage map's boss or character silhouette; none without a stage map.
    const engine::SpritePtr& CharaSprite() const { return charaSprite; }
    const StageChallengeData& MainStageChallengeData() const { return mainStageChallengeData; }
    // The star challenges, in the stage's order.
    const std::vector<StageChallengeData>& StageChallengeDataArray() const {
        return stageChallengeDataArray;
    }

private:
    std::string stagemapNameTextId;
    std::string stageNameTextId;
    bool isBossStage = false;
    engine::SpritePtr charaSprite;
    StageChallengeData mainStageChallengeData;
    std::vector<StageChallengeData> stageChallengeDataArray;
};

}  // namespace Zavel::Scenes::Game::UI::Pause
