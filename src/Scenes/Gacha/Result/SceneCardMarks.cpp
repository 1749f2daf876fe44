/*
 * Sets the marks that the small icon and the large card of a scene-card result have in common.
 * Flags and the button action take effect at once, whereas the wildcard image stays hidden until
 * its sprite comes. Both callbacks keep what they need by value, because they run after these
 * functions have returned.
 */
#include "Scenes/Gacha/Result/SceneCardMarks.h"

#include "Common/Network/Http/Protocol/Data/GachaSceneCardData.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Scenes/Common/SceneCard/SceneCardDetailPopup.h"
#include "Scenes/Gacha/Result/CardDetailButton.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Gacha::Result {

void ShowSceneCardMarks(
    const Zavel::Common::Network::Http::Protocol::Data::GachaSceneCardData& card,
    const engine::Ref<engine::Image>& newImage, const engine::Ref<engine::Image>& expUpImage,
    Zavel::Common::UIComponents::UIButton* detailButton) {
    newImage->Owner().SetActive(card.isNew);
    // A rank-up takes precedence: a copy with both flags set shows no experience mark here.
    expUpImage->Owner().SetActive(card.isExpUp && !card.isRankUp);
    if (detailButton) {
        // The detail data is copied into the action, so a tap does not depend on the card still
        // existing. Without detail data the tap does nothing.
        SetCardDetailButton(*detailButton, [detail = card.detailData] {
            if (detail) {
                Zavel::Scenes::Common::SceneCard::SceneCardDetailPopup::Create(*detail, false);
            }
        });
    }
}

void ShowWildcardOnArrival(
    const Zavel::Common::Network::Http::Protocol::Data::GotItemData& wildcard,
    Zavel::Common::Utility::LoadChecker* loadChecker, const engine::Ref<engine::Image>& image,
    bool sized) {
    image->Owner().SetActive(false);
    // The parameter refers to the caller's member, so the callback holds its own Ref, which it can
    // test when the sprite comes.
    engine::Ref<engine::Image> shown = image;
    Zavel::Common::Resource::AssetBundle::Loader::IdLoader::ItemIdLoader::LoadIcon(
        wildcard.itemType, wildcard.itemId, loadChecker,
        [shown, sized](std::shared_ptr<const engine::Sprite> sprite) {
            // The image may be gone by now, or the load may have given no sprite; in the latter
            // case the image stays hidden.
            if (!shown || !sprite) {
                return;
            }
            shown->SetSprite(std::move(sprite));
            if (sized) {
                // Must follow SetSprite, since the native size is taken from the sprite in place.
                shown->SetNativeSize();
            }
            shown->Owner().SetActive(true);
        });
}

}  // namespace Zavel::Scenes::Gacha::Result
