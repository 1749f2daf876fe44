/*
 * Numbers the states of a mass and maps each to its JSON string.
 */
#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// Waiting has states of its own: open is 2 and waitTap is 3, so comparing for equality with open
// does not match a mass that waits for a tap. A value-initialised state is close.
enum class MassStateType {
    close = 0,
    waitOpenAnimation = 1,
    open = 2,
    waitTap = 3,
    waitClearAnimation = 4,
    clear = 5
};
constexpr auto EnumNames(MassStateType) {
    return std::array{Json::EnumName{MassStateType::close, "close"},
                      Json::EnumName{MassStateType::waitOpenAnimation, "waitOpenAnimation"},
                      Json::EnumName{MassStateType::open, "open"},
                      Json::EnumName{MassStateType::waitTap, "waitTap"},
                      Json::EnumName{MassStateType::waitClearAnimation, "waitClearAnimation"},
                      Json::EnumName{MassStateType::clear, "clear"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
