#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/OrderedMap.h"

namespace Zavel::Scenes::Game::Skill {

// The just-block-count skill's extra input: the score of each character card id.
class SkillRequireParam {
public:
    using ScoreMap = Zavel::Common::Json::OrderedMap<std::string, std::int64_t>;

    const ScoreMap& CharaScoreMap() const { return charaScoreMap; }
    void SetJustBlockCount(ScoreMap map) { charaScoreMap = std::move(map); }

private:
    ScoreMap charaScoreMap;
};

}  // namespace Zavel::Scenes::Game::Skill
