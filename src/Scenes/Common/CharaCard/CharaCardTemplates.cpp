#include "Scenes/Common/CharaCard/CharaCardTemplates.h"

#include <string>

#include "Scenes/Common/CharaCard/UICharaCardFubo.h"
#include "Scenes/Common/CharaCard/UICharaCardLarge.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Common::CharaCard {
namespace {

namespace Parts = Scenes::Common::Dialog::TemplateParts;

constexpr engine::Vec2 kCardSize{360, 504};
constexpr engine::Vec2 kFuboSize{128, 128};
constexpr engine::Color kSilhouette{0.05f, 0.05f, 0.1f, 0.85f};
constexpr engine::Color kTappable{1.0f, 0.9f, 0.4f, 0.35f};

// A picture: white until its sprite comes, and never in the way of a tap.
engine::Image* Picture(engine::SceneObject& parent, const char* name, engine::Vec2 position,
                       engine::Vec2 size, engine::Color color = engine::Color::White()) {
    engine::Image* image = Parts::Panel(parent, name, position, size, color);
    image->SetRaycastTarget(false);
    return image;
}

engine::SceneObject* buildLarge(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "UICharaCardLarge", {0, 0}, kCardSize);
    auto* view = root->AddComponent<UICharaCardLarge>();
    auto* area = Parts::Child(*root, "CardArea", {0, 0}, kCardSize);
    view->cardArea = area;
    view->cardImage = Picture(*area, "CardImage", {0, 0}, kCardSize);
    view->frameImage = Picture(*area, "FrameImage", {0, 0}, kCardSize);
    view->charaNameImage = Picture(*area, "CharaNameImage", {0, -206}, {300, 60});
    auto& silhouette = Picture(*area, "CardSilhouette", {0, 0}, kCardSize, kSilhouette)->Owner();
    silhouette.SetActive(false);
    view->cardSilhouette = &silhouette;
    auto& tappable = Picture(*area, "TappableFrame", {0, 0}, kCardSize, kTappable)->Owner();
    tappable.SetActive(false);
    view->tappableFrame = &tappable;
    return root;
}

engine::SceneObject* buildFubo(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "UICharaCardFubo", {0, 0}, kFuboSize);
    auto* view = root->AddComponent<UICharaCardFubo>();
    auto* area = Parts::Child(*root, "FuboArea", {0, 0}, kFuboSize);
    view->fuboArea = area;
    view->fuboMaskImage = Picture(*area, "FuboMaskImage", {0, 0}, kFuboSize);
    view->fuboImage = Picture(*area, "FuboImage", {0, 0}, kFuboSize);
    auto& silhouette = Picture(*area, "FuboSilhouette", {0, 0}, kFuboSize, kSilhouette)->Owner();
    silhouette.SetActive(false);
    view->fuboSilhouette = &silhouette;
    return root;
}

}  // namespace

void RegisterCharaCardTemplates(engine::TemplateRegistry& templates) {
    templates.Register(std::string(UICharaCardLarge::TemplatePath), buildLarge);
    templates.Register(std::string(UICharaCardFubo::TemplatePath), buildFubo);
}

}  // namespace Zavel::Scenes::Common::CharaCard
