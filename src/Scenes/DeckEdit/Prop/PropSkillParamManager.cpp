/*
 * Turns a prop skill into the text of its value, taken either from the parameter the skill carries
 * or from a table of parameters by rank. The table is one static shared by all callers; Init
 * replaces it whole, and until then every lookup by rank gives an empty text. Both GetParamText
 * overloads end in DisplayText, which logs an unreadable parameter and returns an empty text
 * instead of letting the error reach the screen.
 */
#include "Scenes/DeckEdit/Prop/PropSkillParamManager.h"

#include "Scenes/Game/PropItem/AbilityParamBase.h"
#include "Scenes/Game/PropItem/AbilityParamUtility.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::DeckEdit::Prop {
namespace {

bool IsNoSkill(const std::string& skillId) {
    return skillId.empty() || skillId == PropSkillParamManager::NoSkillId;
}

// A skill type or value the server sent that this build cannot read shows no value.
std::string DisplayText(const std::string& skillType, const std::string& paramJson) {
    namespace PropItem = Scenes::Game::PropItem;
    try {
        return PropItem::AbilityParamBase::GetDisplaySkillParamText(skillType, paramJson);
    } catch (const PropItem::AbilityParamError& e) {
        engine::Log::Error("prop skill value unreadable: " + std::string(e.what()));
        return "";
    }
}

}  // namespace

std::map<std::string, std::vector<PropSkillParamManager::PropSkillParamData>>&
PropSkillParamManager::SkillParamDatas() {
    static std::map<std::string, std::vector<PropSkillParamData>> datas;
    return datas;
}

void PropSkillParamManager::Init(std::map<std::string, std::vector<PropSkillParamData>> datas) {
    SkillParamDatas() = std::move(datas);
}

std::string PropSkillParamManager::GetParamText(const PropSkillData& skill) {
    return IsNoSkill(skill.skillId) ? "" : DisplayText(skill.skillType, skill.paramJson);
}

std::string PropSkillParamManager::GetParamText(const PropSkillData& skill, int rank) {
    const auto found = SkillParamDatas().find(skill.skillId);
    // Rank 0 would pass the size test and then index before the first entry, so it is refused on
    // its own. With a list of 5, ranks 1 to 5 read entries 0 to 4 and rank 6 gives an empty text.
    if (IsNoSkill(skill.skillId) || found == SkillParamDatas().end() || rank < 1 ||
        static_cast<std::size_t>(rank) > found->second.size()) {
        return "";
    }
    // The type of the skill, not its id: an id names no ability type.
    return DisplayText(skill.skillType,
                       found->second[static_cast<std::size_t>(rank) - 1].paramJson);
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
