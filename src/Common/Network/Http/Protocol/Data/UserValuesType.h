#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// The keys of the user values: the two tutorial bit lists.
enum class UserValuesType { Tutorial = 0, TutorialSituation = 1 };
constexpr auto EnumNames(UserValuesType) {
    return std::array{Json::EnumName{UserValuesType::Tutorial, "Tutorial"},
                      Json::EnumName{UserValuesType::TutorialSituation, "TutorialSituation"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
