#pragma once

#include "Common/UIComponents/UIDigitFixNumber/CountNumber.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberTextInt.h"
#include "Scenes/Game/UI/UIBase.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Game::UI {

// The coins of the play with their icon, the target of flying coins; it counts on while
// paused.
class UICoin : public UIBase {
public:
    void SetCoin(int coin) { countNumber->SetValue(coin); }
    void AdjustPosition(float ratio);
    engine::Vec3 Position() const { return position; }
    void SetFadeSkill(bool value) override;

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float dt) override;

private:
    engine::Ref<engine::Image> coinBase;
    engine::Ref<engine::Image> icon;
    engine::Ref<Zavel::Common::UIComponents::UIDigitFixNumber::UIDigitFixNumberTextInt> coinText;
    engine::Ref<Zavel::Common::UIComponents::UIDigitFixNumber::CountNumberInt> countNumber;
    engine::Vec3 position{};
};

}  // namespace Zavel::Scenes::Game::UI
