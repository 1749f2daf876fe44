#pragma once

#include "Common/UIComponents/DigitSprites/DigitSprites.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberBase.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/render/font.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

// The pieces the HUD's code-built templates share, with this project's placeholder look.
namespace Zavel::Scenes::Game::UI::HudTemplateParts {

// A root canvas of the reference screen; the manager points it at the main camera.
engine::SceneObject* CanvasRoot(engine::SceneObject& parent, const char* name);

// A picture whose colour is in its sprite, so that dimming tints it and undimming gives white.
engine::Image* Art(engine::SceneObject& parent, const char* name, engine::Vec2 at,
                   engine::Vec2 size, engine::Color color);

engine::Image* Filled(engine::SceneObject& parent, const char* name, engine::Vec2 at,
                      engine::Vec2 size, engine::Color color);

// A row of `places` text places, place 0 the rightmost.
template <class D>
D* TextDigits(engine::SceneObject& parent, const char* name, engine::Vec2 at, int places,
              int fontSize) {
    namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
    const float width = static_cast<float>(fontSize) * 0.62f;
    auto* root = Parts::Child(parent, name, at, {width * static_cast<float>(places), 48});
    for (int p = 0; p < places; ++p) {
        auto* text =
            Parts::Child(*root, "Place", {0, 0}, {width, 48})->AddComponent<engine::Text>();
        text->SetFontResource(engine::Font::kDefaultResource);
        text->SetFontSize(fontSize);
        text->SetColor(engine::Color::White());
        text->SetAlignment(engine::Alignment::MiddleCenter);
        text->SetHorizontalOverflow(engine::HorizontalOverflow::Overflow);
        text->SetVerticalOverflow(engine::VerticalOverflow::Overflow);
        text->SetRaycastTarget(false);
    }
    auto* digits = root->AddComponent<D>();
    digits->textRoot = &engine::RectTransform::Of(*root);
    digits->numberWidth = width;
    digits->align = Zavel::Common::UIComponents::UIDigitFixNumber::EAlign::Center;
    return digits;
}

// A row of `places` image places drawn with the project's digit pictures.
template <class D>
D* ImageDigits(engine::SceneObject& parent, const char* name, engine::Vec2 at, int places,
               float width) {
    namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
    auto* root = Parts::Child(parent, name, at, {width * static_cast<float>(places), width});
    for (int p = 0; p < places; ++p) {
        Parts::Child(*root, "Place", {0, 0}, {width, width})
            ->AddComponent<engine::Image>()
            ->SetRaycastTarget(false);
    }
    auto* digits = root->AddComponent<D>();
    digits->imageRoot = &engine::RectTransform::Of(*root);
    digits->numSprite = Zavel::Common::UIComponents::DigitSprites::Standard().numbers;
    digits->numberWidth = width;
    digits->align = Zavel::Common::UIComponents::UIDigitFixNumber::EAlign::Center;
    return digits;
}

}  // namespace Zavel::Scenes::Game::UI::HudTemplateParts
