#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

enum class RankingResultCode { None = 0, Success = 1, NotReleased = 2, NotMeetCondition = 3 };
constexpr auto EnumNames(RankingResultCode) {
    return std::array{Json::EnumName{RankingResultCode::None, "None"},
                      Json::EnumName{RankingResultCode::Success, "Success"},
                      Json::EnumName{RankingResultCode::NotReleased, "NotReleased"},
                      Json::EnumName{RankingResultCode::NotMeetCondition, "NotMeetCondition"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
