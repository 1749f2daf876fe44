#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// A loading tip; its text is a message id.
struct TipsData {
    std::string tipsId;
    std::string tipsMsgId;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("tipsId", &TipsData::tipsId),
                          Json::Field("tipsMsgId", &TipsData::tipsMsgId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
