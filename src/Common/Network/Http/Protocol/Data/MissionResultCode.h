/*
 * Numbers the outcomes of a mission request and maps each to its JSON string.
 */
#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

enum class MissionResultCode {
    // Zero is None and not success, so compare with Success (1). A test for non-zero would also
    // accept Expired, AlreadyReceived and InvalidRequest.
    None = 0,
    Success = 1,
    Expired = 2,
    AlreadyReceived = 3,
    InvalidRequest = 4
};
constexpr auto EnumNames(MissionResultCode) {
    return std::array{Json::EnumName{MissionResultCode::None, "None"},
                      Json::EnumName{MissionResultCode::Success, "Success"},
                      Json::EnumName{MissionResultCode::Expired, "Expired"},
                      Json::EnumName{MissionResultCode::AlreadyReceived, "AlreadyReceived"},
                      Json::EnumName{MissionResultCode::InvalidRequest, "InvalidRequest"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
