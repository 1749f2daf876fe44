#pragma once

#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ExpGainItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct CharaCardExpGainItemLevel : ExpGainItemData {
    static constexpr auto Fields() {
        return std::tuple_cat(std::tuple{}, ExpGainItemData::Fields());
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
