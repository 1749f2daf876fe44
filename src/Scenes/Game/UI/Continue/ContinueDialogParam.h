/*
 * Bundles what the continue dialog shows into one value that is filled by a single Init call and
 * afterwards read through const getters. The condition type says which kind of offer it is, and
 * the numbers, text ids and sprite go with it. Before Init the getters give the defaults: Mission
 * mode, None, zeros and empty ids. Challenge details are optional and are reached through a
 * pointer that may be null.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/GameStageInfo.h"
#include "engine/render/sprite.h"

namespace Zavel::Scenes::Game::UI::Continue {

// Why a continue is offered, and so which view tells the player what is within reach.
enum class ConditionType : int {
    None = 0,
    HighScoreRanking = 1,
    HighScoreChara = 2,
    HighScorePlayer = 3,
    // The three Over values get views of their own in the dialog, though the template gives each
    // the same title id as its counterpart above.
    HighScoreRankingOver = 4,
    HighScoreCharaOver = 5,
    HighScorePlayerOver = 6,
    ClearTargetScore = 7,
    ClearTargetOther = 8,
    Challenge = 9,
};

// What the continue offer shows, built by the play flow when it decides to offer one.
class ContinueDialogParam {
public:
    using StageData = GameStageInfo::StageData;
    using StageChallengeData = StageData::StageChallengeData;

    // One sub-challenge of the play, its progress with the bonus rates applied.
    struct GameMissionValue {
        std::int64_t Progress = 0;
        std::int64_t Norm = 0;
    };
    struct ChallengeParam {
        // Held by value, so the offer does not depend on how long the play keeps its own stage
        // data.
        StageData stageData;
        std::vector<GameMissionValue> gameMissionArray;
    };

    // Overwrites every field, so a second call leaves nothing of the first: passing nullopt drops
    // an earlier challenge. Six integers of one type stand in a row, then two strings, so the
    // compiler cannot notice swapped arguments and callers must keep the order.
    void Init(GameParam::EMode gameModeValue, ConditionType conditionTypeValue,
              std::int64_t normValue, std::int64_t progressValue, std::int64_t needClearValueValue,
              std::int64_t scoreValue, std::int64_t haveGemValue, std::int64_t useGemValue,
              std::string stagemapNameTextIdValue, std::string stageNameTextIdValue,
              engine::SpritePtr charaSpriteValue, StageChallengeData mainStageChallengeDataValue,
              std::optional<ChallengeParam> challengeDataValue) {
        gameMode = gameModeValue;
        conditionType = conditionTypeValue;
        norm = normValue;
        progress = progressValue;
        needClearValue = needClearValueValue;
        score = scoreValue;
        haveGem = haveGemValue;
        useGem = useGemValue;
        stagemapNameTextId = std::move(stagemapNameTextIdValue);
        stageNameTextId = std::move(stageNameTextIdValue);
        charaSprite = std::move(charaSpriteValue);
        mainStageChallengeData = std::move(mainStageChallengeDataValue);
        challengeData = std::move(challengeDataValue);
    }

    GameParam::EMode GameMode() const { return gameMode; }
    Continue::ConditionType GetConditionType() const { return conditionType; }
    std::int64_t Norm() const { return norm; }
    std::int64_t Progress() const { return progress; }
    std::int64_t NeedClearValue() const { return needClearValue; }
    std::int64_t Score() const { return score; }
    std::int64_t HaveGem() const { return haveGem; }
    std::int64_t UseGem() const { return useGem; }
    // This and the other reference getters refer into the object, so a caller that outlives it
    // must copy.
    const std::string& StagemapNameTextId() const { return stagemapNameTextId; }
    const std::string& StageNameTextId() const { return stageNameTextId; }
    const engine::SpritePtr& CharaSprite() const { return charaSprite; }
    const StageChallengeData& MainStageChallengeData() const { return mainStageChallengeData; }
    // Only for a challenge offer.
    const ChallengeParam* ChallengeParamData() const {
        // The pointer leads into this object's own optional. It is null without a challenge and
        // stops being valid when Init runs again or the object goes away.
        return challengeData ? &*challengeData : nullptr;
    }

private:
    GameParam::EMode gameMode = GameParam::EMode::Mission;
    ConditionType conditionType = ConditionType::None;
    std::int64_t norm = 0;
    std::int64_t progress = 0;
    std::int64_t needClearValue = 0;
    std::int64_t score = 0;
    std::int64_t haveGem = 0;
    std::int64_t useGem = 0;
    std::string stagemapNameTextId;
    std::string stageNameTextId;
    engine::SpritePtr charaSprite;
    StageChallengeData mainStageChallengeData;
    std::optional<ChallengeParam> challengeData;
};

}  // namespace Zavel::Scenes::Game::UI::Continue
