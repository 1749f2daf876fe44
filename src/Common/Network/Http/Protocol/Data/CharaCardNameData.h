#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct CharaCardNameData {
    std::string charaNameMsgId;
    std::string cardNameMsgId;
    std::string cardVersionMsgId;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaNameMsgId", &CharaCardNameData::charaNameMsgId),
                          Json::Field("cardNameMsgId", &CharaCardNameData::cardNameMsgId),
                          Json::Field("cardVersionMsgId", &CharaCardNameData::cardVersionMsgId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
