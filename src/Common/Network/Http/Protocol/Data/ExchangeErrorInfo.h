#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct ExchangeErrorInfo {
    std::string errorCode;
    std::string errorMsgText;

    template <class Self = ExchangeErrorInfo>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("errorCode", &Self::errorCode),
                          Json::Field("errorMsgText", &Self::errorMsgText)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
