#pragma once

#include <cstdint>
#include <vector>

#include "Common/Utility/CryptoInt.h"

namespace Zavel::Scenes::Game {

class GameFeverParam;
class GameParam;
namespace Blocks {
class BlockList;
}

// Fever points of a deleted list, in 32-bit integer steps: a chain by its length and size, a
// tap by its size, more for a tap that reached explosion size when props say so.
class GameCalcFever {
public:
    static constexpr std::int32_t feverPointBasisPoint = 10000;
    static constexpr std::int32_t abilityBonusPercent = 100;

    // Without play parameters there is no explosion bonus.
    void Init(const GameParam* gameParam, const GameFeverParam& feverParam);
    std::int32_t CalcFeverPoint(const Blocks::BlockList& list) const;
    // 0 from an empty table.
    std::int32_t GetChainBonus(int chainNum) const;
    std::int32_t GetSizeBonus(int size) const;

    static std::int32_t CalcFeverPointChain(std::int32_t basePoint, std::int32_t chainNum,
                                            std::int32_t chainBonus, std::int32_t size,
                                            std::int32_t sizeBonus);
    static std::int32_t CalcFeverPointDelete(std::int32_t deleteSize,
                                             std::int32_t feverPointDeleteRate);
    std::int32_t CalcFeverPointDelete(std::int32_t deleteSize) const {
        return CalcFeverPointDelete(deleteSize, feverPointDeleteRate.Value());
    }

private:
    std::int32_t feverBasePoint = 0;
    std::vector<Zavel::Common::Utility::CryptoInt> feverPointChains;
    std::vector<Zavel::Common::Utility::CryptoInt> feverPointSizes;
    Zavel::Common::Utility::CryptoInt feverPointDeleteRate{0};
    Zavel::Common::Utility::CryptoInt abilityFeverGaugeBonusOnExplosion{0};
};

}  // namespace Zavel::Scenes::Game
