/*
 * Holds one stage's data, ids, name message ids and two flags as a plain value: Init fills
 * everything in one go and the getters only read it back.
 */
#pragma once

#include <string>

#include "Common/Network/Http/Protocol/Data/StageData.h"

namespace Zavel::Scenes::Game {

// The stage a single play plays, with the names the HUD and the result show.
class GameStageInfo {
public:
    using StageData = Zavel::Common::Network::Http::Protocol::Data::StageData;

    // The strings and the stage data are taken by value and then moved in, so the caller's own
    // objects stay as they were unless it moves them. Each call replaces every field, leaving
    // nothing of an earlier stage.
    void Init(StageData stageDataValue, std::string stagemapIdValue,
              std::string stagemapNameMsgIdValue, std::string stageIdValue,
              std::string stageNameMsgIdValue, bool clearedValue, bool isLatestStageValue) {
        stageData = std::move(stageDataValue);
        stagemapId = std::move(stagemapIdValue);
        stagemapNameMsgId = std::move(stagemapNameMsgIdValue);
        stageId = std::move(stageIdValue);
        stageNameMsgId = std::move(stageNameMsgIdValue);
        cleared = clearedValue;
        isLatestStage = isLatestStageValue;
    }

    // This and the string getters return references into this object: they last as long as it does
    // and show the new stage after another Init.
    const StageData& GetStageData() const { return stageData; }
    const std::string& StagemapId() const { return stagemapId; }
    const std::string& StagemapNameMsgId() const { return stagemapNameMsgId; }
    const std::string& StageId() const { return stageId; }
    const std::string& StageNameMsgId() const { return stageNameMsgId; }
    // Cleared before this play.
    bool Cleared() const { return cleared; }
    // The server's newly-cleared flag of the stage.
    bool IsLatestStage() const { return isLatestStage; }

private:
    StageData stageData;
    std::string stagemapId;
    std::string stagemapNameMsgId;
    std::string stageId;
    std::string stageNameMsgId;
    bool cleared = false;
    bool isLatestStage = false;
};

}  // namespace Zavel::Scenes::Game
