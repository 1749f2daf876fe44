#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

enum class CharaType { normal = 0, ex = 1 };
constexpr auto EnumNames(CharaType) {
    return std::array{Json::EnumName{CharaType::normal, "normal"},
                      Json::EnumName{CharaType::ex, "ex"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
