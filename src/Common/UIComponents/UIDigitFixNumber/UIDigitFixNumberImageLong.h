/*
 * Joins the UI image row with a 64-bit counting value; showing the largest numbers in full takes
 * nineteen digit places.
 */
#pragma once

#include <cstdint>

#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberCounted.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberImage.h"

namespace Zavel::Common::UIComponents::UIDigitFixNumber {

class UIDigitFixNumberImageLong final
    : public UIDigitFixNumberCounted<UIDigitFixNumberImage, std::int64_t> {};

}  // namespace Zavel::Common::UIComponents::UIDigitFixNumber
