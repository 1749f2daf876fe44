/*
 * Shows a room play's big block figures: the size, the explosion count and the chest count. In any
 * other mode init switches the widget off before looking up a part, and the setters then do
 * nothing. Explosion and chest counts go straight to their digits, while the size passes through a
 * counter that updateProc steps and copies to the digits.
 */
#include "Scenes/Game/UI/UIMultiBigBlock.h"

#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/UI/UIParam.h"

namespace Zavel::Scenes::Game::UI {

void UIMultiBigBlock::init(const GameParam& gameParam) {
    if (gameParam.GameMode() != GameParam::EMode::Multi) {
        setEnableUI(false);
        return;
    }
    bigBlockBgImage = part<engine::Image>("OodamaBG");
    bigBlockImage = part<engine::Image>("Block/BigChaBlock");
    bigBlockSizeBaseImage = part<engine::Image>("OodamaCount/Base/PanCountBase01");
    chestBaseImage = part<engine::Image>("ChestCount/Base/PanChestCountBase01");
    sizeText = part<DigitsInt>("OodamaCount/SizeCountText");
    explosionText = part<DigitsInt>("OodamaCount/BurstCountText");
    chestText = part<DigitsInt>("ChestCount/ChestCountText");
    countSizeNumber = part<Zavel::Common::UIComponents::UIDigitFixNumber::CountNumberInt>(
        "OodamaCount/SizeCountText");
    // The parts are first dereferenced below this check, so a failed one leaves sprite and digits
    // untouched.
    if (!IsUsable()) {
        return;
    }
    bigBlockImage->SetSprite(gameParam.GetUIParam()->MultiParam().BigBlockSprite());
    for (DigitsInt* digits : {sizeText.Get(), explosionText.Get(), chestText.Get()}) {
        digits->SetValue(0, true);
    }
    countSizeNumber->SetValue(0);
}

void UIMultiBigBlock::SetBigBlockSize(int bigBlockSize) {
    if (IsEnableUI()) {
        // Only the counter takes the new size here; sizeText changes at the next updateProc.
        countSizeNumber->SetValue(bigBlockSize);
    }
}

void UIMultiBigBlock::SetExplosionCount(int explosionCount) {
    if (IsEnableUI()) {
        explosionText->SetValue(explosionCount, true);
    }
}

void UIMultiBigBlock::SetChestCount(int chestCount) {
    if (IsEnableUI()) {
        chestText->SetValue(chestCount, true);
    }
}

void UIMultiBigBlock::updateProc(float dt) {
    // The counter steps before its value is copied; the other way round, the size would show one
    // step late.
    countSizeNumber->UpdateProc(dt);
    sizeText->SetValue(countSizeNumber->GetDispValue(), true);
    for (DigitsInt* digits : {sizeText.Get(), explosionText.Get(), chestText.Get()}) {
        digits->UpdateProc(dt);
    }
}

// The size and chest digits keep their colour.
void UIMultiBigBlock::SetFadeSkill(bool value) {
    UIBase::SetFadeSkill(value);
    if (!IsEnableUI()) {
        return;
    }
    for (engine::Image* image : {bigBlockBgImage.Get(), bigBlockImage.Get(),
                                 bigBlockSizeBaseImage.Get(), chestBaseImage.Get()}) {
        tint(image, value);
    }
    // Ending the fade sets plain white, not a remembered colour.
    explosionText->SetColor(value ? fadeColor : engine::Color::White());
}

}  // namespace Zavel::Scenes::Game::UI
