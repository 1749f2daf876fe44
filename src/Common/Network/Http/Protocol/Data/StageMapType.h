/*
 * Names the two kinds of stage map and pairs each value with its JSON text, "normal" or "hard".
 */
#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

enum class StageMapType { normal = 0, hard = 1 };
constexpr auto EnumNames(StageMapType) {
    return std::array{Json::EnumName{StageMapType::normal, "normal"},
                      Json::EnumName{StageMapType::hard, "hard"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
