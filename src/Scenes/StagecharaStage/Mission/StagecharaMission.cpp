/*
 * Works out what a mass shows for its mission: a target, a record and a sentence with its
 * arguments. Make picks the row of kClasses for the mission id, reads the conditions that row
 * names from the mass record, and checks their targets before it fills anything in. GetDescription
 * and FillAmount then work only on the values Make stored, so a mass record changed later needs a
 * new StagecharaMission.
 */
#include "Scenes/StagecharaStage/Mission/StagecharaMission.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "Common/Error/ServerLog.h"
#include "Common/Json/EnumNames.h"
#include "Common/Master/MasterManager.h"
#include "Scenes/StageMap/StageMapReport.h"
#include "engine/core/log.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::StagecharaStage::Mission {
namespace {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;
using Data::MissionConditionType;
using Data::MissionId;
using Zavel::Common::Error::ServerLog;

// One mission the board knows: the condition it counts, the second condition whose target the
// sentence also names, and its sentences for a total-play mass and for the other kinds.
struct MissionClass {
    MissionId missionId;
    MissionConditionType condition;
    // When set, this condition must be present with a numeric target too, or Make gives no mission
    // at all.
    std::optional<MissionConditionType> leadingCondition;
    // Read only when leadingCondition is empty, so a row that sets both would never show the card
    // name.
    bool leadsWithCardName;
    const char* totalPlaySentence;
    const char* otherSentence;
};

// Make looks rows up by missionId and takes the first match, so a second row for the same id would
// have no effect. A mission id without a row here is reported and shows nothing.
constexpr MissionClass kClasses[] = {
    {MissionId::mission_totalScore, MissionConditionType::totalScore, std::nullopt, false,
     "G_Cstage_Mission_0005", "G_Cstage_Mission_0006"},
    {MissionId::mission_fever, MissionConditionType::fever, std::nullopt, false,
     "G_Cstage_Mission_0003", "G_Cstage_Mission_0002"},
    {MissionId::mission_getCoin, MissionConditionType::getCoin, std::nullopt, false,
     "G_Cstage_Mission_0007", "G_Cstage_Mission_0008"},
    {MissionId::mission_fuboErase, MissionConditionType::fuboErase, std::nullopt, false,
     "G_Cstage_Mission_0009", "G_Cstage_Mission_0010"},
    {MissionId::mission_fuboEraseTotalSize, MissionConditionType::fuboEraseTotalSize,
     MissionConditionType::fuboUpperSize, false, "G_Cstage_Mission_0014", "G_Cstage_Mission_0015"},
    {MissionId::mission_needUsePoint, MissionConditionType::needUsePoint, std::nullopt, true,
     "G_Cstage_Mission_0019", "G_Cstage_Mission_0019"},
};

// Falls back to the number for a value that has no name, so a report still tells which value came
// in.
template <class E>
std::string NameOf(E value) {
    const auto name = Zavel::Common::Json::EnumToName(value);
    return name ? std::string(*name) : std::to_string(static_cast<int>(value));
}

const Data::StagecharaMassMissionConditionResVo* ConditionOf(
    const MissionConditionType type, const Data::StagecharaMassResVo& mass) {
    if (!mass.massMissionConditionResVoMap) {
        return nullptr;
    }
    for (const auto& [key, condition] : *mass.massMissionConditionResVoMap) {
        if (key == type) {
            return &condition;
        }
    }
    return nullptr;
}

// The whole text must be one decimal number that fits 64 bits: "120" gives 120 and "-5" gives -5,
// while "", "12a" and "+5" give none. The check on end is what turns down "12a", since from_chars
// alone would accept its leading 12.
std::optional<std::int64_t> ParseTarget(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<StagecharaMission> StagecharaMission::Make(const MassResVo& mass,
                                                         std::string cardNameMsgId) {
    const auto found =
        std::find_if(std::begin(kClasses), std::end(kClasses),
                     [&](const MissionClass& c) { return c.missionId == mass.missionId; });
    if (found == std::end(kClasses)) {
        ServerLog::SendError(
            ServerLog::Request::Tag::StagecharaMissionNotFound,
            "no-controlled by mission id.[missionId=" + NameOf(mass.missionId) + "].",
            ServerLog::ExcludeType::TagAndMessageEqual);
        engine::Log::Warning("no-controlled by mission id.");
        return std::nullopt;
    }
    // Returns the target as text, not as a number, because the sentence shows it just as the
    // response wrote it. The parse here is only a check.
    const auto targetText = [&](MissionConditionType type) -> std::optional<std::string> {
        const auto* condition = ConditionOf(type, mass);
        if (!condition) {
            StageMap::ReportOnce("mass " + mass.massId + " has no condition " + NameOf(type));
            return std::nullopt;
        }
        std::string text = mass.isEasy ? condition->mastEasyValue : condition->mastValue;
        if (!ParseTarget(text)) {
            StageMap::ReportOnce("mass " + mass.massId +
                                 " has a target that is no number: " + text);
            return std::nullopt;
        }
        return text;
    };
    const auto main = targetText(found->condition);
    if (!main) {
        return std::nullopt;
    }
    StagecharaMission mission;
    // Neither dereference can be empty: targetText has already found this condition and parsed
    // this same text.
    mission.target = *ParseTarget(*main);
    mission.record = ConditionOf(found->condition, mass)->value;
    mission.sentenceId = mass.missionType == Data::MissionType::totalPlay ? found->totalPlaySentence
                                                                          : found->otherSentence;
    // The leading target comes first in the sentence and the main one second. For
    // mission_fuboEraseTotalSize that is the fuboUpperSize target, then the fuboEraseTotalSize
    // target, while the meter still counts the latter.
    if (found->leadingCondition) {
        const auto leading = targetText(*found->leadingCondition);
        if (!leading) {
            return std::nullopt;
        }
        mission.firstArgument = *leading;
        mission.secondArgument = *main;
        mission.hasSecondArgument = true;
    } else if (found->leadsWithCardName) {
        mission.firstArgument =
            cardNameMsgId.empty()
                ? std::string()
                : Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
                      cardNameMsgId);
        mission.secondArgument = *main;
        mission.hasSecondArgument = true;
    } else {
        mission.firstArgument = *main;
    }
    return mission;
}

// The number of arguments given to Format follows hasSecondArgument, so the flag has to agree with
// the placeholders in the message text.
std::string StagecharaMission::GetDescription() const {
    const std::string format =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(sentenceId);
    return hasSecondArgument ? engine::Format(format, firstArgument, secondArgument)
                             : engine::Format(format, firstArgument);
}

// The early return also keeps the division below from dividing by zero.
float StagecharaMission::FillAmount() const {
    if (target <= 0) {
        return 1.0f;
    }
    // With a target of 200, a record of 50 fills 0.25 and a record of 300 is cut to 200 and fills
    // 1. A negative record would give a negative fill, which the clamp raises to 0.
    const double fill = static_cast<double>(std::min(target, record)) / static_cast<double>(target);
    return static_cast<float>(std::clamp(fill, 0.0, 1.0));
}

}  // namespace Zavel::Scenes::StagecharaStage::Mission
