/*
 * Creates the button from its template, hidden, and lets Show give it an action and the one
 * picture that fits its purpose. Each Show replaces the action and picture of the one before, so
 * one button can serve several views in turn.
 */
#include "Scenes/DeckEdit/UIDeckEditExtraFooterButton.h"

#include <stdexcept>
#include <utility>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "engine/core/clone_map.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::DeckEdit {

// The scene works on without the button: only its shortcuts are missing.
UIDeckEditExtraFooterButton* UIDeckEditExtraFooterButton::Create(engine::SceneObject& parent) {
    engine::SceneObject* root = Scenes::Common::InstantiateTemplate(
        Zavel::Common::AssetBundle::AssetBundleLoader::Load<engine::ObjectTemplateAsset>(
            Scenes::Common::Dialog::AssetBundleItem::
                Scenes__DeckEdit__ExtraFooterButton__UITemplates__UIDeckEditExtraFooterButton));
    auto* made = root ? root->GetComponent<UIDeckEditExtraFooterButton>() : nullptr;
    // Covers both a template that did not load and one without this component; in the second case
    // the instance already exists and has to be destroyed.
    if (!made) {
        engine::Log::Error("deck edit: the extra footer button's template is missing");
        if (root) {
            engine::SceneObject::Destroy(root);
        }
        return nullptr;
    }
    root->SetParent(&parent, false);
    made->Hide();
    return made;
}

void UIDeckEditExtraFooterButton::Show(ButtonType buttonType, std::function<void()> buttonAction) {
    const engine::Ref<engine::SceneObject>* shown =
        buttonType == ButtonType::OpenGachaDialog    ? &spriteToGacha
        : buttonType == ButtonType::CharaCardSetting ? &spriteToCharaCard
        : buttonType == ButtonType::SceneCardSetting ? &spriteToSceneCard
                                                     : nullptr;
    // Thrown before anything is changed, so the button keeps its earlier action and picture.
    if (!shown) {
        throw std::invalid_argument("UIDeckEditExtraFooterButton: unknown button type");
    }
    button->SetOnClickAction(std::move(buttonAction));
    // shown points at one of these members, so comparing addresses picks the picture. Empty Refs
    // are skipped.
    for (const auto* picture : {&spriteToGacha, &spriteToCharaCard, &spriteToSceneCard}) {
        if (*picture) {
            (*picture)->SetActive(picture == shown);
        }
    }
    Owner().SetActive(true);
}

void UIDeckEditExtraFooterButton::Hide() {
    Owner().SetActive(false);
}

// Points the clone at its own button and pictures instead of the original's.
void UIDeckEditExtraFooterButton::OnCloned(const engine::CloneMap& map) {
    button = map.Remap(button);
    spriteToGacha = map.Remap(spriteToGacha);
    spriteToCharaCard = map.Remap(spriteToCharaCard);
    spriteToSceneCard = map.Remap(spriteToSceneCard);
}

}  // namespace Zavel::Scenes::DeckEdit
