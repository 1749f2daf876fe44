#pragma once

#include <cstdint>

#include "Common/UIComponents/UIDigitFixNumber/CountNumber.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberTextLong.h"
#include "Scenes/Game/UI/UIBase.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Game::UI {

// The room's shared score and the player's own, each counting toward its newest value.
class UIMultiScore : public UIBase {
public:
    void SetMultiScore(std::int64_t score);
    void SetUserScore(std::int64_t score);
    // Shows or hides the scores; they stay stepped.
    void SetEnable(bool isEnable) { show(baseObject, isEnable); }
    void SetFadeSkill(bool value) override;

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float dt) override;

private:
    using DigitsLong = Zavel::Common::UIComponents::UIDigitFixNumber::UIDigitFixNumberTextLong;
    using CountLong = Zavel::Common::UIComponents::UIDigitFixNumber::CountNumberLong;

    engine::Ref<engine::Image> multiScoreBase;
    engine::Ref<engine::Image> userScoreBase;
    engine::Ref<engine::Image> userScoreLine;
    engine::Ref<DigitsLong> userScoreText;
    engine::Ref<DigitsLong> multiScoreText;
    engine::Ref<CountLong> userScoreCountNumber;
    engine::Ref<CountLong> multiScoreCountNumber;
};

}  // namespace Zavel::Scenes::Game::UI
