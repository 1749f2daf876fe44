/*
 * Makes the basic pieces of the HUD templates, where Filled builds on Art and Art on the dialogs'
 * Panel.
 */
#include "Scenes/Game/UI/HudTemplateParts.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

namespace Zavel::Scenes::Game::UI::HudTemplateParts {

engine::SceneObject* CanvasRoot(engine::SceneObject& parent, const char* name) {
    auto* root = engine::SceneObject::Create(name, &parent);
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>();
    return root;
}

engine::Image* Art(engine::SceneObject& parent, const char* name, engine::Vec2 at,
                   engine::Vec2 size, engine::Color color) {
    // The panel stays white because the sprite already carries the colour; giving it here as well
    // would apply it twice.
    auto* image = Zavel::Scenes::Common::Dialog::TemplateParts::Panel(parent, name, at, size,
                                                                      engine::Color::White());
    image->SetSprite(Zavel::Scenes::Common::Dialog::TemplateParts::PlainSprite(color));
    return image;
}

engine::Image* Filled(engine::SceneObject& parent, const char* name, engine::Vec2 at,
                      engine::Vec2 size, engine::Color color) {
    auto* image = Art(parent, name, at, size, color);
    image->SetType(engine::Image::Type::Filled);
    // Callers that need another direction set it afterwards, as the card gauges do with Vertical.
    // The fill amount is left to the caller too.
    image->SetFillMethod(engine::Image::FillMethod::Horizontal);
    return image;
}

}  // namespace Zavel::Scenes::Game::UI::HudTemplateParts
