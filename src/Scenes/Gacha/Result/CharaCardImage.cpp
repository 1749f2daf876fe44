/*
 * Builds the view of a single draw in three steps: the large card, instantiated from a template
 * and given the card's ids and frame; the block picture from the sprite cache; and the marks and
 * button shared with the icons. The card's details come in optional layers, which Initialize first
 * flattens to defaults so that the ids can be read without checks.
 */
#include "Scenes/Gacha/Result/CharaCardImage.h"

#include "Common/Network/Http/Protocol/Data/GachaCharaCardData.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/CharaCard/CharaCardViewParam.h"
#include "Scenes/Common/CharaCard/UICharaCardLarge.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/Gacha/Result/CharaCardMarks.h"
#include "Scenes/Gacha/SpriteCache/GachaSpriteManager.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Gacha::Result {

void CharaCardImage::Initialize(
    const Zavel::Common::Network::Http::Protocol::Data::GachaCharaCardData& card,
    Zavel::Common::Utility::LoadChecker* loadChecker) {
    namespace Data = Zavel::Common::Network::Http::Protocol::Data;
    using Zavel::Scenes::Common::CharaCard::CharaCardViewParam;
    using Zavel::Scenes::Common::CharaCard::UICharaCardLarge;
    // Missing detail or user data becomes a default-made value; without user data the rank list is
    // absent too, and the frame falls back to rank_low.
    const Data::CharaCardDetailData detail = card.detailData.value_or(Data::CharaCardDetailData{});
    const Data::CharaCardDetailUserData user =
        detail.userInfo.value_or(Data::CharaCardDetailUserData{});
    // The frame is that of the rank the card stands at now.
    const auto frameGrade = user.rankInfoCurrentToMax && !user.rankInfoCurrentToMax->empty()
                                ? user.rankInfoCurrentToMax->front().frameGrade
                                : Data::CharaCardFrameGrade::rank_low;
    // If instantiation yields null there is no large card, but the block and the marks still
    // follow.
    if (auto* large = engine::Runtime::Current().Templates().Instantiate<UICharaCardLarge>(
            charaCardLargeTemplate, charaCardParent.Get())) {
        large->Owner().SetAsFirstSibling();
        large->Initialize(
            CharaCardViewParam::Create(detail.charaId, detail.charaCardId, frameGrade),
            loadChecker);
    }
    SpriteCache::GachaSpriteManager::Instance().RequestSprite(
        SpriteCache::TargetSprite::CharaBlock, card.cardId, loadChecker,
        Zavel::Scenes::Common::SetSpriteOnArrival(charaBlockImage));
    ShowCharaCardMarks(card, loadChecker, newImage, bgmImage, medalImage, detailButton.Get());
}

// charaCardLargeTemplate is a path, not a reference into the template, and needs no remapping.
void CharaCardImage::OnCloned(const engine::CloneMap& map) {
    charaCardParent = map.Remap(charaCardParent);
    charaBlockImage = map.Remap(charaBlockImage);
    medalImage = map.Remap(medalImage);
    newImage = map.Remap(newImage);
    bgmImage = map.Remap(bgmImage);
    detailButton = map.Remap(detailButton);
}

}  // namespace Zavel::Scenes::Gacha::Result
