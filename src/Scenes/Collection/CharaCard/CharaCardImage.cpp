/*
 * Puts one card into the large picture: everything from the card before is switched off or updated
 * first, and only an owned card goes on to request its sprite, turn on a name frame and fade in.
 * CharaCardMenu keeps two of these stacked and hands the front one's card to the back one before
 * fading in a new card.
 */
#include "Scenes/Collection/CharaCard/CharaCardImage.h"

#include "Common/Network/Http/Protocol/Data/CharaCardDetailData.h"
#include "Scenes/Collection/CharaCard/CharaCardNameFrame.h"
#include "Scenes/Collection/CharaCard/UsePointGauge.h"
#include "Scenes/Collection/Common/CollectionSpriteManager.h"
#include "Scenes/Collection/Common/CrossFader.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Collection::CharaCard {

namespace {
using Zavel::Common::Network::Http::Protocol::Data::CollectionCoverAngle;
}  // namespace

void CharaCardImage::SetupCharaCard(const CardData* card, float fadeDuration) {
    displayCardData = card;
    // Both go off because at most one comes back on below, and the card before may have used the
    // other side.
    for (const auto& frame : {charaNameFrameL, charaNameFrameR}) {
        if (frame) {
            frame->Owner().SetActive(false);
        }
    }
    const bool isShown = card && card->userInfo;
    if (charaCardImage) {
        charaCardImage->SetEnabled(isShown);
    }
    if (usePointGauge) {
        // Called ahead of the early return, so the gauge also hears of a null or unowned card and
        // does not keep the old card's points.
        usePointGauge->SetUsePoint(card);
    }
    if (!isShown) {
        return;
    }
    Common::CollectionSpriteManager::Instance().RequestSprite(
        Common::TargetSprite::CharaCard, card->charaCardId, nullptr,
        Scenes::Common::SetSpriteOnArrival(charaCardImage));
    if (card->collectionInfo) {
        const auto& info = *card->collectionInfo;
        const auto& frame = info.collectionCoverAngle == CollectionCoverAngle::right
                                ? charaNameFrameR
                                : charaNameFrameL;
        if (frame) {
            frame->Owner().SetActive(true);
            frame->SetupCharaName(info.collectionId, info.charaNameImgId);
        }
    }
    if (auto* fader = Owner().GetComponent<Common::CrossFader>()) {
        fader->FadeIn(fadeDuration);
    }
}

void CharaCardImage::OnCloned(const engine::CloneMap& map) {
    charaCardImage = map.Remap(charaCardImage);
    charaNameFrameL = map.Remap(charaNameFrameL);
    charaNameFrameR = map.Remap(charaNameFrameR);
    usePointGauge = map.Remap(usePointGauge);
}

}  // namespace Zavel::Scenes::Collection::CharaCard
