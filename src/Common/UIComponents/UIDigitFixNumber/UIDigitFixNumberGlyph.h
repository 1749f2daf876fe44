/*
 * Draws a number from right to left over a row of sprite places. calcDispParam measures the text
 * and counts its digits, the base class turns that width into the centre of place 0, and
 * updateDisp walks left from there, setting glyphs and positions. The derived classes fill places
 * in init and supply the glyph widths, the header offset and the way to move a place. A value with
 * more digits than places loses the high ones: 12345 on three places without a header shows 345.
 */
#pragma once

#include <array>
#include <concepts>
#include <vector>

#include "Common/UIComponents/UIDigitFixNumber/PlaceInfo.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberBase.h"
#include "engine/render/sprite.h"

namespace Zavel::Common::UIComponents::UIDigitFixNumber {

// Places drawn as glyph sprites on a drawing component G (a UI image or a sprite renderer),
// optionally with a header as the last place, whose glyph the row never sets.
template <std::signed_integral T, class G>
class UIDigitFixNumberGlyph : public UIDigitFixNumberBase<T> {
    using Base = UIDigitFixNumberBase<T>;

public:
    using Info = PlaceInfo<G>;

    void SetColor(engine::Color color) override {
        for (const Info& info : places) {
            for (G* g : {info.number.Get(), info.comma.Get()}) {
                if (g) {
                    g->SetColor(color);
                }
            }
        }
    }

    // Editor values; numSprite is indexed by digit.
    bool headerEnable = false;
    std::array<engine::SpritePtr, 10> numSprite;

protected:
    // The width of a glyph in the row's units.
    virtual float pixelWidth(const engine::SpritePtr& sprite) const = 0;
    virtual float headerOffset() const = 0;
    virtual void placeAt(const Info& info, float x) = 0;

    bool checkHeader(int index) const {
        return headerEnable && index + 1 == static_cast<int>(places.size());
    }

    typename Base::DispParam calcDispParam(T value) const override {
        typename Base::DispParam param;
        T v = value;
        for (int p = 0; p < static_cast<int>(places.size()); ++p, Base::nextDigits(v)) {
            const bool header = checkHeader(p);
            bool counted = true;
            if (p > 0 && !Base::IsEnableValue(v) && !header) {
                if (!this->fillZero) {
                    // The walk goes on rather than stopping, since a header in the last place must
                    // still be measured.
                    continue;
                }
                counted = false;
            }
            param.textWidth += commaWidthAt(p);
            // The header is measured by the glyph of what is left of the value.
            param.textWidth += this->isJustWidth ? pixelWidth(numSprite[Base::calcNumberIndex(v)])
                                                 : this->numberWidth;
            if (header) {
                param.textWidth += headerOffset();
            }
            if (p == 0) {
                param.firstTextWidth = param.textWidth;
            }
            // A header counts as a digit here and updateDisp takes it off again: 12 on four places
            // with a header gives digits 3 and limit 2.
            param.digits += counted ? 1 : 0;
        }
        return param;
    }

    void updateDisp(engine::Vec3 textPos, T value, int digits) override {
        const int limit = headerEnable ? digits - 1 : digits;
        float x = textPos.x;
        float last = 0;
        T v = value;
        for (int p = 0; p < static_cast<int>(places.size()); ++p) {
            const Info& info = places[p];
            const bool header = checkHeader(p);
            bool shown = true;
            int idx = 0;
            if (!header) {
                if (p < limit) {
                    idx = Base::calcNumberIndex(v);
                    Base::nextDigits(v);
                } else if (!this->fillZero) {
                    shown = false;
                }
                if (G* g = info.number.Get(); g && shown) {
                    g->SetSprite(numSprite[idx]);
                }
            }
            if (shown) {
                // Hidden places leave x and last alone, so a header closes up to the highest digit
                // shown.
                const float prev = last;
                const float cur =
                    this->isJustWidth && !header ? pixelWidth(numSprite[idx]) : this->numberWidth;
                if (p > 0) {
                    // With just widths the centres lie half of each neighbour apart: glyphs 10 and
                    // 20 wide give 15.
                    x -= (this->isJustWidth ? prev / 2 + cur / 2 : cur) + commaWidthAt(p) +
                         (header ? headerOffset() : 0);
                }
                last = cur;
            }
            // Comes after SetSprite because the image row sizes the place to its current glyph.
            placeAt(info, x);
            info.SetEnabled(shown, this->commaEnable);
        }
    }

    std::vector<Info> places;

private:
    float commaWidthAt(int p) const {
        if (!this->commaEnable || !Base::checkCommaDigits(p)) {
            return 0;
        }
        if (!this->isJustWidth) {
            return this->commaWidth;
        }
        // A place without a separator adds nothing here, while fixed spacing adds commaWidth
        // regardless.
        G* comma = places[p].comma.Get();
        return comma ? pixelWidth(comma->GetSprite()) : 0;
    }
};

}  // namespace Zavel::Common::UIComponents::UIDigitFixNumber
