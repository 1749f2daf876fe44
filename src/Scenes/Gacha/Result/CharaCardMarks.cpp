/*
 * Sets up the parts that CharaCardIcon and CharaCardImage have in common. The new and music marks
 * are decided at once from the card's flags, while the medal waits for its loaded sprite. The
 * callbacks can run after this call has returned, so they hold copies and not the reference
 * parameters.
 */
#include "Scenes/Gacha/Result/CharaCardMarks.h"

#include "Common/Network/Http/Protocol/Data/GachaCharaCardData.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Scenes/Common/CharaCard/CharaCardDetailPopup.h"
#include "Scenes/Gacha/Result/CardDetailButton.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Gacha::Result {

void ShowCharaCardMarks(
    const Zavel::Common::Network::Http::Protocol::Data::GachaCharaCardData& card,
    Zavel::Common::Utility::LoadChecker* loadChecker, const engine::Ref<engine::Image>& newImage,
    const engine::Ref<engine::Image>& bgmImage, const engine::Ref<engine::Image>& medalImage,
    Zavel::Common::UIComponents::UIButton* detailButton) {
    if (newImage) {
        newImage->Owner().SetActive(card.isNew);
    }
    if (bgmImage) {
        bgmImage->Owner().SetActive(card.isSpecialBgmPlayable);
    }
    if (medalImage) {
        // Off first, so a view filled a second time does not keep an earlier medal; a quantity of
        // 0 leaves it off.
        medalImage->Owner().SetActive(false);
        if (card.gotCharaMedal && card.gotCharaMedal->gotQty > 0) {
            engine::Ref<engine::Image> medal = medalImage;
            Zavel::Common::Resource::AssetBundle::Loader::IdLoader::ItemIdLoader::LoadIcon(
                card.gotCharaMedal->itemType, card.gotCharaMedal->itemId, loadChecker,
                [medal](std::shared_ptr<const engine::Sprite> sprite) {
                    // By arrival the view may be gone, or the load may have brought no sprite.
                    if (medal && sprite) {
                        medal->SetSprite(std::move(sprite));
                        medal->Owner().SetActive(true);
                    }
                });
        }
    }
    if (detailButton) {
        SetCardDetailButton(*detailButton, [detail = card.detailData] {
            // Without detail data the tap still sounds but opens no popup.
            if (detail) {
                Zavel::Scenes::Common::CharaCard::CharaCardDetailPopup::Create(*detail, false);
            }
        });
    }
}

}  // namespace Zavel::Scenes::Gacha::Result
