/*
 * Builds the opening movie popup's object tree in code and registers the builder under the path
 * that OpeningMoviePopup names. The builder makes the tree from the back forwards, then adds the
 * popup component to the root and hands it the movie controller and the touch area.
 */
#include "Scenes/Common/Popup/OpeningMoviePopupTemplate.h"

#include <string>

#include "Common/Extensions/RectTransformExtensions.h"
#include "Scenes/Common/Popup/OpeningMoviePopup.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Common::Popup {
namespace {

engine::SceneObject* build(engine::SceneObject& parent) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("OpeningMoviePopup", parent);
    root->AddComponent<engine::Image>()->SetColor({0, 0, 0, 1});
    auto* movie = engine::SceneObject::Create("Movie", root);
    engine::RectTransform::Of(*movie).SetSizeDelta({640, 360});
    auto* image = movie->AddComponent<engine::RawImage>();
    // The picture takes no raycasts, so a touch on the movie is left to the touch area.
    image->SetRaycastTarget(false);
    auto* controller = movie->AddComponent<engine::MovieComponent>();
    // The unchecked cast relies on the surface being the RawImage given in this same call; another
    // kind of surface needs its own callback.
    controller->SetSurface(*image, [](engine::Component& target, const engine::TexturePtr& frame) {
        static_cast<engine::RawImage&>(target).SetTexture(frame);
    });
    auto* area = Zavel::Common::Extensions::CreateStretchedChild("TouchArea", *root);
    // Alpha 0 keeps this image from covering the movie.
    area->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    auto* popup = root->AddComponent<OpeningMoviePopup>();
    popup->movieController = controller;
    popup->touchArea = area->AddComponent<Zavel::Common::UIComponents::UITouchArea>();
    return root;
}

}  // namespace

void RegisterOpeningMoviePopupTemplate(engine::TemplateRegistry& templates) {
    templates.Register(std::string(OpeningMoviePopup::TemplatePath), build);
}

}  // namespace Zavel::Scenes::Common::Popup
