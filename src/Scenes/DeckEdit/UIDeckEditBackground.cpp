/*
 * Recolours the background image when a new colour code arrives and plays the change clip if there
 * is one. The last code is remembered as text, and comparing with it keeps a repeated call from
 * restarting the clip.
 */
#include "Scenes/DeckEdit/UIDeckEditBackground.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Scenes/DeckEdit/DeckSettingView/DeckEditLook.h"
#include "Scenes/Game/ParseHtmlColor.h"
#include "engine/animation/clip_player.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {

namespace {

// Each channel is clamped so that both digit lookups stay in range: 0.93 becomes 237 and gives
// "ED".
std::string eightDigitCode(engine::Color color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string code;
    for (const float channel : std::array{color.r, color.g, color.b, color.a}) {
        const auto byte = static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
        code += kDigits[byte / 16];
        code += kDigits[byte % 16];
    }
    return code;
}

}  // namespace

void UIDeckEditBackground::OnCreate() {
    if (backgroundImage) {
        previousColorCode = eightDigitCode(backgroundImage->GetColor());
    }
}

void UIDeckEditBackground::TryChangeColor(const std::string& bgColorCode) {
    if (bgColorCode == previousColorCode) {
        return;
    }
    // Stored before parsing, so a repeated code that does not parse is skipped too.
    previousColorCode = bgColorCode;
    backgroundImage->SetColor(Scenes::Game::GameSceneUIParam::ParseHtmlColor(bgColorCode)
                                  .value_or(DeckEditLook::Background));
    if (colorChangeAnim && colorChangeAnim->HasClip(ColorChangeClip)) {
        colorChangeAnim->Play(ColorChangeClip);
    }
}

void UIDeckEditBackground::SetWhiteScreenActive(bool active) {
    whiteScreen->Owner().SetActive(active);
}

// Without the remapping a clone would recolour the original's image.
void UIDeckEditBackground::OnCloned(const engine::CloneMap& map) {
    backgroundImage = map.Remap(backgroundImage);
    colorChangeAnim = map.Remap(colorChangeAnim);
    whiteScreen = map.Remap(whiteScreen);
}

}  // namespace Zavel::Scenes::DeckEdit
