#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

enum class PuzzleType { stagemap = 0, stagechara = 1 };
constexpr auto EnumNames(PuzzleType) {
    return std::array{Json::EnumName{PuzzleType::stagemap, "stagemap"},
                      Json::EnumName{PuzzleType::stagechara, "stagechara"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
