/*
 * Shows one scene card at large size. Create instantiates the registered template and passes it to
 * Initialize; a holder that instantiates the template itself, as the detail popup does, calls
 * Initialize directly. Initialize starts the card and frame picture loads on the caller's checker
 * and sets the name, colour, silhouette, scale and rotation at once, so these can be in place
 * before the pictures are.
 */
#include "Scenes/Common/SceneCard/UISceneCardLarge.h"

#include <iterator>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ColorConstants.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/SceneCard/SceneCardFontColorUtility.h"
#include "Scenes/Common/SceneCard/SceneCardViewParam.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/clone_map.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::SceneCard {

namespace {
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::SceneCardIdLoader;
using Frames = Zavel::Common::Resource::AssetBundle::Loader::Loader::SceneCardFrameLoader;

// The colour table covers rarities 0 to 5; an answer's rarity beyond it takes the utility's
// logged fallback rather than reading past the table.
engine::Color nameColor(int rarity) {
    // Taken from the table itself, so the bound follows its length. Rarity 0 is read from the
    // table here, although GetFontColor would refuse it; -1 or 6 goes to GetFontColor, which logs
    // it and returns white.
    constexpr int size =
        static_cast<int>(std::size(ColorConstants::FontColorOfEachSceneCardRarity));
    return rarity >= 0 && rarity < size ? ColorConstants::FontColorOfEachSceneCardRarity[rarity]
                                        : GetFontColor(rarity);
}
}  // namespace

UISceneCardLarge* UISceneCardLarge::Create(const SceneCardViewParam& param,
                                           Zavel::Common::Utility::LoadChecker* loadChecker,
                                           engine::SceneObject* parent) {
    auto* view = engine::Runtime::Current().Templates().Instantiate<UISceneCardLarge>(
        Dialog::AssetPath(
            Dialog::AssetBundleItem::
                Scenes__Common__SceneCard__UISceneCardLarge__UITemplates__UISceneCardLarge),
        parent);
    // Callers get null in this case and have to test for it.
    if (!view) {
        engine::Log::Error("large scene card: the template is missing");
        return nullptr;
    }
    view->Initialize(param, loadChecker);
    return view;
}

void UISceneCardLarge::Initialize(const SceneCardViewParam& param,
                                  Zavel::Common::Utility::LoadChecker* loadChecker) {
    // The sprite is set when it arrives, so until then the image keeps what the template gave it.
    SceneCardIdLoader::LoadCardLarge(param.SceneCardId, loadChecker, SetSpriteOnArrival(cardImage));
    Frames::LoadSceneCardFrame(Frames::FrameType::MaxSize, param.Rarity, loadChecker,
                               SetSpriteOnArrival(frameImage));
    cardNameText->SetTextFromMessageMasterId(param.SceneCardNameMsgId);
    cardNameText->SetColor(nameColor(param.Rarity));
    // The silhouette is optional: a template without one simply shows no shadow.
    if (silhouette) {
        silhouette->SetActive(param.IsActiveSilhouette);
    }
    auto& transform = Owner().GetTransform();
    // Applied to the root, so picture, frame, name and shadow shrink and turn as one.
    transform.SetLocalScale({param.Scale, param.Scale, param.Scale});
    transform.SetEulerAngles({0, 0, param.RotationZ});
}

// Without this, Initialize on a copy would write into the template's images and text.
void UISceneCardLarge::OnCloned(const engine::CloneMap& map) {
    cardImage = map.Remap(cardImage);
    cardNameText = map.Remap(cardNameText);
    frameImage = map.Remap(frameImage);
    silhouette = map.Remap(silhouette);
}

}  // namespace Zavel::Scenes::Common::SceneCard
