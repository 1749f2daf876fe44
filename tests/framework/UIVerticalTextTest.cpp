/*
 * Checks how text laid out along horizontal lines is rewritten into columns, both through the
 * widget and by calling the rewrite on hand-built meshes. The widget keeps its wide rectangle and
 * is itself turned, so in local space a column runs along x and later columns step down in y; the
 * checks read the column from y and the order within it from x. Meshes hold six vertices per
 * character, line feeds included, so an index in the text is also a quad's index. Tests that
 * create scene objects set up a harness first; those that only rewrite a mesh do without.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Common/UIComponents/UIText/UIText.h"
#include "Common/UIComponents/UIText/VerticalCharacterData.h"
#include "Common/UIComponents/UIText/VerticalWriting.h"
#include "engine/core/scene_object.h"
#include "engine/testing/harness.h"
#include "engine/text/utf.h"
#include "engine/ui/rect_transform.h"

using Zavel::Common::UIComponents::UIText::UIText;
using Zavel::Common::UIComponents::UIText::VerticalCharacterAsset;
using Zavel::Common::UIComponents::UIText::VerticalCharacterData;
using Zavel::Common::UIComponents::UIText::VerticalTextSettings;
using Zavel::Common::UIComponents::UIText::WriteVertically;

namespace {

// Takes the midpoint of vertices 0 and 3 of the character's six, which is the centre only while
// those two are opposite corners. Turning a glyph about its centre leaves this point in place, so
// it measures position apart from rotation.
engine::Vec3 Centre(const engine::UiMesh& mesh, std::size_t character) {
    return (mesh[6 * character].position + mesh[6 * character + 3].position) * 0.5f;
}

// Where the quad's first vertex lies from its centre.
engine::Vec3 Corner(const engine::UiMesh& mesh, std::size_t character) {
    // Subtracting the centre removes any move to another column, leaving a vector that tells only
    // how the glyph is turned and sized.
    return mesh[6 * character].position - Centre(mesh, character);
}

// One 20 × 30 quad per character along a line, as the engine lays a text out.
engine::UiMesh LineMesh(std::size_t characters) {
    engine::UiMesh mesh;
    for (std::size_t k = 0; k < characters; ++k) {
        const float x = 30.0f * static_cast<float>(k);
        // Corners go lower left, upper left, upper right, lower right. Character 2, for example,
        // spans x 60 to 80 and is centred at (70, 15).
        engine::AddQuad(mesh, {{{x, 0, 0}, {}, {0, 0}},
                               {{x, 30, 0}, {}, {0, 1}},
                               {{x + 20, 30, 0}, {}, {1, 1}},
                               {{x + 20, 0, 0}, {}, {1, 0}}});
    }
    return mesh;
}

// The column height goes into the widget's width, the direction a column runs before the turn, and
// the fixed 300 is the room across the columns. The default of 600 takes twenty characters at font
// size 30, so the short texts here do not wrap.
UIText* MakeVertical(std::string_view text, engine::Alignment alignment, float columnHeight = 600) {
    auto* object = engine::SceneObject::Create("Text");
    engine::RectTransform::Of(*object).SetSizeDelta({columnHeight, 300});
    auto* widget = object->AddComponent<UIText>();
    widget->SetFontSize(30);
    widget->SetAlignment(alignment);
    widget->SetText(text);
    widget->SetIsVertical(true);
    return widget;
}

}  // namespace

// "AB", a line feed, "CD" at font size 30, line spacing 1, in a widget 300 high.
TEST(UIVerticalText, ColumnsFollowTheAlignmentRow) {
    engine::testing::Harness h;
    // With 300 across, the upper row puts the first column at 150 − 15 = 135 and the next 60
    // lower, at 75. The lower row works from the other edge: the last column at −150 + 15 = −135,
    // the first 60 above it. Left and right make no difference to y.
    const struct {
        engine::Alignment alignment;
        float first;
        float second;
    } kCases[] = {
        {engine::Alignment::UpperLeft, 135, 75},
        {engine::Alignment::UpperRight, 135, 75},
        {engine::Alignment::MiddleCenter, 15, -45},
        {engine::Alignment::LowerLeft, -75, -135},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        UIText* text = MakeVertical("AB\nCD", c.alignment);
        const engine::UiMesh& mesh = text->Mesh();
        // The line feed at index 2 has a quad of its own, so C and D are characters 3 and 4.
        ASSERT_EQ(mesh.size(), 5u * 6);
        EXPECT_NEAR(Centre(mesh, 0).y, c.first, 1e-3);
        EXPECT_NEAR(Centre(mesh, 1).y, c.first, 1e-3);
        EXPECT_NEAR(Centre(mesh, 3).y, c.second, 1e-3);
        EXPECT_NEAR(Centre(mesh, 4).y, c.second, 1e-3);
        EXPECT_LT(Centre(mesh, 0).x, Centre(mesh, 1).x) << "down the column in text order";
    }
}

// The widget's width is the column's height: at font size 30 a column 100 high holds three
// kana, and the layout wraps the rest onto further columns 60 apart, right to left.
TEST(UIVerticalText, WrappedLinesContinueOnFurtherColumns) {
    engine::testing::Harness h;
    const struct {
        const char* text;
        engine::Alignment alignment;
        float columnHeight;
        std::vector<float> columns;  // per character, line feeds skipped
    } kCases[] = {
        {"あいうえおか", engine::Alignment::UpperLeft, 100, {135, 135, 135, 75, 75, 75}},
        {"あいうえおか", engine::Alignment::UpperLeft, 600, {135, 135, 135, 135, 135, 135}},
        // "え" alone would end its paragraph: "う" goes down with it.
        {"あいうえ\nか", engine::Alignment::UpperLeft, 100, {135, 135, 75, 75, 15}},
        {"あ\nいうえおかき", engine::Alignment::UpperLeft, 100, {135, 75, 75, 75, 15, 15, 15}},
        {"あいうえおか", engine::Alignment::MiddleCenter, 100, {15, 15, 15, -45, -45, -45}},
        // The lower row counts wrapped columns with the line feeds, so the last column still
        // ends half a font size inside the widget.
        {"あいうえ\nか", engine::Alignment::LowerLeft, 100, {-15, -15, -75, -75, -135}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.columnHeight << ", alignment "
                                        << static_cast<int>(c.alignment));
        UIText* text = MakeVertical(c.text, c.alignment, c.columnHeight);
        const std::u32string chars = engine::Utf8ToCodePoints(c.text);
        const engine::UiMesh& mesh = text->Mesh();
        ASSERT_EQ(mesh.size(), chars.size() * 6);
        std::vector<float> columns;
        for (std::size_t k = 0; k < chars.size(); ++k) {
            if (chars[k] != U'\n') {
                // The expected centres are whole numbers, so rounding absorbs float error and lets
                // the two vectors be compared exactly, while a wrong column still shows.
                columns.push_back(std::round(Centre(mesh, k).y));
            }
        }
        EXPECT_EQ(columns, c.columns);
        text->Owner().SetActive(false);
    }
}

TEST(UIVerticalText, GlyphsTurnUprightUnlessListedAndShiftByTheFontSize) {
    VerticalCharacterAsset asset;
    asset.nonVerticalCharacterList = {"ー", "not one character"};
    // Of two entries for one character the later must win. Its values cross the axes: at font size
    // 30, 0.1 becomes +3 in y and −0.2 becomes −6 in x.
    asset.verticalPositionShiftCharacterDataList = {{"ゃ", 0.5f, 0.5f}, {"ゃ", 0.1f, -0.2f}};
    const VerticalCharacterData data = VerticalCharacterData::FromAsset(asset);
    const VerticalTextSettings settings{30, 1, engine::Alignment::UpperLeft, 300};
    const engine::UiMesh line = LineMesh(3);
    const std::u32string text = U"あーゃ";

    const struct {
        const char* what;
        const VerticalCharacterData* data;
        bool longMarkTurned;
        engine::Vec3 smallKanaShift;
    } kCases[] = {
        {"with the tables", &data, true, {30 * -0.2f, 30 * 0.1f, 0}},
        {"without the tables", nullptr, false, {0, 0, 0}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // The rewrite works in place, so each case starts from a fresh copy and the original line
        // stays available for comparison.
        engine::UiMesh mesh = line;
        WriteVertically(mesh, text, {}, settings, c.data);
        // The first corner of an upright glyph is the original one turned by +90°.
        const engine::Vec3 before = Corner(line, 0);
        // A +90° turn maps (x, y) to (−y, x), so (−10, −15) becomes (15, −10). The quads are all
        // the same size, so character 0 stands for the others too.
        const engine::Vec3 upright{-before.y, before.x, 0};
        for (std::size_t k : {0u, 1u, 2u}) {
            const bool turned = k == 1 && c.longMarkTurned;
            const engine::Vec3 corner = Corner(mesh, k);
            const engine::Vec3 expected = turned ? before : upright;
            EXPECT_NEAR(corner.x, expected.x, 1e-4) << k;
            EXPECT_NEAR(corner.y, expected.y, 1e-4) << k;
        }
        // All three characters belong to the first column, at y 135, and keep their x along the
        // line. What remains after subtracting that place is the shift taken from the table.
        const engine::Vec3 shift =
            Centre(mesh, 2) - engine::Vec3{Centre(line, 2).x, 135, Centre(line, 2).z};
        EXPECT_NEAR(shift.x, c.smallKanaShift.x, 1e-4);
        EXPECT_NEAR(shift.y, c.smallKanaShift.y, 1e-4);
    }
}

TEST(UIVerticalText, AShortMeshRewritesOnlyWhatItHolds) {
    engine::UiMesh mesh = LineMesh(1);
    // Two characters meet a mesh of one quad: the second would need vertices 6 to 11, so the
    // rewrite has to stop at the mesh's end.
    WriteVertically(mesh, U"あい", {}, {30, 1, engine::Alignment::UpperLeft, 300}, nullptr);
    EXPECT_NEAR(Centre(mesh, 0).y, 135, 1e-4);
}

TEST(UIVerticalText, TheAuthoredTableKeepsTheProlongedSoundMarkTurned) {
    engine::testing::Harness h;
    UIText* text = MakeVertical("あー", engine::Alignment::UpperLeft);
    const engine::UiMesh& mesh = text->Mesh();
    ASSERT_EQ(mesh.size(), 2u * 6);
    // In an upright glyph the top-left corner (−a, b) would have turned to (−b, −a), below the
    // centre. The sign of y therefore tells the two apart; x is negative either way.
    const engine::Vec3 mark = Corner(mesh, 1);
    EXPECT_LT(mark.x, 0) << "the quad's top-left corner still lies left of its centre";
    EXPECT_GT(mark.y, 0);
}

TEST(UIVerticalText, SwitchingOnAndOffRestoresTheTurnAndTheMesh) {
    engine::testing::Harness h;
    auto* object = engine::SceneObject::Create("Text");
    engine::RectTransform::Of(*object).SetSizeDelta({600, 300});
    auto* text = object->AddComponent<UIText>();
    text->SetFontSize(30);
    text->SetText("AB\nCD");
    // Starting at 10° shows that switching off undoes the turn relative to the rotation it found;
    // a reset to zero would fail here.
    object->GetTransform().SetLocalEulerAngles({0, 0, 10});
    const engine::Quat start = object->GetTransform().LocalRotation();
    // Held by value, so that later changes to the widget's mesh cannot reach the copy compared at
    // the end.
    const engine::UiMesh horizontal = text->Mesh();

    text->SetIsVertical(true);
    const engine::Vec3 right = object->GetTransform().LocalRotation().Rotate({1, 0, 0});
    const engine::Vec3 rightBefore = start.Rotate({1, 0, 0});
    // A quarter turn clockwise: the line direction points down the screen.
    EXPECT_NEAR(right.x, rightBefore.y, 1e-5);
    // A −90° turn maps (x, y) to (y, −x): the direction at 10°, about (0.985, 0.174), becomes
    // (0.174, −0.985).
    EXPECT_NEAR(right.y, -rightBefore.x, 1e-5);
    text->SetIsVertical(true);
    EXPECT_NEAR(object->GetTransform().LocalRotation().Rotate({1, 0, 0}).x, right.x, 1e-5)
        << "setting the same value turns nothing";

    text->SetIsVertical(false);
    const engine::Quat end = object->GetTransform().LocalRotation();
    // A quaternion and its negative are the same rotation, so the test wants an absolute dot
    // product of 1 instead of equal components.
    EXPECT_NEAR(std::abs(end.x * start.x + end.y * start.y + end.z * start.z + end.w * start.w), 1,
                1e-5);
    const engine::UiMesh& after = text->Mesh();
    ASSERT_EQ(after.size(), horizontal.size());
    EXPECT_EQ(after[0].position, horizontal[0].position);
}
