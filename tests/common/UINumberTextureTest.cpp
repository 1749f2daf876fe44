/*
 * Builds number displays from a strip of named test sprites and reads back what they show by
 * joining the names of the active child images. SetNumber reuses the images it has and hides those
 * it doesn't need, so the tests check both the visible text and the total number of children.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "Common/UIComponents/UINumberTexture/UINumberTexture.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/testing/harness.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/log_capture.h"

using Zavel::Common::UIComponents::UINumberTexture;

namespace {

// Pictures named by what they show; a digit is 20 × 30 texels at 200 per unit.
UINumberTexture* MakeNumber(bool withComma, bool withMinus) {
    // Room for twelve pictures of 20 texels: the digits at 0 to 9, the comma at 10 and the minus
    // at 11, which ends at 240.
    auto texture = std::make_shared<engine::Texture>(240, 30);
    auto sprite = [&](int index, std::string name) {
        return engine::CreateSprite(texture, {20.0f * index, 0, 20, 30}, {0.5f, 0.5f}, 200,
                                    std::move(name));
    };
    return UINumberTexture::Create(
        sprite(0, "0"), sprite(1, "1"), sprite(2, "2"), sprite(3, "3"), sprite(4, "4"),
        sprite(5, "5"), sprite(6, "6"), sprite(7, "7"), sprite(8, "8"), sprite(9, "9"),
        withComma ? sprite(10, ",") : nullptr, withMinus ? sprite(11, "-") : nullptr);
}

// The active pictures in the layout's child order, and how many images there are.
std::pair<std::string, std::size_t> Read(const UINumberTexture& number) {
    std::string out;
    const engine::SceneObject& o = number.Owner();
    for (std::size_t i = 0; i < o.ChildCount(); ++i) {
        // Hidden images are left out of the text but still count in the returned total.
        if (o.Child(i)->ActiveSelf()) {
            out += o.Child(i)->GetComponent<engine::Image>()->GetSprite()->name;
        }
    }
    return {out, o.ChildCount()};
}

}  // namespace

TEST(UINumberTexture, ReadsLeftToRightOnAPoolThatOnlyGrows) {
    engine::testing::Harness h;
    const struct {
        const char* name;
        bool comma;
        std::int64_t number;
        const char* shown;
        // Counts separators and the sign too: 1,234,567 takes 7 digits and 2 commas, so 9. The
        // smallest 64-bit value takes 19 digits, 6 commas and a minus, so 26; its magnitude
        // doesn't fit std::int64_t, so negating it there would overflow.
        std::size_t images;
    } kCases[] = {
        {"separators", true, 1234567, "1,234,567", 9},
        {"negative", true, -1234, "-1,234", 6},
        {"zero", true, 0, "0", 1},
        {"no separator sprite", false, 1234567, "1234567", 7},
        {"smallest 64-bit", true, std::numeric_limits<std::int64_t>::min(),
         "-9,223,372,036,854,775,808", 26},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new display for each case, so the image count isn't raised by a longer number before
        // it.
        UINumberTexture* number = MakeNumber(c.comma, true);
        number->SetNumber(c.number);
        EXPECT_EQ(Read(*number), std::make_pair(std::string(c.shown), c.images));
    }

    UINumberTexture* number = MakeNumber(true, true);
    number->SetNumber(1234567);
    number->SetNumber(0);
    // Zero needs one image; the other eight stay as hidden children.
    EXPECT_EQ(Read(*number), std::make_pair(std::string("0"), std::size_t{9}));
    // The last of the nine children, at the right end of the layout.
    const engine::SceneObject& ones = *number->Owner().Child(8);
    EXPECT_FALSE(ones.GetComponent<engine::Image>()->RaycastTarget());
    // 20 × 30 texels at 200 per unit, at the canvas's 100 texels per unit.
    EXPECT_EQ(engine::RectTransform::Of(const_cast<engine::SceneObject&>(ones)).SizeDelta().x, 10);
}

TEST(UINumberTexture, NegativeWithoutMinusHidesEverythingAndLogsOnce) {
    engine::testing::Harness h;
    Zavel::TestSupport::LogCapture log;
    UINumberTexture* number = MakeNumber(true, false);
    number->SetNumber(42);
    number->SetNumber(-42);
    number->SetNumber(-42);
    // The 2 images made for 42 remain but are both hidden, so a wrong positive 42 is never shown.
    // The second -42 adds no further log line.
    EXPECT_EQ(Read(*number), std::make_pair(std::string(), std::size_t{2}));
    EXPECT_EQ(log.Texts(engine::LogType::Error),
              std::vector<std::string>{"マイナス画像が設定されていません"});
}
