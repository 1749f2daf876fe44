/*
 * Checks the number displays that draw a value digit by digit into a prepared row of places, in
 * text, UI image and sprite form and for 32-bit and 64-bit values. A helper builds the row and the
 * display over it, then reads back the shown glyphs, positions and colours in one form, so that
 * the same typed tests fit the different displays. UpdateDisp draws a value at once, while
 * SetValue and AddValue move a target that UpdateProc follows. The harness in the fixture is set
 * up before a row is built and outlives it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberImageInt.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberImageLong.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberSpriteInt.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberSpriteLong.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberTextInt.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberTextLong.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/testing/harness.h"

using namespace Zavel::Common::UIComponents::UIDigitFixNumber;

namespace {

// Picks the kind of row by the root member that a display has. A display with neither textRoot nor
// imageRoot is treated as a sprite row.
template <class D>
concept TextRow = requires(D d) {
    d.textRoot;
};
template <class D>
concept ImageRow = requires(D d) {
    d.imageRoot;
};

// Glyphs named by what they show, 16 texels wide at one texel per unit, so a sprite row
// measures like a UI row.
struct Glyphs {
    // 176 texels hold eleven glyphs of 16: indices 0 to 9 for the digits and 10 for the
    // placeholders, separators and header.
    engine::TexturePtr texture = std::make_shared<engine::Texture>(176, 16);
    engine::SpritePtr Make(int index, std::string name) const {
        return engine::CreateSprite(texture, {16.0f * index, 0, 16, 16}, {0.5f, 0.5f}, 1,
                                    std::move(name));
    }
};

// A row of `places` places (plus a header when asked), a separator under places 3, 6 and 9,
// and the display D over it, created the way a loaded scene creates it.
template <class D>
class Row {
public:
    using G =
        std::conditional_t<TextRow<D>, engine::Text,
                           std::conditional_t<ImageRow<D>, engine::Image, engine::SpriteRenderer>>;

    Row(int places, bool header, auto configure) {
        root = engine::SceneObject::Create("Row");
        // Child 0 is the ones place and higher places follow, so the child index is the power of
        // ten. A header comes last, at index `places`.
        for (int p = 0; p < places + (header ? 1 : 0); ++p) {
            auto* place = engine::SceneObject::Create("Place", root);
            add(*place, header && p == places ? "H" : "8");
            // The separator is a child of its place and is shown or hidden with it. In a row of
            // three places with a header, the header is child 3 and gets one too.
            if (p > 0 && p % 3 == 0) {
                add(*engine::SceneObject::Create("Comma", place), ",");
            }
        }
        auto* owner = engine::SceneObject::Create("Display");
        // The owner stays inactive until the root, the glyphs and the settings from configure are
        // in place, so the display doesn't start with an empty root.
        owner->SetActive(false);
        display = owner->AddComponent<D>();
        if constexpr (TextRow<D>) {
            display->textRoot = &engine::RectTransform::Of(*root);
        } else {
            for (int i = 0; i < 10; ++i) {
                // A glyph is named after its digit, which is how Read can tell what an image or
                // sprite place shows.
                display->numSprite[i] = glyphs.Make(i, std::to_string(i));
            }
            display->headerEnable = header;
            if constexpr (ImageRow<D>) {
                display->imageRoot = &engine::RectTransform::Of(*root);
            } else {
                display->spriteRoot = root;
            }
        }
        configure(*display);
        owner->SetActive(true);
    }

    // The shown glyphs from the highest place down, a separator as ",".
    std::string Read() const { return Read(*root); }
    std::string Read(const engine::SceneObject& root) const {
        std::string out;
        // Starts at the last child and counts down to 0. The test comes before the decrement, so
        // the unsigned index doesn't wrap inside the loop.
        for (std::size_t p = root.ChildCount(); p-- > 0;) {
            engine::SceneObject* place = root.Child(p);
            // Only a place's own active flag counts, so hidden leading places add nothing: 12 in
            // four places reads as "12".
            if (!place->ActiveSelf()) {
                continue;
            }
            out += glyph(*place);
            // The separator is written after its digit since it stands to the right of it: place 3
            // of 1234 reads "1,".
            if (place->ChildCount() > 0 && place->Child(0)->ActiveSelf()) {
                out += ",";
            }
        }
        return out;
    }

    // The centre of place p relative to the row, in a unit that is the same for the three kinds
    // because a glyph is 16 wide in each.
    float X(int p) const {
        engine::SceneObject& place = *root->Child(p);
        if constexpr (std::is_same_v<G, engine::SpriteRenderer>) {
            return place.GetTransform().LocalPosition().x;
        } else {
            return engine::RectTransform::Of(place).AnchoredPosition().x;
        }
    }
    engine::Color Tint(engine::SceneObject& o) const { return o.GetComponent<G>()->GetColor(); }

    engine::SceneObject* root = nullptr;
    D* display = nullptr;

private:
    void add(engine::SceneObject& o, const char* shown) {
        auto* g = o.AddComponent<G>();
        if constexpr (std::is_same_v<G, engine::Text>) {
            g->SetText(shown);
        } else {
            // The slot is 10 for whatever is shown; the tests tell these sprites apart by name,
            // not by picture.
            g->SetSprite(glyphs.Make(10, shown));
        }
    }
    std::string glyph(engine::SceneObject& place) const {
        const G& g = *place.GetComponent<G>();
        if constexpr (std::is_same_v<G, engine::Text>) {
            return g.GetText();
        } else {
            return g.GetSprite()->name;
        }
    }

    Glyphs glyphs;
};

template <class D>
class DigitFixNumberTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
};
using Displays = ::testing::Types<UIDigitFixNumberTextInt, UIDigitFixNumberTextLong,
                                  UIDigitFixNumberImageInt, UIDigitFixNumberImageLong,
                                  UIDigitFixNumberSpriteInt, UIDigitFixNumberSpriteLong>;
TYPED_TEST_SUITE(DigitFixNumberTest, Displays);

}  // namespace

TYPED_TEST(DigitFixNumberTest, DrawsDigitsSeparatorsAndAlignment) {
    const struct {
        const char* name;
        int value;
        int places;
        bool comma;
        bool fillZero;
        EAlign align;
        const char* row;
        float width;
        std::vector<std::pair<int, float>> xs;  // place, centre
    } kCases[] = {
        {"zero", 0, 4, false, false, EAlign::Right, "0", 16, {{0, -8}}},
        {"zero filled", 0, 4, false, true, EAlign::Right, "0000", 64, {{3, -56}}},
        {"seven digits",
         1234567,
         9,
         true,
         false,
         EAlign::Right,
         "1,234,567",
         144,
         {{0, -8}, {1, -24}, {2, -40}, {3, -72}, {6, -136}}},
        {"left", 12, 4, false, false, EAlign::Left, "12", 32, {{0, 24}, {1, 8}}},
        {"centre", 12, 4, false, false, EAlign::Center, "12", 32, {{0, 8}, {1, -8}}},
        {"right", 12, 4, false, false, EAlign::Right, "12", 32, {{0, -8}, {1, -24}}},
        {"zeros and a separator", 5, 6, true, true, EAlign::Right, "000,005", 112, {}},
        {"too many digits", 123456, 4, true, false, EAlign::Right, "3,456", 80, {}},
    };
    // With right alignment the row ends at 0 and a glyph takes 16. For 1,234,567, seven digits and
    // two separators make 144. Place 3 has three digits and a separator to its right, 64 in all,
    // so its centre is at -72.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Row<TypeParam> row(c.places, false, [&](TypeParam& d) {
            d.commaEnable = c.comma;
            d.fillZero = c.fillZero;
            d.align = c.align;
        });
        // Nothing has been drawn yet, so the placeholders don't count toward the width.
        EXPECT_EQ(row.display->TextWidth(), 0);
        row.display->UpdateDisp(c.value);
        // Digits beyond the row are dropped from the top: 123456 in four places shows "3,456", 80
        // wide.
        EXPECT_EQ(row.Read(), c.row);
        EXPECT_FLOAT_EQ(row.display->TextWidth(), c.width);
        for (auto [p, x] : c.xs) {
            EXPECT_FLOAT_EQ(row.X(p), x) << "place " << p;
        }

        // The earlier drawing must stay whole, with its width, instead of being cleared or half
        // overwritten.
        row.display->UpdateDisp(-1);
        EXPECT_EQ(row.Read(), c.row) << "a negative value is not drawn";
        EXPECT_FLOAT_EQ(row.display->TextWidth(), c.width);
    }
}

TYPED_TEST(DigitFixNumberTest, RedrawsOnlyWhenTheCountMoves) {
    Row<TypeParam> row(4, false, [](TypeParam& d) { d.align = EAlign::Right; });
    TypeParam& d = *row.display;
    d.SetValue(10, true);
    d.UpdateProc(0.1f);
    EXPECT_EQ(row.Read(), "10");

    // The target becomes 15, but one update moves the display by a single step, from 10 to 11.
    d.AddValue(5);
    EXPECT_EQ(d.Value(), 15);
    d.UpdateProc(0.1f);
    EXPECT_EQ(row.Read(), "11");
    // Adding 0 with force keeps the target and makes the next update jump to it.
    d.AddValue(0, true);
    d.UpdateProc(0.1f);
    EXPECT_EQ(row.Read(), "15");

    // Draws 7 without touching the count, which stays at 15. As display and target agree, the next
    // update has no move to draw and 7 stays.
    d.UpdateDisp(7);
    d.UpdateProc(0.1f);
    EXPECT_EQ(row.Read(), "7") << "an update that moved nothing draws nothing";

    // The count does move to -3, but a negative value isn't drawn, so the row still shows the 7.
    d.SetValue(-3, true);
    d.UpdateProc(0.1f);
    EXPECT_EQ(d.Value(), -3);
    EXPECT_EQ(row.Read(), "7");
}

TYPED_TEST(DigitFixNumberTest, ColourReachesSeparators) {
    Row<TypeParam> row(4, false, [](TypeParam& d) { d.commaEnable = true; });
    const engine::Color red{1, 0, 0, 1};
    row.display->SetColor(red);
    // Place 3 is the lowest with a separator. No number has been drawn, so the colour must reach
    // the separator by itself and not as part of a drawing.
    engine::SceneObject& place3 = *row.root->Child(3);
    EXPECT_EQ(row.Tint(place3), red);
    EXPECT_EQ(row.Tint(*place3.Child(0)), red);
}

// The copy of a live display draws into its own places, never the template's.
TYPED_TEST(DigitFixNumberTest, ACopyDrawsItsOwnRow) {
    Row<TypeParam> row(3, false, [](TypeParam&) {});
    // The row goes under the display's owner so that copying the owner copies the row too. The
    // copy must then point to its own row, its child 0; if it kept the old root, 42 would appear
    // in the template.
    row.root->SetParent(&row.display->Owner());
    row.display->UpdateDisp(5);

    engine::SceneObject* copy = engine::SceneObject::Instantiate(row.display->Owner(), nullptr);
    copy->GetComponent<TypeParam>()->UpdateDisp(42);
    EXPECT_EQ(row.Read(), "5");
    EXPECT_EQ(row.Read(*copy->Child(0)), "42");
}

// Narrowed to one image and one sprite display, because Row sets up a header for those kinds and
// not for text.
template <class D>
class DigitFixGlyphTest : public DigitFixNumberTest<D> {};
using GlyphDisplays = ::testing::Types<UIDigitFixNumberImageInt, UIDigitFixNumberSpriteLong>;
TYPED_TEST_SUITE(DigitFixGlyphTest, GlyphDisplays);

TYPED_TEST(DigitFixGlyphTest, HeaderFollowsTheLastDigitAndKeepsItsGlyph) {
    constexpr bool image = ImageRow<TypeParam>;
    Row<TypeParam> row(3, true, [](TypeParam& d) {
        d.align = EAlign::Right;
        // The offset is set for the image display alone, so the sums below add 4 there and 0 for
        // sprites.
        if constexpr (image) {
            d.headerOffsetX = 4;
        }
    });
    row.display->UpdateDisp(7);
    // Places 1 and 2 are hidden, and the header moves up to the 7 instead of staying at the fourth
    // position.
    EXPECT_EQ(row.Read(), "H7");
    // For images the ones digit is at -8, so the header is at -8 - 16 - 4 = -28 and the row is 36
    // wide. For sprites these are -24 and 32.
    EXPECT_FLOAT_EQ(row.X(3), row.X(0) - 16 - (image ? 4 : 0));
    EXPECT_FLOAT_EQ(row.display->TextWidth(), 32 + (image ? 4 : 0));

    const engine::Color blue{0, 0, 1, 1};
    row.display->SetColor(blue);
    EXPECT_EQ(row.Tint(*row.root->Child(3)), blue);
}
