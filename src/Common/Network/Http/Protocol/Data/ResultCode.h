#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

enum class ResultCode {
    Success = 0,
    Expired = 1,
    AlreadyReceived = 2,
    UpperLimit = 3,
    InjusticeRequest = 4,
    UnknownError = 5
};
constexpr auto EnumNames(ResultCode) {
    return std::array{Json::EnumName{ResultCode::Success, "Success"},
                      Json::EnumName{ResultCode::Expired, "Expired"},
                      Json::EnumName{ResultCode::AlreadyReceived, "AlreadyReceived"},
                      Json::EnumName{ResultCode::UpperLimit, "UpperLimit"},
                      Json::EnumName{ResultCode::InjusticeRequest, "InjusticeRequest"},
                      Json::EnumName{ResultCode::UnknownError, "UnknownError"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
