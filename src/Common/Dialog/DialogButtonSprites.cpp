/*
 * Draws the dialog button plates in code from one table of names, words and colours, and puts the
 * words on a button. Get makes all the sprites on its first call and hands out the same ones
 * afterwards. ApplyLabel goes the other way, from a sprite's texture name back to the table, so
 * the name makePlate gives the texture is the link between the two.
 */
#include "Common/Dialog/DialogButtonSprites.h"

#include <array>
#include <string_view>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::Dialog {

namespace {

struct Plate {
    std::string_view name;
    std::string_view label;
    std::array<std::uint8_t, 3> rgb;
};

// Authored here in place of image assets: 200 × 72 plates with a darker 4-texel rim.
constexpr Plate kPlates[] = {
    {"BtnOk01", "OK", {0x3c, 0xb3, 0x71}},
    {"BtnYes01", "はい", {0xf0, 0x8c, 0x28}},
    {"BtnNo01", "いいえ", {0x46, 0x82, 0xc8}},
    {"BtnCancel01", "キャンセル", {0x8c, 0x8c, 0x8c}},
    {"BtnContract01", "利用規約", {0x8c, 0x64, 0xb4}},
    {"BtnNoAgree01", "同意しない", {0x46, 0x82, 0xc8}},
    {"BtnAgree01", "同意する", {0xf0, 0x8c, 0x28}},
    {"BtnDelete01", "削除", {0xc8, 0x3c, 0x3c}},
    {"BtnRetry01", "リトライ", {0x3c, 0xb3, 0x71}},
};
constexpr int kWidth = 200;
constexpr int kHeight = 72;
constexpr int kRim = 4;

engine::SpritePtr makePlate(const Plate& plate) {
    auto texture = std::make_shared<engine::Texture>(kWidth, kHeight, std::string(plate.name));
    auto& pixels = texture->MutablePixels();
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // True for x from 0 to 3 and 196 to 199, and for y from 0 to 3 and 68 to 71.
            const bool rim = x < kRim || y < kRim || x >= kWidth - kRim || y >= kHeight - kRim;
            // Rows follow one another at four bytes a pixel: x = 2, y = 1 starts at (200 + 2) * 4
            // = 808.
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            for (int c = 0; c < 3; ++c) {
                // Three quarters of the colour, rounded down: 0x3c, 60, becomes 45. The product is
                // worked out as int, so 240 * 3 does not overflow a byte.
                p[c] = rim ? static_cast<std::uint8_t>(plate.rgb[c] * 3 / 4) : plate.rgb[c];
            }
            p[3] = 255;
        }
    }
    return engine::CreateSprite(texture);
}

}  // namespace

engine::SpritePtr DialogButtonSprites::Get(Kind kind) {
    static const auto sprites = [] {
        std::array<engine::SpritePtr, std::size(kPlates)> made;
        for (std::size_t i = 0; i < made.size(); ++i) {
            made[i] = makePlate(kPlates[i]);
        }
        return made;
    }();
    // The kind is used as an index into kPlates, so the enum and the table have to keep the same
    // order: Cancel is 3, and kPlates[3] is "BtnCancel01".
    return sprites[static_cast<std::size_t>(kind)];
}

void DialogButtonSprites::ApplyLabel(UIComponents::UIButton& button,
                                     const engine::SpritePtr& sprite) {
    auto* labelObject = button.Owner().Find("Label");
    auto* label = labelObject ? labelObject->GetComponent<UIComponents::UIText::UIText>() : nullptr;
    if (!label) {
        return;
    }
    std::string_view text;
    for (const Plate& plate : kPlates) {
        if (sprite && sprite->texture && sprite->texture->Name() == plate.name) {
            text = plate.label;
        }
    }
    label->SetText(text);
}

}  // namespace Zavel::Common::Dialog
