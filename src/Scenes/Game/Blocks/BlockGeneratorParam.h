/*
 * Holds the tuning values for block generation and describes them for JSON through the Fields
 * functions. Each Fields returns a tuple pairing a name with a member, and the outer one covers
 * the lists whose element types carry their own. Outside code reads the values through const
 * accessors; the class has no setters.
 */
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
    // The values are indexes into addLimitInfos, so renumbering a mode without reordering the data
    // would give it another mode's limits.
    enum class AddParamType : int { Normal = 0, BigBlock = 1, Bonus = 2, SkillActionReplenish = 3 };
    // Has to follow the enum by hand when a mode is added.
    static constexpr std::size_t AddParamTypeCount = 4;

    struct AddLimitInfo {
        std::int32_t maxBlockNum = 0;  // the Center not counted; also the first fill's count
        std::int32_t lowerNum = 0;
        std::int32_t upperSize = 0;
        bool isReplenishLastBlock = false;

        template <class Self = AddLimitInfo>
        static constexpr auto Fields() {
            using Zavel::Common::Json::Field;
            // A member left out of this tuple is not described to JSON, so a new limit needs an
            // entry here too.
            return std::tuple{Field("maxBlockNum", &Self::maxBlockNum),
                              Field("lowerNum", &Self::lowerNum),
                              Field("upperSize", &Self::upperSize),
                              Field("isReplenishLastBlock", &Self::isReplenishLastBlock)};
        }
    };

    // One character's share of the first fill; SizeRate[k] is the share of size k + 1.
    struct FirstReplenishRate {
        int CharaIndexRate = 0;
        // The index is one below the size: {3, 1} gives size 1 a share of 3 and size 2 a share of
        // 1.
        std::vector<int> SizeRate;

        template <class Self = FirstReplenishRate>
        static constexpr auto Fields() {
            using Zavel::Common::Json::Field;
            return std::tuple{Field("CharaIndexRate", &Self::CharaIndexRate),
                              Field("SizeRate", &Self::SizeRate)};
        }
    };

    // One planned block of the first fill.
    struct FirstReplenishInfo {
        int CharaIndex = 0;
        // The size itself, not an index into SizeRate: an entry taken from SizeRate[0] has Size 1.
        // The default 0 matches no entry.
        int Size = 0;
    };

    const std::vector<AddLimitInfo>& AddLimitInfos() const { return addLimitInfos; }
    const AddLimitInfo& GetAddLimitInfo(AddParamType type) const {
        // The index is not checked, so the list must reach the type asked for:
        // SkillActionReplenish needs at least four entries.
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

    template <class Self = BlockGeneratorParam>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        // As a member, this function can name the private fields, which lets them be described
        // without setters.
        return std::tuple{Field("addLimitInfos", &Self::addLimitInfos),
                          Field("replenishAngle", &Self::replenishAngle),
                          Field("replenishBaseDist", &Self::replenishBaseDist),
                          Field("firstReplenishBaseDist", &Self::firstReplenishBaseDist),
                          Field("replenishAddDist", &Self::replenishAddDist),
                          Field("replenishDelayTime", &Self::replenishDelayTime),
                          Field("firstReplenishRates", &Self::firstReplenishRates)};
    }

private:
    // Empty in a default-constructed object, so the limits must be filled before GetAddLimitInfo
    // is called.
    std::vector<AddLimitInfo> addLimitInfos;
    float replenishAngle = 0.0f;
    float replenishBaseDist = 0.0f;
    float firstReplenishBaseDist = 0.0f;
    float replenishAddDist = 0.0f;
    float replenishDelayTime = 0.0f;
    std::vector<FirstReplenishRate> firstReplenishRates;
};

}  // namespace Zavel::Scenes::Game::Blocks
