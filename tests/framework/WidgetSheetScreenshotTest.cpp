#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "Common/UIComponents/DigitSprites/DigitSprites.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberImageInt.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberSpriteInt.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberTextInt.h"
#include "Common/UIComponents/UIMaskChildMaterialImage/UIMaskChildMaterialImage.h"
#include "Common/UIComponents/UINumberTexture/UINumberTexture.h"
#include "Common/UIComponents/UIOutline/UIOutline.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/software_backend.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/material.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/expect_pixel.h"

using engine::SceneObject;
using namespace Zavel::Common::UIComponents;
using Zavel::TestSupport::ExpectPixel;

namespace {

// The canvas covers the 640 × 1136 screen one unit to a pixel, its origin at the centre.
constexpr engine::Vec2 kCentre{320, 568};

// Digit d of the glyph sheet is one flat colour, so a pixel tells which digit a place shows.
engine::Color DigitColor(int d) {
    return {static_cast<float>(d) / 10, 1 - static_cast<float>(d) / 10, 1, 1};
}

engine::TexturePtr DigitSheet() {
    auto texture = std::make_shared<engine::Texture>(160, 16);
    std::vector<std::uint8_t>& pixels = texture->MutablePixels();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 160; ++x) {
            const engine::Color c = DigitColor(x / 16);
            std::uint8_t* p = &pixels[4 * static_cast<std::size_t>(y * 160 + x)];
            p[0] = static_cast<std::uint8_t>(c.r * 255 + 0.5f);
            p[1] = static_cast<std::uint8_t>(c.g * 255 + 0.5f);
            p[2] = static_cast<std::uint8_t>(c.b * 255 + 0.5f);
            p[3] = 255;
        }
    }
    return texture;
}

SceneObject* Box(const char* name, SceneObject* parent, engine::Vec2 at, engine::Vec2 size) {
    auto* o = SceneObject::Create(name, parent);
    engine::RectTransform::Of(*o).SetAnchoredPosition(at);
    engine::RectTransform::Of(*o).SetSizeDelta(size);
    return o;
}

// A display of five places under `root`, each place a G, set to 12345 at once.
template <class D, class G>
D* Display(SceneObject* root, auto configurePlace, auto configureDisplay) {
    for (int p = 0; p < 5; ++p) {
        configurePlace(*SceneObject::Create("Place", root)->template AddComponent<G>());
    }
    auto* owner = SceneObject::Create("Display");
    owner->SetActive(false);
    auto* display = owner->AddComponent<D>();
    display->align = UIDigitFixNumber::EAlign::Center;
    configureDisplay(*display);
    owner->SetActive(true);
    display->SetValue(12345, true);
    display->UpdateProc(1.0f / 60);
    return display;
}

struct Sheet {
    explicit Sheet(const engine::SoftwareBackend& backend) : backend(backend) {}

    bool Lit(int x, int y) const {
        const engine::Color c = backend.PixelAt(x, y);
        return c.r + c.g + c.b > 1.5f;
    }
    bool White(int x, int y) const {
        const engine::Color c = backend.PixelAt(x, y);
        return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
    }
    // Whether any pixel of the screen rectangle [x0, x1) × [y0, y1) is bright.
    bool AnyLit(int x0, int x1, int y0, int y1) const {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (Lit(x, y)) {
                    return true;
                }
            }
        }
        return false;
    }

    const engine::SoftwareBackend& backend;
};

// Points of the 32 × 44 seven-segment glyphs, from a glyph's centre, y up.
constexpr int kMiddle[] = {0, 0};        // the middle bar
constexpr int kUpperRight[] = {11, 10};  // the upper right bar
constexpr int kUpperLeft[] = {-11, 10};  // the upper left bar
constexpr int kAboveMiddle[] = {0, 10};  // inside the upper loop, never lit
constexpr int kCommaDot[] = {1, -13};    // the separator's dot, 12 × 44, from its centre

struct Probe {
    const char* what;
    int x, y;  // screen pixel
    bool lit;
};

// The reference screen drawn in software, a main camera 100 pixels to a world unit and a
// canvas over it.
struct WidgetSheetScreenshot : ::testing::Test {
    WidgetSheetScreenshot() {
        engine::Screen::SetSize(640, 1136);
        auto owned = std::make_unique<engine::SoftwareBackend>();
        backend = owned.get();
        render = std::make_unique<engine::RenderSystem>(h.GetRuntime(), std::move(owned));
        auto* eye = SceneObject::Create("Main Camera");
        eye->GetTransform().SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5.68f);
        camera->SetTaggedMain(true);
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    engine::testing::Harness h;
    engine::SoftwareBackend* backend = nullptr;
    std::unique_ptr<engine::RenderSystem> render;
    SceneObject* canvas = nullptr;
};

TEST_F(WidgetSheetScreenshot, VerticalTextDigitsOutlineAndMaskRenderInSoftware) {
    const engine::TexturePtr sheet = DigitSheet();
    const auto digit = [&sheet](int d, float pixelsPerUnit) {
        return engine::CreateSprite(sheet, {16.0f * d, 0, 16, 16}, {0.5f, 0.5f}, pixelsPerUnit,
                                    std::to_string(d));
    };

    // Three columns of three characters, font 40, in a widget 300 high: the columns' centres
    // lie 130, 50 and −30 right of the widget's centre, 40 wide, with 40 between them.
    auto* vertical = Box("Vertical", canvas, {0, 350}, {360, 300})->AddComponent<UIText::UIText>();
    vertical->SetFontSize(40);
    vertical->SetText("あいう\nかきく\nさしす");
    vertical->SetIsVertical(true);

    // The text surface, 40 between places, centred on the canvas 200 above its centre.
    auto* textRoot = Box("TextRow", canvas, {0, 200}, {200, 40});
    Display<UIDigitFixNumber::UIDigitFixNumberTextInt, engine::Text>(
        textRoot,
        [](engine::Text& t) {
            t.SetFontResource(engine::Font::kDefaultResource);
            t.SetFontSize(36);
            t.SetHorizontalOverflow(engine::HorizontalOverflow::Overflow);
            t.SetVerticalOverflow(engine::VerticalOverflow::Overflow);
            t.SetAlignment(engine::Alignment::MiddleCenter);
            engine::RectTransform::Of(t.Owner()).SetSizeDelta({40, 40});
        },
        [&](auto& d) {
            d.textRoot = &engine::RectTransform::Of(*textRoot);
            d.numberWidth = 40;
        });
    // The image surface, 100 above the centre.
    auto* imageRoot = Box("ImageRow", canvas, {0, 100}, {200, 40});
    Display<UIDigitFixNumber::UIDigitFixNumberImageInt, engine::Image>(
        imageRoot,
        [](engine::Image& i) {
            engine::RectTransform::Of(i.Owner()).SetSizeDelta({32, 32});
        },
        [&](auto& d) {
            for (int i = 0; i < 10; ++i) {
                d.numSprite[i] = digit(i, 100);
            }
            d.imageRoot = &engine::RectTransform::Of(*imageRoot);
            d.numberWidth = 40;
        });
    // The sprite surface in the world, 3 units (300 pixels) below the centre.
    auto* spriteRoot = SceneObject::Create("SpriteRow");
    spriteRoot->GetTransform().SetPosition({0, -3, 0});
    Display<UIDigitFixNumber::UIDigitFixNumberSpriteInt, engine::SpriteRenderer>(
        spriteRoot, [](engine::SpriteRenderer&) {},
        [&](auto& d) {
            for (int i = 0; i < 10; ++i) {
                d.numSprite[i] = digit(i, 40);  // 0.4 units, 40 pixels square
            }
            d.spriteRoot = spriteRoot;
            d.numberWidth = 0.5f;
        });

    // A white 60 × 60 square with eight red copies 4 away, 100 below the centre.
    auto* square = Box("Outlined", canvas, {0, -100}, {60, 60})->AddComponent<engine::Image>();
    auto* outline = square->Owner().AddComponent<UIOutline>();
    outline->SetEffectColor({1, 0, 0, 1});
    outline->SetEffectNumber(8);
    outline->SetEffectDistance(4);

    // A 100 × 100 mask, its own graphic hidden, over a 300 wide green image drawn with a
    // material of its own; 200 below the centre.
    auto* maskObject = Box("Mask", canvas, {0, -200}, {100, 100});
    maskObject->AddComponent<engine::Image>();
    maskObject->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    auto* masked =
        Box("Masked", maskObject, {0, 0}, {300, 60})->AddComponent<UIMaskChildMaterialImage>();
    masked->SetColor({0, 1, 0, 1});
    masked->SetMaterial(std::make_shared<engine::Material>("OwnMaterial"));

    h.StepFrames(2);
    backend->SaveScreenshot(
        (std::filesystem::temp_directory_path() / "zavel_widget_sheet.png").string());
    const Sheet s(*backend);

    {
        SCOPED_TRACE("vertical text");
        // The widget's upper part: its lines start at its left edge, the top after the turn,
        // and the digit row below stays out of the strips.
        const int y0 = static_cast<int>(kCentre.y) + 350 - 120;
        const int y1 = static_cast<int>(kCentre.y) + 350 + 180;
        for (int column : {130, 50, -30}) {
            const int x = static_cast<int>(kCentre.x) + column;
            EXPECT_TRUE(s.AnyLit(x - 10, x + 10, y0, y1)) << "column " << column;
        }
        for (int gap : {170, 90, 10, -70}) {
            const int x = static_cast<int>(kCentre.x) + gap;
            EXPECT_FALSE(s.AnyLit(x - 8, x + 8, y0, y1)) << "gap " << gap;
        }
    }
    {
        SCOPED_TRACE("digit displays");
        EXPECT_TRUE(s.AnyLit(static_cast<int>(kCentre.x) - 100, static_cast<int>(kCentre.x) + 100,
                             static_cast<int>(kCentre.y) + 180, static_cast<int>(kCentre.y) + 220));
        for (int p = 0; p < 5; ++p) {
            // Places read 1 to 5 from the left, 40 apart around the centre.
            const int x = static_cast<int>(kCentre.x) - 80 + 40 * p;
            ExpectPixel(s.backend, x, static_cast<int>(kCentre.y) + 100, DigitColor(p + 1));
            const int spriteX = static_cast<int>(kCentre.x) - 100 + 50 * p;
            ExpectPixel(s.backend, spriteX, static_cast<int>(kCentre.y) - 300, DigitColor(p + 1));
        }
    }
    {
        SCOPED_TRACE("outline");
        const int y = static_cast<int>(kCentre.y) - 100;
        ExpectPixel(s.backend, static_cast<int>(kCentre.x), y, {1, 1, 1, 1});
        ExpectPixel(s.backend, static_cast<int>(kCentre.x) + 32, y, {1, 0, 0, 1});
        ExpectPixel(s.backend, static_cast<int>(kCentre.x) - 32, y, {1, 0, 0, 1});
        ExpectPixel(s.backend, static_cast<int>(kCentre.x) + 40, y, {0, 0, 0, 1});
    }
    {
        SCOPED_TRACE("mask child with its own material");
        const int y = static_cast<int>(kCentre.y) - 200;
        ExpectPixel(s.backend, static_cast<int>(kCentre.x) + 40, y, {0, 1, 0, 1});
        ExpectPixel(s.backend, static_cast<int>(kCentre.x) + 70, y, {0, 0, 0, 1});
        ExpectPixel(s.backend, static_cast<int>(kCentre.x) - 70, y, {0, 0, 0, 1});
    }
}

// The project's own digit pictures drawn by an image digit display and by the number texture.
TEST_F(WidgetSheetScreenshot, DigitPicturesOfTheProjectDrawInDisplaysAndTheNumberTexture) {
    const DigitSprites& sprites = DigitSprites::Standard();
    for (const engine::SpritePtr& s : sprites.numbers) {
        ASSERT_NE(s, nullptr);
    }
    ASSERT_NE(sprites.comma, nullptr);
    ASSERT_NE(sprites.minus, nullptr);

    // 18 on two image places 40 apart, centred 200 above the canvas's centre: "1" at −20, "8"
    // at +20.
    auto* root = SceneObject::Create("Row", canvas);
    engine::RectTransform::Of(*root).SetAnchoredPosition({0, 200});
    for (int p = 0; p < 2; ++p) {
        SceneObject::Create("Place", root)->AddComponent<engine::Image>();
    }
    auto* owner = SceneObject::Create("Display");
    owner->SetActive(false);
    auto* display = owner->AddComponent<UIDigitFixNumber::UIDigitFixNumberImageInt>();
    display->imageRoot = &engine::RectTransform::Of(*root);
    display->numSprite = sprites.numbers;
    display->align = UIDigitFixNumber::EAlign::Center;
    display->numberWidth = 40;
    owner->SetActive(true);
    display->SetValue(18, true);
    display->UpdateProc(1.0f / 60);

    // −1,234 in the number texture's row, centred on the canvas: minus 24, the one 16, the
    // other digits 32 and the separator 12 wide, 148 in all, from −74.
    UINumberTexture* number = UINumberTexture::Create(sprites);
    number->Owner().SetParent(canvas, false);
    engine::RectTransform::Of(number->Owner()).SetSizeDelta({400, 44});
    number->SetAlignment(engine::Alignment::MiddleCenter);
    number->SetNumber(-1234);
    // And 1,145 200 below: the ones' bars stand close to the separator on either side.
    UINumberTexture* ones = UINumberTexture::Create(sprites);
    ones->Owner().SetParent(canvas, false);
    engine::RectTransform::Of(ones->Owner()).SetSizeDelta({400, 44});
    engine::RectTransform::Of(ones->Owner()).SetAnchoredPosition({0, -200});
    ones->SetAlignment(engine::Alignment::MiddleCenter);
    ones->SetNumber(1145);

    h.StepFrames(2);
    backend->SaveScreenshot(
        (std::filesystem::temp_directory_path() / "zavel_digit_sprites.png").string());

    const int centreX = static_cast<int>(kCentre.x);
    const int centreY = static_cast<int>(kCentre.y);
    const int rowY = centreY + 200;
    const int one = centreX - 20;
    const int eight = centreX + 20;
    const int minus = centreX - 62;
    const int textOne = centreX - 42;
    const int comma = centreX - 28;
    const int two = centreX - 6;
    const Probe kProbes[] = {
        {"8: middle bar", eight + kMiddle[0], rowY + kMiddle[1], true},
        {"8: upper left bar", eight + kUpperLeft[0], rowY + kUpperLeft[1], true},
        {"8: inside its upper loop", eight + kAboveMiddle[0], rowY + kAboveMiddle[1], false},
        // The one's bar stands in the middle of its own narrow picture.
        {"1: its bar", one + kAboveMiddle[0], rowY + kAboveMiddle[1], true},
        {"1: nothing left of its bar", one + kUpperLeft[0], rowY + kUpperLeft[1], false},
        {"1: nothing right of its bar", one + kUpperRight[0], rowY + kUpperRight[1], false},
        {"minus: its bar", minus + kMiddle[0], centreY + kMiddle[1], true},
        {"minus: nothing above it", minus + kAboveMiddle[0], centreY + kAboveMiddle[1], false},
        {"texture 1: its bar", textOne + kAboveMiddle[0], centreY + kAboveMiddle[1], true},
        {"texture 1: nothing right of its bar", textOne + kUpperRight[0], centreY + kUpperRight[1],
         false},
        {"separator: its dot", comma + kCommaDot[0], centreY + kCommaDot[1], true},
        {"separator: nothing at its middle", comma, centreY, false},
        {"texture 2: its top bar", two - 8, centreY + 17, true},
    };
    const Sheet s(*backend);
    for (const Probe& p : kProbes) {
        EXPECT_EQ(s.White(p.x, p.y), p.lit) << p.what << " at " << p.x << ", " << p.y;
    }
    // The columns of 1,145 with white in them, from its first to its last: between two
    // pictures no more than their margins (up to 9 columns), never a digit's width.
    int first = -1, last = -1, widestBlank = 0, blank = 0;
    for (int x = centreX - 150; x < centreX + 150; ++x) {
        bool inked = false;
        for (int y = centreY - 222; y <= centreY - 178 && !inked; ++y) {
            inked = s.White(x, y);
        }
        if (!inked) {
            ++blank;
            continue;
        }
        if (first >= 0) {
            widestBlank = std::max(widestBlank, blank);
        } else {
            first = x;
        }
        last = x;
        blank = 0;
    }
    EXPECT_GT(last - first, 60) << "1,145 drawn";
    EXPECT_LE(widestBlank, 9) << "a gap inside 1,145";
}

}  // namespace
