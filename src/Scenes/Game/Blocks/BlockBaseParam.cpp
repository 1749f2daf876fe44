/*
 * Sets up the per-size tables and reads single values out of them.
 */
#include "Scenes/Game/Blocks/BlockBaseParam.h"

namespace Zavel::Scenes::Game::Blocks {

void BlockBaseParam::Init() {
    for (auto& table : sizeScale) {
        table.Init();
    }
    adjacentDistanceCorrect.Init();
}

float BlockBaseParam::GetSizeScale(int index, int size) const {
    if (index < 0 || index >= static_cast<int>(sizeScale.size())) {
        return 0.0f;
    }
    return sizeScale[static_cast<std::size_t>(index)].GetParam(size);
}

// The table holds the part above 1: an entry of 0.2 gives 1.2, and 0 gives 1.
float BlockBaseParam::GetAdjacentDistanceCorrect(int size) const {
    return adjacentDistanceCorrect.GetParam(size) + 1.0f;
}

}  // namespace Zavel::Scenes::Game::Blocks
