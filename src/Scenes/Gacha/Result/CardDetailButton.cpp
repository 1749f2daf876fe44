/*
 * One closure serves both the click and the long press of the button, so either gesture plays the
 * tap sound and then runs the caller's callback.
 */
#include "Scenes/Gacha/Result/CardDetailButton.h"

#include <utility>

#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/DeckEdit/DetailLongPress.h"

namespace Zavel::Scenes::Gacha::Result {

void SetCardDetailButton(Zavel::Common::UIComponents::UIButton& button,
                         std::function<void()> openDetail) {
    auto open = [openDetail = std::move(openDetail)] {
        Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
            Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_001);
        // An empty callback is allowed: the button still sounds but opens nothing.
        if (openDetail) {
            openDetail();
        }
    };
    button.SetOnClickAction(open);
    Zavel::Scenes::DeckEdit::SetDetailLongPress(button, open);
}

}  // namespace Zavel::Scenes::Gacha::Result
