#pragma once

#include <cstdint>

#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberImageLong.h"
#include "Scenes/Game/UI/UIBase.h"

namespace Zavel::Scenes::Game::UI {

// The score of the running fever, shown only in fever and out of a skill; every fever starts
// it from 0.
class UIFeverScore : public UIBase {
public:
    void SetScore(std::int64_t score) { fixNumber->SetValue(score); }
    void SetFever(bool value) override;
    void SetSkill(bool value) override;
    void SetSkillEndMovie() override { show(baseObject, isFever); }

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float dt) override;

private:
    engine::Ref<Zavel::Common::UIComponents::UIDigitFixNumber::UIDigitFixNumberImageLong> fixNumber;
};

}  // namespace Zavel::Scenes::Game::UI
