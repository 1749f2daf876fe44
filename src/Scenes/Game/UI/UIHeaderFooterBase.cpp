/*
 * Sets up a header or footer band from the image paths its subclass supplies. Cover, fever and
 * bonus looks start hidden, and later calls only switch these objects. The paths are held by
 * reference, so they must outlive the band; the subclasses pass static constants.
 */
#include "Scenes/Game/UI/UIHeaderFooterBase.h"

#include "engine/ui/image.h"

namespace Zavel::Scenes::Game::UI {

void UIHeaderFooterBase::init(const GameParam&) {
    fadeObject = child("Cover");
    feverObject = child("Fever");
    bonusTimeObject = child("OodamaBonus");
    show(fadeObject, false);
    show(feverObject, false);
    show(bonusTimeObject, false);
    // Half the fade colour's strength, so the band stays readable under the cover.
    const engine::Color cover{fadeColor.r, fadeColor.g, fadeColor.b, 128.0f / 255.0f};
    for (std::string_view path : paths.coverImages) {
        if (auto* image = part<engine::Image>(path)) {
            image->SetColor(cover);
        }
    }
    if (auto* image = part<engine::Image>(paths.themeImage)) {
        image->SetColor(charaMainColor);
    }
}

void UIHeaderFooterBase::SetFever(bool value) {
    UIBase::SetFever(value);
    show(feverObject, value);
    show(fadeObject, value);
}

}  // namespace Zavel::Scenes::Game::UI
