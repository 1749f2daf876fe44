#pragma once

#include <string_view>

#include "Common/UIComponents/UIDigitFixNumber/CountNumber.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberTextInt.h"
#include "Scenes/Game/UI/UIBase.h"
#include "engine/core/math.h"

namespace Zavel::Scenes::Game::UI {

// A bonus-time counter: hidden until the bonus game shows it, counting toward the newest value,
// and the target of the effects that fly to it.
class UIMultiBonusCounter : public UIBase {
public:
    engine::Vec3 Position() const { return position; }
    // Shows or hides the counter; it stays stepped.
    void SetEnable(bool isEnable) { show(baseObject, isEnable); }

protected:
    explicit UIMultiBonusCounter(std::string_view digitsPath) : digitsPath(digitsPath) {}
    void setValue(int value) {
        if (IsEnableUI()) {
            countNumber->SetValue(value);
        }
    }
    void init(const GameParam& gameParam) override;
    void updateProc(float dt) override;

    engine::Vec3 position{};

private:
    std::string_view digitsPath;
    engine::Ref<Zavel::Common::UIComponents::UIDigitFixNumber::UIDigitFixNumberTextInt> text;
    engine::Ref<Zavel::Common::UIComponents::UIDigitFixNumber::CountNumberInt> countNumber;
};

// The coins the bonus game gained.
class UIMultiCoin : public UIMultiBonusCounter {
public:
    UIMultiCoin() : UIMultiBonusCounter("CoinBonusText") {}
    void SetCoin(int coin) { setValue(coin); }
    // The flying coins' target once the screen's layout is final.
    void AdjustPosition(float ratio);
};

// The points the bonus game's point blocks gave.
class UIMultiPoint : public UIMultiBonusCounter {
public:
    UIMultiPoint() : UIMultiBonusCounter("PointBonusText") {}
    void SetPoint(int point) { setValue(point); }
};

}  // namespace Zavel::Scenes::Game::UI
