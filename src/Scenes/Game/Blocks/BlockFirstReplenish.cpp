/*
 * Builds a shuffled list of character and size pairs from the refill settings, which GetInfo then
 * hands out by index. Init splits the block count over the characters, splits each character's
 * share over the sizes, shuffles the result and last adds the one-off bonuses under a cap. The
 * passive bonus is drawn at each GetInfo call instead, so it is not part of the stored plan and is
 * not held to that cap.
 */
#include "Scenes/Game/Blocks/BlockFirstReplenish.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "Common/Extensions/CollectionExtensions.h"
#include "Scenes/Game/Blocks/ShareDistribution.h"

namespace Zavel::Scenes::Game::Blocks {

int DrawPassiveReplenishBonus(const BlockFirstReplenish::PassiveBonusParams& params) {
    int bonus = 0;
    for (const auto& param : params) {
        if (param && param->replenishBonusSize) {
            bonus += param->replenishBonusSize->GetNum();
        }
    }
    return bonus;
}

void BlockFirstReplenish::Init(const BlockGeneratorParam& param, int charaExplosionSize,
                               const FirstReplenishAbilityBonus& abilities, int maxBlockNum,
                               int blockCharaNum) {
    // Passive bonuses set before Init are dropped here, so they have to be set again after it.
    passiveReplenishBonusParams.clear();
    info.clear();
    info.reserve(static_cast<std::size_t>(std::max(maxBlockNum, 0)));
    const auto& rates = param.FirstReplenishRates();
    const std::size_t n =
        std::min(static_cast<std::size_t>(std::max(blockCharaNum, 0)), rates.size());
    std::vector<int> charaShares(n);
    for (std::size_t i = 0; i < n; ++i) {
        charaShares[i] = rates[i].CharaIndexRate;
    }
    const std::vector<int> counts = ShareDistribution::Distribute(maxBlockNum, charaShares);
    for (std::size_t i = 0; i < n; ++i) {
        for (int size : ShareDistribution::SizeList(1, counts[i], rates[i].SizeRate)) {
            info.push_back({static_cast<int>(i), size});
        }
    }
    Zavel::Common::Extensions::ShuffleArray(std::span(info));
    // With an explosion size of 7 the cap is 6, so neither bonus below lifts an opening block to
    // its explosion.
    const int cap = charaExplosionSize - 1;
    addAllSizeBonus(abilities.allSizeBonus, cap);
    if (!abilities.charaSizeBonus.empty()) {
        addCharaSizeBonus(abilities.charaSizeBonus, cap, blockCharaNum);
    }
}

void BlockFirstReplenish::addAllSizeBonus(int bonus, int cap) {
    // Hands out one point per block and pass, in shuffled order. Sizes 1, 1, 3 with a bonus of 3
    // and a cap of 3 go to 2, 2, 3 and then to 3, 2, 3.
    while (bonus > 0) {
        bool given = false;
        for (auto& entry : info) {
            if (bonus == 0) {
                break;
            }
            if (entry.Size < cap) {
                ++entry.Size;
                --bonus;
                given = true;
            }
        }
        if (!given) {
            break;  // every block is at the cap: the rest is dropped
        }
    }
}

void BlockFirstReplenish::addCharaSizeBonus(const std::vector<int>& bonus, int cap,
                                            int blockCharaNum) {
    std::vector<int> order(static_cast<std::size_t>(std::max(blockCharaNum, 0)));
    std::iota(order.begin(), order.end(), 0);
    // The shuffle decides which characters get the bonuses. With four characters and bonuses 2 and
    // 1, two different characters are picked; the planned blocks of one gain 2 and those of the
    // other gain 1.
    Zavel::Common::Extensions::ShuffleArray(std::span(order));
    const std::size_t k = std::min(order.size(), bonus.size());
    for (std::size_t i = 0; i < k; ++i) {
        for (auto& entry : info) {
            if (entry.CharaIndex == order[i]) {
                entry.Size = std::min(entry.Size + bonus[i], cap);
            }
        }
    }
}

bool BlockFirstReplenish::GetInfo(int infoIndex, int& charaIndex, int& size) const {
    if (infoIndex < 0 || infoIndex >= Count()) {
        return false;
    }
    const auto& entry = info[static_cast<std::size_t>(infoIndex)];
    charaIndex = entry.CharaIndex;
    // The draw is made anew at each call, so asking twice for the same index can give two sizes.
    size = entry.Size + DrawPassiveReplenishBonus(passiveReplenishBonusParams);
    return true;
}

}  // namespace Zavel::Scenes::Game::Blocks
