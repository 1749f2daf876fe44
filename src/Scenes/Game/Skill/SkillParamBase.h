#pragma once

#include <vector>

#include "engine/core/random.h"

namespace Zavel::Scenes::Game::Skill {

class SkillParamBase {
public:
    // A per-level table of integers drawn by weight.
    struct ArrayInt {
        struct Entry {
            int num = 0;
            int prob = 0;  // weight of this value
        };
        std::vector<Entry> values;

        // One value drawn with the weights; 0 when there is nothing to draw.
        int GetNum() const {
            int sum = 0;
            for (const Entry& e : values) {
                sum += e.prob > 0 ? e.prob : 0;
            }
            if (sum <= 0) {
                return 0;
            }
            int pick = engine::Random::Shared().Range(0, sum);
            for (const Entry& e : values) {
                if (e.prob <= 0) {
                    continue;
                }
                if (pick < e.prob) {
                    return e.num;
                }
                pick -= e.prob;
            }
            return 0;
        }
    };
};

}  // namespace Zavel::Scenes::Game::Skill
