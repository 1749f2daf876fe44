#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

enum class PropFuncType { equip = 0, enhance = 1 };
constexpr auto EnumNames(PropFuncType) {
    return std::array{Json::EnumName{PropFuncType::equip, "equip"},
                      Json::EnumName{PropFuncType::enhance, "enhance"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
