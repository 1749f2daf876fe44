#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct ExchangeErrorInfo {
    std::string errorCode;
    std::string errorMsgText;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("errorCode", &ExchangeErrorInfo::errorCode),
                          Json::Field("errorMsgText", &ExchangeErrorInfo::errorMsgText)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
