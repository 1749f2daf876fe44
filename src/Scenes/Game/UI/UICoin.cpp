/*
 * Shows the coin count and keeps the world position of its icon. SetCoin hands the new value to
 * the counter, and updateProc carries the counter's display value into the digits step by step.
 * The icon comes from the play's UI parameters when they have one, else an image is added to the
 * icon's place.
 */
#include "Scenes/Game/UI/UICoin.h"

#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/UI/AdjustedPosition.h"
#include "Scenes/Game/UI/UIParam.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Game::UI {

using namespace Zavel::Common::UIComponents::UIDigitFixNumber;

void UICoin::init(const GameParam& gameParam) {
    coinBase = part<engine::Image>("Base/PanGameHeaderCoin01");
    if (engine::SceneObject* iconRoot = child("Icon")) {
        const UIParam* param = gameParam.GetUIParam();
        engine::SceneObject* given = param ? param->UICoinIcon() : nullptr;
        engine::Image* image = nullptr;
        if (given) {
            given->SetParent(iconRoot, false);
            image = given->GetComponent<engine::Image>();
            // The given object may hold its image on itself or on a child; either way the image
            // takes the size of the Icon object it now sits under.
            if (!image) {
                image = given->GetComponentInChildren<engine::Image>(true);
            }
            if (image) {
                engine::RectTransform::Of(image->Owner())
                    .SetSizeDelta(engine::RectTransform::Of(*iconRoot).Size());
            }
        }
        if (!image) {
            image = iconRoot->AddComponent<engine::Image>();
        }
        icon = image;
        position = image->Owner().GetTransform().Position();
    }
    coinText = part<UIDigitFixNumberTextInt>("CoinText");
    countNumber = part<CountNumberInt>("CoinText");
    if (!IsUsable()) {
        return;
    }
    // Digits and counter both start from 0, so the first SetCoin counts up from there.
    coinText->SetValue(0, true);
    countNumber->SetValue(0);
    const auto mode = gameParam.GameMode();
    if (mode == GameParam::EMode::Introduction || mode == GameParam::EMode::Multi) {
        setEnableUI(false);
    }
}

void UICoin::AdjustPosition(float ratio) {
    position = AdjustedPosition(icon->Owner(), ratio);
}

void UICoin::updateProc(float dt) {
    // The counter steps first, so that the digits take this step's value and not the last one's.
    countNumber->UpdateProc(dt);
    coinText->SetValue(countNumber->GetDispValue(), true);
    coinText->UpdateProc(dt);
}

void UICoin::SetFadeSkill(bool value) {
    UIBase::SetFadeSkill(value);
    coinText->SetColor(value ? fadeColor : engine::Color::White());
    tint(coinBase.Get(), value);
    tint(icon.Get(), value);
}

}  // namespace Zavel::Scenes::Game::UI
