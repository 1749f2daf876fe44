/*
 * Fills one cell of a multi-draw result from the card data of the response. Flags switch the marks
 * on or off at once, while the card, frame and wildcard pictures are requested and set when they
 * arrive. The new mark, the experience mark and the detail button go through ShowSceneCardMarks,
 * which the large single card uses too. A cloned icon has its references remapped in OnCloned, so
 * Initialize works on the copy's own images.
 */
#include "Scenes/Gacha/Result/SceneCardIcon.h"

#include "Common/Network/Http/Protocol/Data/GachaSceneCardData.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/Gacha/Result/SceneCardMarks.h"
#include "Scenes/Gacha/SpriteCache/GachaSpriteManager.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Gacha::Result {

void SceneCardIcon::Initialize(
    const Zavel::Common::Network::Http::Protocol::Data::GachaSceneCardData& card,
    Zavel::Common::Utility::LoadChecker* loadChecker) {
    using Frames = Zavel::Common::Resource::AssetBundle::Loader::Loader::SceneCardFrameLoader;
    SpriteCache::GachaSpriteManager::Instance().RequestSprite(
        SpriteCache::TargetSprite::SceneCardM, card.cardId, loadChecker,
        Zavel::Scenes::Common::SetSpriteOnArrival(cardImage));
    Frames::LoadSceneCardFrame(Frames::FrameType::S, card.rarity, loadChecker,
                               Zavel::Scenes::Common::SetSpriteOnArrival(frameImage));
    // Set both ways, so an icon filled again does not keep the rank mark of its former card.
    rankUpImage->Owner().SetActive(card.isRankUp);
    if (card.isRankUp) {
        rankUpImage->SetSprite(getSkillRankSprite(card.skillRank));
    }
    ShowSceneCardMarks(card, newImage, expUpImage, detailButton.Get());
    // The icon goes by the wildcard given, the large card by the change flag.
    if (card.gotWildcard && card.gotWildcard->gotQty > 0) {
        // Passing false keeps the image at the size the template gave it.
        ShowWildcardOnArrival(*card.gotWildcard, loadChecker, wildTicketImage, false);
    } else {
        wildTicketImage->Owner().SetActive(false);
    }
}

// With four entries, ranks 1 to 3 give a picture, while 0, 4 and -1 give null. The sign is tested
// first, so a negative rank is never cast to a huge index.
engine::SpritePtr SceneCardIcon::getSkillRankSprite(int rank) const {
    return rank > 0 && static_cast<std::size_t>(rank) < skillRankSprite.size()
               ? skillRankSprite[static_cast<std::size_t>(rank)]
               : nullptr;
}

void SceneCardIcon::OnCloned(const engine::CloneMap& map) {
    cardImage = map.Remap(cardImage);
    frameImage = map.Remap(frameImage);
    newImage = map.Remap(newImage);
    expUpImage = map.Remap(expUpImage);
    rankUpImage = map.Remap(rankUpImage);
    wildTicketImage = map.Remap(wildTicketImage);
    detailButton = map.Remap(detailButton);
}

}  // namespace Zavel::Scenes::Gacha::Result
