#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// A loading tip; its text is a message id.
struct TipsData {
    std::string tipsId;
    std::string tipsMsgId;

    template <class Self = TipsData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("tipsId", &Self::tipsId),
                          Json::Field("tipsMsgId", &Self::tipsMsgId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
