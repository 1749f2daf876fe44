/*
 * Create loads the popup's template, fills its texts, adds one icon per id by cloning a model
 * icon, and returns the popup switched off until Show is called. The popup keeps no list of its
 * icons: they hang under iconContent and go with it when the close button destroys the root.
 */
#include "Scenes/Gacha/Result/GetProfileIconPopup.h"

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/assets/object_template_asset.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Gacha::Result {

GetProfileIconPopup* GetProfileIconPopup::Create(
    const std::vector<std::string>& profileIconIdList) {
    engine::SceneObject* root = Zavel::Scenes::Common::InstantiateTemplate(
        Zavel::Common::AssetBundle::AssetBundleLoader::Load<engine::ObjectTemplateAsset>(
            Zavel::Scenes::Common::Dialog::AssetBundleItem::
                Scenes__Gacha__UITemplates__GetIconDialog));
    auto* popup = root ? root->GetComponent<GetProfileIconPopup>() : nullptr;
    // A root without the component is destroyed here, so a failed Create leaves nothing behind;
    // the caller must check for null.
    if (!popup) {
        engine::Log::Error("GetProfileIconPopup: the popup's template is missing");
        if (root) {
            engine::SceneObject::Destroy(root);
        }
        return nullptr;
    }
    root->SetActive(false);
    popup->headerText->SetTextFromMessageMasterId("G_gacha_result_get_profile_icon_title");
    popup->messageText->SetTextFromMessageMasterId("G_gacha_result_get_profile_icon_content");
    // The model icon stays hidden, so each clone has to be switched on itself; an empty id list
    // shows no icon.
    popup->templateIcon->SetActive(false);
    for (const auto& id : profileIconIdList) {
        engine::SceneObject* icon =
            engine::SceneObject::Instantiate(*popup->templateIcon, popup->iconContent.Get());
        icon->SetActive(true);
        auto* picture =
            icon->ChildCount() > 0 ? icon->Child(0)->GetComponent<engine::Image>() : nullptr;
        // No load checker is passed and nothing here waits, so the popup can be shown before its
        // pictures arrive.
        Zavel::Common::Resource::AssetBundle::Loader::IdLoader::ProfileIconIdLoader::LoadIcon(
            id, nullptr, Zavel::Scenes::Common::SetSpriteOnArrival(picture));
    }
    engine::Ref<GetProfileIconPopup> self(popup);
    // The ref tells at click time whether the popup still exists; a plain pointer could not.
    popup->closeButton->SetOnClickAction([self] {
        if (self) {
            engine::SceneObject::Destroy(&self->Owner());
        }
    });
    return popup;
}

void GetProfileIconPopup::Show() {
    Owner().SetActive(true);
}

void GetProfileIconPopup::OnCloned(const engine::CloneMap& map) {
    headerText = map.Remap(headerText);
    messageText = map.Remap(messageText);
    iconContent = map.Remap(iconContent);
    templateIcon = map.Remap(templateIcon);
    closeButton = map.Remap(closeButton);
}

}  // namespace Zavel::Scenes::Gacha::Result
