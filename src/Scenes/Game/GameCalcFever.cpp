/*
 * Turns a deleted block list into fever points with integer math. Init loads the tuning tables and
 * the props' explosion bonus; CalcFeverPoint then uses the chain formula for a list without the
 * TapImpact flag and the delete formula for one with it. Rates count in parts of 10000 and the
 * explosion bonus in percent. Divisions drop the fraction, so reordering the steps changes
 * results.
 */
#include "Scenes/Game/GameCalcFever.h"

#include <algorithm>

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/GameFeverParam.h"
#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/PropItem/GameAbilityParams.h"
#include "Scenes/Game/WrapMath.h"

namespace Zavel::Scenes::Game {

using namespace WrapMath;

namespace {

// An index outside the table takes the nearest entry: with 5 entries, 9 reads entry 4 and -1 reads
// entry 0.
std::int32_t lookup(const std::vector<Zavel::Common::Utility::CryptoInt>& table, int index) {
    if (table.empty()) {
        return 0;
    }
    const int last = static_cast<int>(table.size()) - 1;
    return table[static_cast<std::size_t>(std::clamp(index, 0, last))].Value();
}

}  // namespace

void GameCalcFever::Init(const GameParam* gameParam, const GameFeverParam& feverParam) {
    feverBasePoint = feverParam.feverBasePoint;
    feverPointChains = feverParam.InitFeverPointChains();
    feverPointSizes = feverParam.InitFeverPointSizes();
    feverPointDeleteRate.Value(feverParam.feverPointDeleteRate);
    abilityFeverGaugeBonusOnExplosion.Value(0);
    if (gameParam) {
        const PropItem::GameAbilityParams* abilities = gameParam->AbilityParams();
        // Kept as a whole percentage: a bonus of 20 is stored as 120, and 100 changes nothing.
        // Without gameParam the 0 set above remains, which CalcFeverPoint skips.
        abilityFeverGaugeBonusOnExplosion.Value(
            Add32(abilityBonusPercent, abilities ? abilities->GetFeverGaugeBonusOnExplosion() : 0));
    }
}

std::int32_t GameCalcFever::GetChainBonus(int chainNum) const {
    return lookup(feverPointChains, chainNum);
}

std::int32_t GameCalcFever::GetSizeBonus(int size) const {
    return lookup(feverPointSizes, size);
}

std::int32_t GameCalcFever::CalcFeverPointChain(std::int32_t basePoint, std::int32_t chainNum,
                                                std::int32_t chainBonus, std::int32_t size,
                                                std::int32_t sizeBonus) {
    // With base 10, 5 blocks, chain bonus 1000, size 6 and size bonus 500, chainPart is 50 * 15000
    // / 10000 = 75, and the result is 13000 * 75 / 10000 = 97.
    const std::int32_t chainPart = Mul32(Mul32(basePoint, chainNum),
                                         Add32(Mul32(chainNum, chainBonus), feverPointBasisPoint)) /
                                   feverPointBasisPoint;
    return Mul32(Add32(Mul32(size, sizeBonus), feverPointBasisPoint), chainPart) /
           feverPointBasisPoint;
}

std::int32_t GameCalcFever::CalcFeverPointDelete(std::int32_t deleteSize,
                                                 std::int32_t feverPointDeleteRate) {
    // Points grow with the square of the size, but the inner division truncates first: size 7 at
    // rate 5000 gives 7 * 3 = 21, not 24.
    return Mul32(deleteSize, Mul32(deleteSize, feverPointDeleteRate) / feverPointBasisPoint);
}

std::int32_t GameCalcFever::CalcFeverPoint(const Blocks::BlockList& list) const {
    const std::int32_t size = list.CalcSize();
    if (!list.SearchTestFlag(Blocks::EFlags::TapImpact)) {
        const auto chainNum = static_cast<std::int32_t>(list.List().size());
        return CalcFeverPointChain(feverBasePoint, chainNum, GetChainBonus(chainNum), size,
                                   GetSizeBonus(size));
    }
    std::int32_t points = CalcFeverPointDelete(size);
    const std::int32_t bonus = abilityFeverGaugeBonusOnExplosion.Value();
    // One exploding block is enough to scale the whole tap: 21 points at 120 percent become 25.
    const bool exploding =
        std::any_of(list.List().begin(), list.List().end(),
                    [](const Blocks::BlockObject* b) { return b->IsExplosion(); });
    if (bonus > 0 && exploding) {
        points = Mul32(points, bonus) / abilityBonusPercent;
    }
    return points;
}

}  // namespace Zavel::Scenes::Game
