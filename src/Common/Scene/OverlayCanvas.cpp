/*
 * Builds the scene objects that overlay screens consist of. Create makes the root with its canvas,
 * sort order and scaler; the other methods hang images and labels on the parent they are given,
 * stretched over it or set by offset and size in Place. The header's Label template makes its
 * object first and then has ConfigureLabel set up the text.
 */
#include "Common/Scene/OverlayCanvas.h"

#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/render/render_error.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Common::Scene {

engine::SceneObject* OverlayCanvas::Create(std::string name, engine::SceneObject* parent,
                                           SortOrder sortOrder, bool blocksTouches) {
    engine::SceneObject* root = engine::SceneObject::Create(std::move(name), parent);
    engine::RectTransform::Of(*root);
    root->AddComponent<engine::Canvas>();
    root->AddComponent<UIComponents::UIOverlayCanvas>()->sortOrder = sortOrder;
    root->AddComponent<engine::CanvasScaler>();
    if (blocksTouches) {
        root->AddComponent<engine::GraphicRaycaster>();
    }
    return root;
}

engine::Image* OverlayCanvas::FullScreenImage(std::string name, engine::SceneObject* parent,
                                              engine::Color color) {
    engine::SceneObject* object = engine::SceneObject::Create(std::move(name), parent);
    auto& rect = engine::RectTransform::Of(*object);
    // Anchors in opposite corners tie the image to its parent's edges. With a size delta of zero
    // it is exactly as big as the parent, and follows when the parent is resized.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Image* OverlayCanvas::Box(std::string name, engine::SceneObject* parent,
                                  engine::Vec2 offset, engine::Vec2 size, engine::Color color) {
    // The explicit type picks the header's private template, which leaves the colour to be set
    // here.
    auto* image = Box<engine::Image>(std::move(name), parent, offset, size);
    image->SetColor(color);
    return image;
}

void OverlayCanvas::Place(engine::SceneObject& object, engine::Vec2 offset, engine::Vec2 size) {
    auto& rect = engine::RectTransform::Of(object);
    // The anchors are left alone; the size delta is the real size as long as both anchors
    // coincide.
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
}

void OverlayCanvas::ConfigureLabel(engine::Text& label, int fontSize, engine::Color color) {
    // Otherwise the label would catch touches meant for the graphic beneath it.
    label.SetRaycastTarget(false);
    try {
        label.SetFontResource(engine::Font::kDefaultResource);
    } catch (const engine::RenderError& e) {
        // A machine without the font still runs; the label stays blank.
        engine::Log::Warning(std::string("label without font: ") + e.what());
    }
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::Alignment::MiddleCenter);
    label.SetColor(color);
}

}  // namespace Zavel::Common::Scene
