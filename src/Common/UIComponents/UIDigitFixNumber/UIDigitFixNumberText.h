/*
 * Draws a number as one text per place, from right to left. calcDispParam measures the row and
 * counts the digits, the base class derives the centre of place 0 from that width, and updateDisp
 * walks left from there. Both passes use the same numberWidth and commaWidth, so the drawn row
 * fills the measured width. init must have collected the places under textRoot first; with none,
 * the width is 0 and nothing is drawn.
 */
#pragma once

#include <array>
#include <concepts>
#include <string>
#include <vector>

#include "Common/UIComponents/UIDigitFixNumber/PlaceInfo.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberBase.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Zavel::Common::UIComponents::UIDigitFixNumber {

// Places drawn as UI texts, always in fixed spacing and without a header.
template <std::signed_integral T>
class UIDigitFixNumberText : public UIDigitFixNumberBase<T> {
    using Base = UIDigitFixNumberBase<T>;

public:
    using TextInfo = PlaceInfo<engine::Text>;

    void SetColor(engine::Color color) override {
        for (const TextInfo& info : textArray) {
            for (engine::Text* t : {info.number.Get(), info.comma.Get()}) {
                if (t) {
                    t->SetColor(color);
                }
            }
        }
    }

    // Editor value.
    engine::Ref<engine::RectTransform> textRoot;

protected:
    void init() override {
        textArray.clear();
        if (engine::RectTransform* root = textRoot.Get()) {
            textArray = BuildPlaces<engine::Text>(root->Owner(), Base::checkCommaDigits);
        }
    }

    typename Base::DispParam calcDispParam(T value) const override {
        typename Base::DispParam param;
        T v = value;
        // The loop step divides v even on continue, so v holds what is left of the value from
        // place p upward.
        for (int p = 0; p < static_cast<int>(textArray.size()); ++p, Base::nextDigits(v)) {
            bool counted = true;
            if (p > 0 && !Base::IsEnableValue(v)) {
                if (!this->fillZero) {
                    continue;
                }
                // A filled zero takes up width but is no digit: 7 on three places measures three
                // widths with digits 1.
                counted = false;
            }
            if (this->commaEnable && Base::checkCommaDigits(p)) {
                param.textWidth += this->commaWidth;
            }
            param.textWidth += this->numberWidth;
            if (p == 0) {
                // Equals numberWidth, so isJustWidth makes no difference to where the row starts.
                param.firstTextWidth = param.textWidth;
            }
            param.digits += counted ? 1 : 0;
        }
        return param;
    }

    void updateDisp(engine::Vec3 textPos, T value, int digits) override {
        // Left-aligned 1234 with digits 16 wide and a separator of 8 is 72 wide: place 0 is
        // centred at 64, the next at 48 and 32 and, past the separator, 8.
        float x = textPos.x;
        bool shown = true;
        T v = value;
        for (int p = 0; p < static_cast<int>(textArray.size()); ++p) {
            const TextInfo& info = textArray[p];
            engine::Text* text = info.number.Get();
            if (p < digits) {
                if (text) {
                    text->SetText(numString()[Base::calcNumberIndex(v)]);
                }
                Base::nextDigits(v);
            } else if (this->fillZero) {
                if (text) {
                    text->SetText(numString()[0]);
                }
            } else {
                shown = false;
            }
            if (shown) {
                float step = this->numberWidth;
                if (this->commaEnable && Base::checkCommaDigits(p)) {
                    step += this->commaWidth;
                }
                if (p > 0) {
                    x -= step;
                }
            }
            if (engine::RectTransform* rect = info.rectTrans.Get()) {
                rect->SetAnchoredPosition({x, 0});
            }
            info.SetEnabled(shown, this->commaEnable);
        }
    }

    void OnCloned(const engine::CloneMap& map) override {
        Base::OnCloned(map);
        textRoot = map.Remap(textRoot);
        // Left empty so that a clone does not draw into the original's texts.
        textArray.clear();
    }

private:
    // Place texts are picked, never formatted.
    static const std::array<std::string, 10>& numString() {
        // Built on the first call and shared by the rows of one T.
        static const std::array<std::string, 10> strings = {"0", "1", "2", "3", "4",
                                                            "5", "6", "7", "8", "9"};
        return strings;
    }

    std::vector<TextInfo> textArray;
};

}  // namespace Zavel::Common::UIComponents::UIDigitFixNumber
