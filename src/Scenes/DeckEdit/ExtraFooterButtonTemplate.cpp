/*
 * Builds a footer button as one tappable plate with three labelled faces stacked on it, and
 * registers the builder under the asset path of the template. The view component receives the
 * button and each face, so it can work with them without searching the tree.
 */
#include "Scenes/DeckEdit/ExtraFooterButtonTemplate.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/DeckEdit/UIDeckEditExtraFooterButton.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {

namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;

// Shared by the root, the plate, the faces and their labels, so that whichever face is shown
// covers the whole tap area.
constexpr engine::Vec2 kSize{140, 76};

// One face per purpose over the button's plate; the plate alone takes the taps.
engine::SceneObject* face(engine::SceneObject& button, const char* name, engine::Color color,
                          const char* label) {
    auto* plate = Parts::Panel(button, name, {0, 0}, kSize, color);
    // A face lies over the plate and would otherwise catch the tap meant for the button.
    plate->SetRaycastTarget(false);
    Parts::Text(plate->Owner(), "Text", {0, 0}, kSize, 20)->SetText(label);
    return &plate->Owner();
}

// In the footer bar, across from its back button.
engine::SceneObject* buildExtraFooterButton(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "UIDeckEditExtraFooterButton", {230, -520}, kSize);
    auto* view = root->AddComponent<UIDeckEditExtraFooterButton>();
    // The plate's own label stays empty because each face brings its text.
    view->button = Parts::Button(*root, "Button", {0, 0}, kSize, Parts::FrameColor, "");
    auto& plate = view->button->Owner();
    // All three faces sit at the same spot and none is hidden here, so a new purpose needs its own
    // face and its own field in the view.
    view->spriteToGacha = face(plate, "DeckGachaButton", {0.95f, 0.55f, 0.2f, 1}, "ガチャ");
    view->spriteToCharaCard =
        face(plate, "DeckGotoFubuSelButton", {0.93f, 0.45f, 0.55f, 1}, "キャラカード");
    view->spriteToSceneCard =
        face(plate, "DeckGotoOmoiSelButton", {0.35f, 0.6f, 0.9f, 1}, "シーンカード");
    return root;
}

}  // namespace

// Hands over the builder function rather than a built object; the path has to be the one the
// button is requested by.
void RegisterExtraFooterButtonTemplate(engine::TemplateRegistry& templates) {
    templates.Register(
        Scenes::Common::Dialog::AssetPath(
            Scenes::Common::Dialog::AssetBundleItem::
                Scenes__DeckEdit__ExtraFooterButton__UITemplates__UIDeckEditExtraFooterButton),
        buildExtraFooterButton);
}

}  // namespace Zavel::Scenes::DeckEdit
