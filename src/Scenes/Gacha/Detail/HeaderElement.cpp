/*
 * Shows the body's message through the inherited showMessage and ignores its result, so an
 * unusable body changes nothing.
 */
#include "Scenes/Gacha/Detail/HeaderElement.h"

namespace Zavel::Scenes::Gacha::Detail {

void HeaderElement::ParseJsonAndSetupElement(const std::string& bodyStr, const std::string& attrStr,
                                             Zavel::Common::Utility::LoadChecker*) {
    showMessage(bodyStr, attrStr);
}

}  // namespace Zavel::Scenes::Gacha::Detail
