/*
 * Registers a builder under a catalogue path. When run, the builder makes a root with three
 * full-screen images and, if the change clip is found, a player for it. The registration has to
 * come before the first request for that path.
 */
#include "Scenes/DeckEdit/DeckEditBackgroundTemplate.h"

#include <string>
#include <utility>

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/Scene/ClipFile.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckEditLook.h"
#include "Scenes/DeckEdit/UIDeckEditBackground.h"
#include "engine/animation/clip_player.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {

namespace {

using Zavel::Common::Extensions::CreateStretchedChild;

// Full-screen and deaf to touches: the views above take them.
engine::Image* cover(const char* name, engine::SceneObject& parent, engine::Color color) {
    auto* image = CreateStretchedChild(name, parent)->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// The colour, the flash its change clip drives (clear at rest), and the white screen on top.
engine::SceneObject* buildBackground(engine::SceneObject& parent) {
    // Static, so the clip file is set up at the first build and shared by later ones.
    static const Zavel::Common::Scene::ClipFile clips("animation/deck_edit_background.anim");
    auto* root = CreateStretchedChild("UIDeckEditBackground", parent);
    auto* background = root->AddComponent<UIDeckEditBackground>();
    // The order of these calls is the stacking order: colour, flash, white screen. Swapping them
    // would change what covers what.
    background->backgroundImage = cover("BGColor01", *root, DeckEditLook::Background);
    cover("BGAlphaFade", *root, {1, 1, 1, 0});
    background->whiteScreen = cover("WhiteScreen", *root, DeckEditLook::WhiteScreen);
    // The white screen starts hidden and covers the rest only once something activates it.
    background->whiteScreen->Owner().SetActive(false);
    // Without the clip no player is added and colorChangeAnim is not assigned, so the background
    // still appears, only without its change animation.
    if (engine::ClipPtr clip = clips.Get(UIDeckEditBackground::ColorChangeClip)) {
        auto* player = root->AddComponent<engine::ClipPlayer>();
        // The clip must run on request, not as soon as the background appears.
        player->SetAutoPlay(false);
        player->AddClip(std::string(UIDeckEditBackground::ColorChangeClip), std::move(clip));
        background->colorChangeAnim = player;
    }
    return root;
}

}  // namespace

void RegisterDeckEditBackgroundTemplate(engine::TemplateRegistry& templates) {
    templates.Register(Scenes::Common::Dialog::AssetPath(
                           Scenes::Common::Dialog::AssetBundleItem::
                               Scenes__Common__DeckEdit__UITemplates__UIDeckEditBackground),
                       buildBackground);
}

}  // namespace Zavel::Scenes::DeckEdit
