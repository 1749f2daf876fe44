#pragma once

#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Utility/CryptoFloat.h"
#include "Common/Utility/CryptoInt.h"

namespace Zavel::Scenes::Game {

// Base of the play's tuning records: editor lists of increments turned into masked running sums.
class GameScriptableObject {
public:
    // Entry i is the sum of entries 0 to i.
    static std::vector<Zavel::Common::Utility::CryptoFloat> InitParam(
        std::span<const float> srcParam);
    // The same for integer increments; the sums wrap as 32-bit values rather than overflow.
    static std::vector<Zavel::Common::Utility::CryptoInt> InitParam(
        std::span<const std::int32_t> srcParam);

    // An editor list of increments by index (usually a size) with its running sums.
    struct CalcParamFloat {
        std::vector<float> param;
        std::vector<Zavel::Common::Utility::CryptoFloat> calcParam;
        int lastIndex = -1;

        void Init();
        // The sum up to min(index, lastIndex); an index below 0 (a size driven negative by a
        // skill or a bomb) reads entry 0 rather than before the table, an empty table 0.
        float GetParam(int index) const;

        template <class Self = CalcParamFloat>
        static constexpr auto Fields() {
            return std::tuple{Zavel::Common::Json::Field("param", &Self::param)};
        }
    };
};

}  // namespace Zavel::Scenes::Game
