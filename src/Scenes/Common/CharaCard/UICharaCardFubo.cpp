/*
 * Fills a card's mascot block and poses it. Initialize asks the user data whether the first
 * download is done and gets the sprite from a load callback or straight from the build; both ways
 * end in SetFuboSprite. Pose and silhouette are set without waiting for the picture.
 */
#include "Scenes/Common/CharaCard/UICharaCardFubo.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/ResourceLoader.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/CharaCard/UICharaCardLarge.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::CharaCard {

namespace {
using Zavel::Common::Resource::ResourceLoader;
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
}  // namespace

void UICharaCardFubo::Initialize(const CharaCardViewParam& param,
                                 Zavel::Common::Utility::LoadChecker* loadChecker) {
    if (Zavel::Common::User::UserManager::Instance().UserData()->IsInitializeDownloaded()) {
        // The callback tests this reference before use, so a sprite that arrives once the
        // component is gone is dropped.
        engine::Ref<UICharaCardFubo> self(this);
        CharaCardIdLoader::LoadBlockBase(param.CharaCardId, loadChecker,
                                         [self](engine::SpritePtr sprite) {
                                             if (self) {
                                                 self->SetFuboSprite(std::move(sprite));
                                             }
                                         });
    } else {
        SetFuboSprite(ResourceLoader::Load<const engine::Sprite>(
            CharaCardIdLoader::GetBlockBaseName(param.CharaId)));
    }
    PlaceCardView(Owner(), fuboArea.Get(), param);
    if (fuboSilhouette) {
        fuboSilhouette->SetActive(param.IsActiveSilhouette);
    }
}

void UICharaCardFubo::SetFuboSprite(engine::SpritePtr sprite) {
    if (!sprite) {
        return;
    }
    if (fuboImage) {
        fuboImage->SetSprite(sprite);
    }
    // The mask takes the same sprite as the picture, so their outlines match; each image is tested
    // on its own.
    if (fuboMaskImage) {
        fuboMaskImage->SetSprite(sprite);
    }
}

// A reference added to the class needs its line here too, so that a clone points at its own
// objects.
void UICharaCardFubo::OnCloned(const engine::CloneMap& map) {
    fuboArea = map.Remap(fuboArea);
    fuboImage = map.Remap(fuboImage);
    fuboMaskImage = map.Remap(fuboMaskImage);
    fuboSilhouette = map.Remap(fuboSilhouette);
}

}  // namespace Zavel::Scenes::Common::CharaCard
