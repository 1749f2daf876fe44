/*
 * Joins the UI text row with a 32-bit counting value; showing the largest numbers in full takes
 * ten places.
 */
#pragma once

#include <cstdint>

#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberCounted.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberText.h"

namespace Zavel::Common::UIComponents::UIDigitFixNumber {

class UIDigitFixNumberTextInt final
    : public UIDigitFixNumberCounted<UIDigitFixNumberText, std::int32_t> {};

}  // namespace Zavel::Common::UIComponents::UIDigitFixNumber
