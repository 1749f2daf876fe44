#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"

namespace Zavel::Scenes::Game::Blocks {

// The board's effect tuning: thresholds picking the small, normal or big variant of the crash,
// size and gain effects, and the chain counter's digit scale by size.
class BlockEffectParam {
public:
    static constexpr std::string_view File = "block_effect_param.json";
    // Each threshold list picks one of three neighbouring effect kinds.
    static constexpr std::size_t MaxThresholds = 3;

    // Throws BoardTuningError when a list breaks the rules above.
    static BlockEffectParam Parse(std::string_view json);
    static BlockEffectParam Make(std::vector<int> crash, std::vector<int> getSize,
                                 std::vector<int> addSize, std::vector<float> chainScale);

    int GetCrashEffectIndex(int chainSize) const {
        return ThresholdIndex(crashEffectSize, chainSize);
    }
    int CalcGetSizeEffectIndex(int getSize) const {
        return ThresholdIndex(getSizeEffectSize, getSize);
    }
    int CalcAddSizeEffectIndex(int addSize) const {
        return ThresholdIndex(addSizeEffectSize, addSize);
    }
    float CalcDispChainScale(int chainNum) const;

    // The index of the last threshold the value reaches; 0 below the first.
    static int ThresholdIndex(const std::vector<int>& thresholds, int value);

    template <class Self = BlockEffectParam>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple{Field("crashEffectSize", &Self::crashEffectSize),
                          Field("getSizeEffectSize", &Self::getSizeEffectSize),
                          Field("addSizeEffectSize", &Self::addSizeEffectSize),
                          Field("dispChainEffectScale", &Self::dispChainEffectScale)};
    }

private:
    void check() const;

    std::vector<int> crashEffectSize;
    std::vector<int> getSizeEffectSize;
    std::vector<int> addSizeEffectSize;
    std::vector<float> dispChainEffectScale;
};

}  // namespace Zavel::Scenes::Game::Blocks
