#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// The kind of a gacha; it picks the panel and the draw machine that show it.
enum class GachaType { scene = 0, character = 1, beginner = 2, boostup = 3 };
constexpr auto EnumNames(GachaType) {
    return std::array{Json::EnumName{GachaType::scene, "scene"},
                      Json::EnumName{GachaType::character, "character"},
                      Json::EnumName{GachaType::beginner, "beginner"},
                      Json::EnumName{GachaType::boostup, "boostup"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
