/*
 * Builds the sentence that tells how a secret stage is opened. The stage's open type picks a
 * message, and the open parameter and the map's stage list fill in names, counts and scores.
 * TextOf gives no text when it cannot resolve the condition; the public function then logs the
 * open type and falls back to the general message.
 */
#include "Scenes/StageMap/StageMapSecretUnlockText.h"

#include <optional>

#include "Common/Json/EnumNames.h"
#include "Common/Master/MasterManager.h"
#include "Scenes/StageMap/StageMapUtility.h"
#include "engine/core/log.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::StageMap {

namespace {

using StageData = Zavel::Common::Network::Http::Protocol::Data::StageData;
using OpenType = Zavel::Common::Master::Data::StageMaster::OpenType;
using ChallengeType = Zavel::Common::Master::Data::StageChallengeMaster::ChallengeType;

std::string Message(const char* id) {
    return Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(id);
}

// The result points into the caller's vector and is good only while that stands unchanged. Entries
// without a master are passed over, so a stage found here has one.
const StageData* FindStage(const std::vector<StageData>& stages, const std::string& stageId) {
    for (const StageData& stage : stages) {
        if (stage.stageMaster && stage.stageMaster->stageId == stageId) {
            return &stage;
        }
    }
    return nullptr;
}

// The stage must have a master; the callers pass what FindStage returned, which does.
std::string NameOf(const StageData& stage) {
    return Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
        stage.stageMaster->stageNameMsgId);
}

bool IsCleared(const StageData& stage) {
    return stage.isCleared || stage.isNewClear;
}

// Neither a secret stage nor a viewer counts towards the map's clear.
bool IsClearCountTarget(const StageData& stage) {
    const auto type = stage.stageMaster->stageType;
    return !StageMapUtility::IsSecretStage(type) && type != StageMapUtility::StageType::viewer;
}

std::int64_t ClearedCount(const std::vector<StageData>& stages) {
    std::int64_t count = 0;
    for (const StageData& stage : stages) {
        // The master is tested first because IsClearCountTarget reads it unchecked.
        if (stage.stageMaster && IsClearCountTarget(stage) && IsCleared(stage)) {
            ++count;
        }
    }
    return count;
}

std::int64_t StarCount(const std::vector<StageData>& stages) {
    std::int64_t count = 0;
    for (const StageData& stage : stages) {
        // The two arms make a temporary vector, a copy of the list or an empty one, which the loop
        // keeps alive while it runs. A stage without a list thus adds nothing.
        for (const auto& challenge : stage.challengeList
                                         ? *stage.challengeList
                                         : std::vector<StageData::StageChallengeData>{}) {
            // A star got in the last play counts at once, as a new clear does in IsCleared.
            if (challenge.stageChallengeMaster &&
                challenge.stageChallengeMaster->challengeType == ChallengeType::star &&
                (challenge.isCleard || challenge.isNewClear)) {
                ++count;
            }
        }
    }
    return count;
}

// "stageId,score"; none without the comma.
std::optional<std::pair<std::string, std::string>> SplitScore(const std::string& parameter) {
    const std::size_t comma = parameter.find(',');
    if (comma == std::string::npos) {
        return std::nullopt;
    }
    // Splits at the first comma only: "s1,500" gives "s1" and "500", while "s1,5,6" gives "s1" and
    // "5,6". The score stays text and goes into the message as it was written.
    return std::pair{parameter.substr(0, comma), parameter.substr(comma + 1)};
}

std::optional<std::string> TextOf(const Zavel::Common::Master::Data::StageMaster& master,
                                  const std::vector<StageData>& stages) {
    const std::string& parameter = master.openParameter;
    switch (master.openType) {
        case OpenType::open:
        case OpenType::opened:
        case OpenType::stagemap_clear:
            return Message("G_stage_secret_unlock_003");
        case OpenType::stage_clear:
        case OpenType::three_star_get: {
            // For these two types the whole parameter is the stage id, with no comma to split.
            const StageData* named = FindStage(stages, parameter);
            if (!named) {
                return std::nullopt;
            }
            return engine::Format(
                Message(master.openType == OpenType::stage_clear ? "G_stage_secret_unlock_001"
                                                                 : "G_stage_secret_unlock_002"),
                NameOf(*named));
        }
        case OpenType::stage_clear_stagemap:
            // The parameter is the target and is not parsed: with 3 stages cleared and "10" asked
            // for, the message gets 3 and "10".
            return engine::Format(Message("G_stage_secret_unlock_004"), ClearedCount(stages),
                                  parameter);
        case OpenType::star_get_stagemap:
            return engine::Format(Message("G_stage_secret_unlock_005"), StarCount(stages),
                                  parameter);
        case OpenType::stage_hiscore:
        case OpenType::stage_score_get_total: {
            const auto split = SplitScore(parameter);
            // A parameter without a comma and an id not in the list both end as a null stage, so
            // one test covers them.
            const StageData* named = split ? FindStage(stages, split->first) : nullptr;
            if (!named) {
                return std::nullopt;
            }
            if (master.openType == OpenType::stage_hiscore) {
                return engine::Format(Message("G_stage_secret_unlock_006"), NameOf(*named),
                                      split->second);
            }
            return engine::Format(Message("G_stage_secret_unlock_007"), NameOf(*named),
                                  split->second, named->totalScore);
        }
    }
    // The switch has no default; an open type without a case ends here and is treated as
    // unresolved.
    return std::nullopt;
}

}  // namespace

std::string StageMapSecretUnlockText(const StageData& secret,
                                     const std::vector<StageData>& stages) {
    if (secret.stageMaster) {
        if (std::optional<std::string> text = TextOf(*secret.stageMaster, stages)) {
            return *text;
        }
        // Reached by an open type without a case and by a parameter that names no listed stage. A
        // value without a name is logged as its number.
        const auto name = Zavel::Common::Json::EnumToName(secret.stageMaster->openType);
        engine::Log::Info("stage unknown open type=[" +
                          (name ? std::string(*name)
                                : std::to_string(static_cast<int>(secret.stageMaster->openType))) +
                          "]");
    }
    // A secret stage without a master comes straight here, with no log line.
    return Message("G_stage_secret_unlock_003");
}

}  // namespace Zavel::Scenes::StageMap
