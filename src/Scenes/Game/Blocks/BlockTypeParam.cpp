/*
 * Derives the lookup values of a block kind from its parsed fields.
 */
#include "Scenes/Game/Blocks/BlockTypeParam.h"

#include <algorithm>

#include "Scenes/Game/GameScriptableObject.h"

namespace Zavel::Scenes::Game::Blocks {

void BlockTypeParam::Init() {
    calcMass = GameScriptableObject::InitParam(mass);
    calcMassLastIndex = static_cast<int>(calcMass.size()) - 1;
    colliderVectors.clear();
    for (const auto& point : colliderPoints) {
        colliderVectors.push_back(point.ToVec2());
    }
}

float BlockTypeParam::CalcMass(int size) const {
    // With an empty table the last index is -1, and std::clamp requires its upper bound not to lie
    // below its lower one.
    if (calcMass.empty()) {
        return 0.0f;
    }
    return calcMass[static_cast<std::size_t>(std::clamp(size, 0, calcMassLastIndex))].Value();
}

}  // namespace Zavel::Scenes::Game::Blocks
