/*
 * Separates the score that was set from the score on display: SetScore may be called at any time,
 * and updateProc moves the digits.
 */
#pragma once

#include <cstdint>

#include "Common/UIComponents/UIDigitFixNumber/CountNumber.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberTextLong.h"
#include "Scenes/Game/UI/UIBase.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Game::UI {

// The play's score, counting toward the newest value; it holds still while paused.
class UIScore : public UIBase {
public:
    void SetScore(std::int64_t score);
    void SetFadeSkill(bool value) override;

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float dt) override;

private:
    // The picture that SetFadeSkill tints itself.
    engine::Ref<engine::Image> scoreBase;
    engine::Ref<Zavel::Common::UIComponents::UIDigitFixNumber::UIDigitFixNumberTextLong>
        scoreDigitText;
    // Looked up under the same "ScoreText" path as scoreDigitText, and supplies the value drawn
    // there.
    engine::Ref<Zavel::Common::UIComponents::UIDigitFixNumber::CountNumberLong> countNumber;
};

}  // namespace Zavel::Scenes::Game::UI
