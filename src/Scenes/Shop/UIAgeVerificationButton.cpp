/*
 * Puts the two message texts of an age band on its row and hands the row's tap to the callback
 * given to Init.
 */
#include "Scenes/Shop/UIAgeVerificationButton.h"

#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"

namespace Zavel::Scenes::Shop {

void UIAgeVerificationButton::Init(const char* ageTextKey, const char* priceTextKey,
                                   std::function<void()> buttonCallback) {
    textAge->SetTextFromMessageMasterId(ageTextKey);
    textPrice->SetTextFromMessageMasterId(priceTextKey);
    buttonAgeVerification->SetOnClickAction(std::move(buttonCallback));
}

// Without the remapping a clone would keep the references copied from its original.
void UIAgeVerificationButton::OnCloned(const engine::CloneMap& map) {
    buttonAgeVerification = map.Remap(buttonAgeVerification);
    textAge = map.Remap(textAge);
    textPrice = map.Remap(textPrice);
}

}  // namespace Zavel::Scenes::Shop
