#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

enum class ComplateResultCode {
    success = 0,
    not_exist_master = 1,
    unchecked_receipt = 2,
    illegal_receipt = 3
};
constexpr auto EnumNames(ComplateResultCode) {
    return std::array{Json::EnumName{ComplateResultCode::success, "success"},
                      Json::EnumName{ComplateResultCode::not_exist_master, "not_exist_master"},
                      Json::EnumName{ComplateResultCode::unchecked_receipt, "unchecked_receipt"},
                      Json::EnumName{ComplateResultCode::illegal_receipt, "illegal_receipt"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
