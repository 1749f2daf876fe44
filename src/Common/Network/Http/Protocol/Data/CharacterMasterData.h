#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// A character with the message id of its name.
struct CharacterMasterData {
    std::string charaId;
    std::string charaNameMsgId;
    std::int32_t orderNumber = 0;

    template <class Self = CharacterMasterData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaId", &Self::charaId),
                          Json::Field("charaNameMsgId", &Self::charaNameMsgId),
                          Json::Field("orderNumber", &Self::orderNumber)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
