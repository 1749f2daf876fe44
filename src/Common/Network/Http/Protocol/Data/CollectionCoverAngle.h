#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

enum class CollectionCoverAngle { left = 0, right = 1 };
constexpr auto EnumNames(CollectionCoverAngle) {
    return std::array{Json::EnumName{CollectionCoverAngle::left, "left"},
                      Json::EnumName{CollectionCoverAngle::right, "right"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
