/*
 * Fills one page from its data, choosing between the text-only and the picture layout and fetching
 * the picture from the source that fits the download state.
 */
#include "Scenes/Common/Tutorial/UITutorialContents.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/ShopAndScreenIdLoaders.h"
#include "Common/Resource/ResourceLoader.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::Tutorial {

void UITutorialContents::Redraw(
    const Zavel::Common::Network::Http::Protocol::TutorialContentsData& data,
    Zavel::Common::Utility::LoadChecker* checker) {
    using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::TutorialContentsIdLoader;
    titleText->SetText(data.titleText);
    textOnlyText->SetText(data.contentsText);
    imageDescText->SetText(data.contentsText);
    // Both areas are set each time, because a page cloned from an already drawn one starts with
    // that page's layout.
    textOnlyContentsArea->SetActive(!data.isImageExists);
    imageContentsArea->SetActive(data.isImageExists);
    if (!data.isImageExists) {
        return;
    }
    // This path leaves `checker` alone, so an in-build picture does not hold up the popup's frame.
    if (!Zavel::Common::User::UserManager::Instance().UserData()->IsInitializeDownloaded()) {
        SetSpriteOnArrival(contentsImage)(
            Zavel::Common::Resource::ResourceLoader::Load<const engine::Sprite>(
                TutorialContentsIdLoader::GetTutorialImagePath(data.tutorialContentsId)));
        return;
    }
    TutorialContentsIdLoader::LoadTutorialImage(data.tutorialContentsId, checker,
                                                SetSpriteOnArrival(contentsImage));
}

// TutorialPopup clones the first page to make the others; without this, a clone's Redraw would
// overwrite the first page's texts and picture.
void UITutorialContents::OnCloned(const engine::CloneMap& map) {
    titleText = map.Remap(titleText);
    textOnlyContentsArea = map.Remap(textOnlyContentsArea);
    textOnlyText = map.Remap(textOnlyText);
    imageContentsArea = map.Remap(imageContentsArea);
    imageDescText = map.Remap(imageDescText);
    contentsImage = map.Remap(contentsImage);
}

}  // namespace Zavel::Scenes::Common::Tutorial
