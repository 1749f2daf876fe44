#pragma once

#include <cstdint>

#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberSpriteLong.h"
#include "Scenes/Game/Effect/EffectKinds.h"

namespace Zavel::Scenes::Game::Effect {

// A number shown in sprite digits, entering afresh on every reuse and kept inside the screen.
class EffectNumberSprite : public EffectAnimator {
public:
    using Digits = Zavel::Common::UIComponents::UIDigitFixNumber::UIDigitFixNumberSpriteLong;

    // Template data: whose bounds give the least size of the effect (may be null).
    void SetSizeSpriteRenderer(engine::SpriteRenderer* renderer) { sizeSpriteRenderer = renderer; }

    void InitTemplateProperty() override;
    void UpdateProc(float dt) override;
    void SetNumber(std::int64_t num);
    std::int64_t GetValue() const;
    Digits* Number() const { return number.Get(); }
    // Pulled in by half the digits' (or the size sprite's) width and height.
    void IntoScreen() override;

protected:
    void OnEnable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<Digits> number;
    engine::Ref<engine::SpriteRenderer> sizeSpriteRenderer;
};

// The running chain counter; it remembers the number before the cap.
class EffectNumberSpriteChain : public EffectNumberSprite {
public:
    int RealNum() const { return realNum; }
    void RealNum(int value) { realNum = value; }

private:
    int realNum = 0;
};

}  // namespace Zavel::Scenes::Game::Effect
