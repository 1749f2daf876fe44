#pragma once

#include <concepts>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/core/clone_map.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIDigitFixNumber {

enum class EAlign { Left = 0, Center = 1, Right = 2 };

// A non-negative integer on a fixed row of authored places, child p of the root showing the
// digit of 10^p. Places are never made or destroyed, only given a glyph, a position and a
// visibility.
template <std::signed_integral T>
class UIDigitFixNumberBase : public engine::Component {
public:
    static constexpr int commaDigits = 3;

    virtual void UpdateProc(float dt) = 0;
    virtual void SetColor(engine::Color color) = 0;
    virtual void SetValue(T value, bool forceDisp = false) = 0;
    virtual void AddValue(T value, bool forceDisp = false) = 0;
    virtual T Value() const = 0;

    // Draws at once without touching the counting value; a negative value is never drawn
    // and leaves the row as it was.
    void UpdateDisp(T value) {
        if (!IsVisibleValue(value)) {
            return;
        }
        const DispParam param = calcDispParam(value);
        textWidth = param.textWidth;
        updateDisp({getTextStartPosX(param.textWidth, param.firstTextWidth), 0, 0}, value,
                   param.digits);
    }
    float TextWidth() const { return textWidth; }

    bool IsAnimatorState(std::string_view state) const {
        engine::Animator* a = animator.Get();
        return a && a->CurrentState(0).name == state;
    }
    bool IsAnimatorState(int state) const {
        engine::Animator* a = animator.Get();
        return a && a->CurrentState(0).fullPathHash == state;
    }
    void SetAnimatorTrigger(std::string_view trigger) { animator->SetTrigger(trigger); }
    void SetAnimatorTrigger(int trigger) { animator->SetTrigger(trigger); }

    // Editor values.
    engine::Ref<engine::Animator> animator;
    EAlign align = EAlign::Left;
    bool commaEnable = false;
    // Places above the highest digit show "0" instead of being hidden.
    bool fillZero = false;
    // Image and sprite rows space places by the widths of the glyphs shown.
    bool isJustWidth = false;
    float numberWidth = 16;
    float commaWidth = 16;

protected:
    struct DispParam {
        int digits = 0;
        float textWidth = 0;
        float firstTextWidth = 0;
    };

    virtual void init() = 0;
    virtual DispParam calcDispParam(T value) const = 0;
    virtual void updateDisp(engine::Vec3 textPos, T value, int digits) = 0;

    static void nextDigits(T& value) { value /= 10; }
    static int calcNumberIndex(T value) { return static_cast<int>(value % 10); }
    static bool IsEnableValue(T value) { return value > 0; }
    static bool IsVisibleValue(T value) { return value >= 0; }
    static bool checkCommaDigits(int digits) { return digits >= 1 && digits % commaDigits == 0; }

    // The centre of place 0.
    float getTextStartPosX(float width, float firstTextWidth) const {
        const float w0 = isJustWidth ? firstTextWidth : numberWidth;
        switch (align) {
            case EAlign::Left:
                return width - w0 / 2;
            case EAlign::Center:
                return (width - w0) / 2;
            case EAlign::Right:
                return -w0 / 2;
        }
        return 0;
    }

    void OnCreate() override { init(); }
    void OnCloned(const engine::CloneMap& map) override { animator = map.Remap(animator); }

private:
    float textWidth = 0;
};

}  // namespace Zavel::Common::UIComponents::UIDigitFixNumber
