/*
 * Builds text components under the fixture's canvas and checks the mesh and layout they yield:
 * vertex order, wrapping, truncation, preferred sizes, colour and refused settings. MakeText gives
 * them the default font at size 30, and the loose bounds in the tests are chosen for that size.
 * The tests change a setting and then read the mesh, layout or preferred size without stepping a
 * frame, so those getters have to reflect the change by themselves.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_rebuild.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::Font;
using engine::SceneObject;
using engine::Text;
using engine::UiMesh;

namespace {

// "Zavel", three katakana, a line feed, "ABC": twelve code points over two lines.
const char* kMixed = "Zavel\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0\nABC";

// Records how large the mesh was when the effect received it. It stays 0 if the effect is not run,
// so a match with the final size proves both the call and the full input.
struct Counter : engine::MeshEffect {
    std::size_t seen = 0;
    void ModifyMesh(UiMesh& mesh) override { seen = mesh.size(); }
};

Text* MakeText(ui_test::UiFixture& f, const char* text, engine::Vec2 size) {
    SceneObject* o = SceneObject::Create("text", f.root);
    f.Rect(o, {0, 0}, size);
    auto* t = o->AddComponent<Text>();
    t->SetFontResource(Font::kDefaultResource);
    t->SetFontSize(30);
    t->SetText(text);
    return t;
}

}  // namespace

TEST(Text, EveryCharacterGetsSixVerticesInTextOrder) {
    ui_test::UiFixture f;
    Text* text = MakeText(f, kMixed, {600, 200});
    auto* counter = text->Owner().AddComponent<Counter>();
    const UiMesh& mesh = text->Mesh();
    // The line feed counts as well, so character i starts at vertex 6 * i with nothing to skip.
    EXPECT_EQ(mesh.size(), 12u * 6);
    EXPECT_EQ(counter->seen, 12u * 6);
    const engine::TextLayout& layout = text->CurrentLayout();
    ASSERT_EQ(layout.lines.size(), 2u);
    // Five Latin letters and three katakana take indexes 0 to 7 and the line feed takes 8, so
    // "ABC" starts at 9.
    EXPECT_EQ(layout.lines[1].startCharIndex, 9);
    EXPECT_EQ(layout.characterCount, 12);
    EXPECT_EQ(text->MainTexture(), layout.texture);
    // The katakana follow the Latin letters on the first line, left to right.
    EXPECT_GT(mesh[6 * 5].position.x, mesh[6 * 4].position.x);
    EXPECT_NEAR(mesh[6 * 5].position.y, mesh[6 * 4].position.y, 30);
    // The second line lies below the first.
    EXPECT_LT(mesh[6 * 9].position.y, mesh[6 * 0].position.y - 20);
}

TEST(Text, WrappingTruncationAndPreferredSizes) {
    ui_test::UiFixture f;
    Text* text = MakeText(f,
                          "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A"
                          "\xE3\x81\x8B\xE3\x81\x8D\xE3\x81\x8F",
                          {1000, 40});
    float oneLineWidth = text->PreferredWidth();
    float oneLineHeight = text->PreferredHeight();
    EXPECT_GT(oneLineWidth, 8 * 20);
    EXPECT_EQ(text->CurrentLayout().lines.size(), 1u);

    // Just over half the one-line width, so the eight characters need two lines. The extra unit is
    // slack against rounding.
    text->GetRectTransform().SetSizeDelta({oneLineWidth / 2 + 1, 40});
    EXPECT_EQ(text->CurrentLayout().lines.size(), 2u);
    // The preferred width ignores the current rectangle, while the preferred height follows the
    // wrapping at the current width.
    EXPECT_EQ(text->PreferredWidth(), oneLineWidth);
    EXPECT_GT(text->PreferredHeight(), oneLineHeight * 1.5f);
    // Only the first line fits 40 units of height.
    EXPECT_LT(text->CurrentLayout().visibleCharacterCount, 8);
    text->SetVerticalOverflow(engine::VerticalOverflow::Overflow);
    EXPECT_EQ(text->CurrentLayout().visibleCharacterCount, 8);

    text->SetHorizontalOverflow(engine::HorizontalOverflow::Overflow);
    EXPECT_EQ(text->CurrentLayout().lines.size(), 1u);

    auto* fitter = text->Owner().AddComponent<engine::ContentSizeFitter>();
    // The rectangle is still about half as wide as the line, so the rebuild has to widen it.
    fitter->SetHorizontalFit(engine::ContentSizeFitter::Fit::PreferredSize);
    engine::RebuildLayoutNow(text->GetRectTransform());
    EXPECT_NEAR(text->GetRectTransform().Size().x, oneLineWidth, 1e-3);
}

TEST(Text, ColourMultipliesIntoTheMesh) {
    ui_test::UiFixture f;
    Text* text = MakeText(f, "AB", {200, 50});
    engine::Vec2 uv = text->Mesh()[0].uv;
    text->SetColor({1, 0, 0, 0.5f});
    EXPECT_EQ(text->Mesh()[0].color, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(text->Mesh()[0].uv, uv);
}

TEST(Text, SettingsOutsideTheirRangeAreRefused) {
    ui_test::UiFixture f;
    Text* text = MakeText(f, "A", {100, 50});
    EXPECT_THROW(text->SetFontSize(0), std::invalid_argument);
    EXPECT_THROW(text->SetFontSize(Font::kMaxSize + 1), std::invalid_argument);
    EXPECT_THROW(text->SetLineSpacing(-1), std::invalid_argument);
    // A refused value leaves the earlier size of 30 in place.
    EXPECT_EQ(text->FontSize(), 30);
    // Without a font a text draws nothing and offers no size.
    text->SetFont(nullptr);
    EXPECT_TRUE(text->Mesh().empty());
    EXPECT_EQ(text->PreferredWidth(), 0);
}
