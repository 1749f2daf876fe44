/*
 * Joins the sprite renderer row with a 32-bit counting value; showing the largest numbers in full
 * takes ten digit places.
 */
#pragma once

#include <cstdint>

#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberCounted.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberSprite.h"

namespace Zavel::Common::UIComponents::UIDigitFixNumber {

class UIDigitFixNumberSpriteInt final
    : public UIDigitFixNumberCounted<UIDigitFixNumberSprite, std::int32_t> {};

}  // namespace Zavel::Common::UIComponents::UIDigitFixNumber
