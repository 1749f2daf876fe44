/*
 * Decides when a block is big enough to explode or to show its alert. Init fills a normal and a
 * fever size per block type; isFever selects the table, and the skill's addition goes on top of
 * either. Init must run first, as the sizes come from the parameters.
 */
#include "Scenes/Game/Blocks/BlockExplosionSize.h"

#include <utility>

namespace Zavel::Scenes::Game::Blocks {
namespace {

std::size_t Index(EBlockType type) {
    return static_cast<std::size_t>(type);
}

}  // namespace

// Expands to one CryptoInt(0) per block type, so the count follows BlockTypeCount.
BlockExplosionSize::Sizes BlockExplosionSize::makeSizes() {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return Sizes{((void)I, Zavel::Common::Utility::CryptoInt(0))...};
    }
    (std::make_index_sequence<BlockTypeCount>{});
}

void BlockExplosionSize::Init(const BlockBaseParam& baseParam, const BlockTypeParams& typeParams) {
    alertBeforeSize = baseParam.AlertBeforeSize();
    isFever = false;
    for (std::size_t i = 0; i < BlockTypeCount; ++i) {
        const auto type = static_cast<EBlockType>(i);
        setSize(type, baseParam.ExplosionSize());
        // The count is tested first, so a type without parameters is not looked up and simply has
        // no fever stop.
        feverExplosionStops[i] = i < static_cast<std::size_t>(typeParams.Count()) &&
                                 typeParams.GetParam(type).FeverExplosionStop();
    }
    skillAddExplosionSize.Value(0);
}

// Writes both tables, so after Init fever alone does not change a size.
void BlockExplosionSize::setSize(EBlockType type, int size) {
    explosionSizes[Index(type)].Value(size);
    feverExplosionSizes[Index(type)].Value(size);
}

int BlockExplosionSize::GetExplosionSize(EBlockType type) const {
    const auto& sizes = isFever ? feverExplosionSizes : explosionSizes;
    return sizes[Index(type)].Value() + skillAddExplosionSize.Value();
}

bool BlockExplosionSize::IsExplosion(EBlockType type, int checkSize) const {
    if (isFever && feverExplosionStops[Index(type)]) {
        return false;
    }
    return IsExplosionSize(type, checkSize);
}

bool BlockExplosionSize::IsExplosionSize(EBlockType type, int checkSize) const {
    const int size = GetExplosionSize(type);
    // A size of 0 or less means no explosion at all. With 10 and a skill addition of 2, a block
    // explodes from 12 on.
    return size > 0 && checkSize >= size;
}

bool BlockExplosionSize::IsAlert(EBlockType type, int size) const {
    // With an explosion size of 12 and alertBeforeSize 3, the alert starts at 9. Fever stops are
    // not consulted here.
    return size >= GetExplosionSize(type) - alertBeforeSize;
}

}  // namespace Zavel::Scenes::Game::Blocks
