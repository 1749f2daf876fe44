#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct CharaCardNameData {
    std::string charaNameMsgId;
    std::string cardNameMsgId;
    std::string cardVersionMsgId;

    template <class Self = CharaCardNameData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaNameMsgId", &Self::charaNameMsgId),
                          Json::Field("cardNameMsgId", &Self::cardNameMsgId),
                          Json::Field("cardVersionMsgId", &Self::cardVersionMsgId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
