#pragma once

#include <map>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/PropSkillData.h"
#include "Common/Network/Http/Protocol/Data/PropSkillParamData.h"

namespace Zavel::Scenes::DeckEdit::Prop {

// Prop skills' values by rank, from the prop list's answer.
class PropSkillParamManager {
public:
    using PropSkillData = Zavel::Common::Network::Http::Protocol::Data::PropSkillData;
    using PropSkillParamData = Zavel::Common::Network::Http::Protocol::Data::PropSkillParamData;

    static inline const std::string NoSkillId = "no_skill";

    // Entry i of a skill's list holds rank i + 1.
    static void Init(std::map<std::string, std::vector<PropSkillParamData>> datas);
    // The skill's value with its unit; empty for no skill or a value that cannot be read.
    static std::string GetParamText(const PropSkillData& skill);
    // The value the skill would have at `rank` (from 1), read by the skill's own type; empty
    // for a rank beyond its list.
    static std::string GetParamText(const PropSkillData& skill, int rank);

private:
    static std::map<std::string, std::vector<PropSkillParamData>>& SkillParamDatas();
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
