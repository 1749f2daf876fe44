/*
 * Joins the UI text row with a 64-bit counting value; showing the largest numbers in full takes
 * nineteen places.
 */
#pragma once

#include <cstdint>

#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberCounted.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberText.h"

namespace Zavel::Common::UIComponents::UIDigitFixNumber {

class UIDigitFixNumberTextLong final
    : public UIDigitFixNumberCounted<UIDigitFixNumberText, std::int64_t> {};

}  // namespace Zavel::Common::UIComponents::UIDigitFixNumber
