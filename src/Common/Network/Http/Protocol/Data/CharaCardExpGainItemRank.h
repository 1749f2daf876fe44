#pragma once

#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ExpGainItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct CharaCardExpGainItemRank : ExpGainItemData {
    bool isForAllChara = false;

    template <class Self = CharaCardExpGainItemRank>
    static constexpr auto Fields() {
        return std::tuple_cat(std::tuple{Json::Field("isForAllChara", &Self::isForAllChara)},
                              ExpGainItemData::Fields());
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
