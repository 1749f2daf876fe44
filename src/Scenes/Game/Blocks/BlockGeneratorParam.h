#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"

namespace Zavel::Scenes::Game::Blocks {

// Generation settings: limits per mode, refill geometry and timing, first-fill shares. The block
// templates per kind come from the game scene's object templates, not from this data.
class BlockGeneratorParam {
public:
    enum class AddParamType : int { Normal = 0, BigBlock = 1, Bonus = 2, SkillActionReplenish = 3 };
    static constexpr std::size_t AddParamTypeCount = 4;

    struct AddLimitInfo {
        std::int32_t maxBlockNum = 0;  // the Center not counted; also the first fill's count
        std::int32_t lowerNum = 0;
        std::int32_t upperSize = 0;
        bool isReplenishLastBlock = false;

        static constexpr auto Fields() {
            using Common::Json::Field;
            return std::tuple{Field("maxBlockNum", &AddLimitInfo::maxBlockNum),
                              Field("lowerNum", &AddLimitInfo::lowerNum),
                              Field("upperSize", &AddLimitInfo::upperSize),
                              Field("isReplenishLastBlock", &AddLimitInfo::isReplenishLastBlock)};
        }
    };

    // One character's share of the first fill; SizeRate[k] is the share of size k + 1.
    struct FirstReplenishRate {
        int CharaIndexRate = 0;
        std::vector<int> SizeRate;

        static constexpr auto Fields() {
            using Common::Json::Field;
            return std::tuple{Field("CharaIndexRate", &FirstReplenishRate::CharaIndexRate),
                              Field("SizeRate", &FirstReplenishRate::SizeRate)};
        }
    };

    // One planned block of the first fill.
    struct FirstReplenishInfo {
        int CharaIndex = 0;
        int Size = 0;
    };

    const std::vector<AddLimitInfo>& AddLimitInfos() const { return addLimitInfos; }
    const AddLimitInfo& GetAddLimitInfo(AddParamType type) const {
        return addLimitInfos[static_cast<std::size_t>(type)];
    }
    float ReplenishAngle() const { return replenishAngle; }
    float ReplenishBaseDist() const { return replenishBaseDist; }
    float FirstReplenishBaseDist() const { return firstReplenishBaseDist; }
    float ReplenishAddDist() const { return replenishAddDist; }
    float ReplenishDelayTime() const { return replenishDelayTime; }
    const std::vector<FirstReplenishRate>& FirstReplenishRates() const {
        return firstReplenishRates;
    }

    static constexpr auto Fields() {
        using Common::Json::Field;
        using T = BlockGeneratorParam;
        return std::tuple{Field("addLimitInfos", &T::addLimitInfos),
                          Field("replenishAngle", &T::replenishAngle),
                          Field("replenishBaseDist", &T::replenishBaseDist),
                          Field("firstReplenishBaseDist", &T::firstReplenishBaseDist),
                          Field("replenishAddDist", &T::replenishAddDist),
                          Field("replenishDelayTime", &T::replenishDelayTime),
                          Field("firstReplenishRates", &T::firstReplenishRates)};
    }

private:
    std::vector<AddLimitInfo> addLimitInfos;
    float replenishAngle = 0.0f;
    float replenishBaseDist = 0.0f;
    float firstReplenishBaseDist = 0.0f;
    float replenishAddDist = 0.0f;
    float replenishDelayTime = 0.0f;
    std::vector<FirstReplenishRate> firstReplenishRates;
};

}  // namespace Zavel::Scenes::Game::Blocks
