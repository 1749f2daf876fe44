#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Scenes/Game/Skill/SkillAction.h"
#include "Scenes/Game/Skill/SkillParamRecord.h"
#include "Scenes/Game/Skill/SkillSelect.h"

namespace Zavel::Scenes::Game::Skill {

// A skill that the play cannot run: a kind outside its enum, or parameters that do not read.
class SkillParamException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SkillParamUtility {
public:
    // The kinds as the start answers send them: a value name, or a digit text naming a value.
    static SkillSelect SelectFromName(std::string_view name);
    static SkillAction ActionFromName(std::string_view name);

    // The record of the class the kind calls for, read from the kind's JSON text.
    static SkillSelectRecord convertFromSelectParam(SkillSelect selectType,
                                                    std::string_view selectParamJson);
    static SkillActionRecord convertFromActionParam(SkillAction actionType,
                                                    std::string_view actionParamJson);

    // The characters and bombs that a skill can put on the board.
    static std::vector<std::string> getAppearCharaCardIdList(SkillAction actionType,
                                                             const SkillActionRecord& actionParam);
    static std::vector<std::string> getAppearBombIdList(SkillAction actionType,
                                                        const SkillActionRecord& actionParam);
    // Percent of the owner's character score; 0 leaves that score unscaled.
    static int getAppearCharaCardIdBaseScoreRate(const std::string& charaCardId,
                                                 SkillAction actionType,
                                                 const SkillActionRecord& actionParam);
};

}  // namespace Zavel::Scenes::Game::Skill
