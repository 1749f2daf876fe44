/*
 * Fills one icon of a multi draw from the card's data. Initialize asks the sprite cache for two
 * pictures by card id, each set on its image when it arrives, and leaves the marks and the button
 * to ShowCharaCardMarks. OnCloned points a copied icon at its own parts, which Initialize then
 * writes to.
 */
#include "Scenes/Gacha/Result/CharaCardIcon.h"

#include "Common/Network/Http/Protocol/Data/GachaCharaCardData.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/Gacha/Result/CharaCardMarks.h"
#include "Scenes/Gacha/SpriteCache/GachaSpriteManager.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Gacha::Result {

void CharaCardIcon::Initialize(
    const Zavel::Common::Network::Http::Protocol::Data::GachaCharaCardData& card,
    Zavel::Common::Utility::LoadChecker* loadChecker) {
    using SpriteCache::GachaSpriteManager;
    using SpriteCache::TargetSprite;
    // A ten-draw often holds one card twice: its pictures are loaded once.
    GachaSpriteManager::Instance().RequestSprite(
        TargetSprite::CharaCardM, card.cardId, loadChecker,
        Zavel::Scenes::Common::SetSpriteOnArrival(cardImage));
    GachaSpriteManager::Instance().RequestSprite(
        TargetSprite::CharaBlock, card.cardId, loadChecker,
        Zavel::Scenes::Common::SetSpriteOnArrival(blockImage));
    // The three images share one type and bgmImage goes before medalImage, unlike in the header,
    // so a swap would compile unnoticed.
    ShowCharaCardMarks(card, loadChecker, newImage, bgmImage, medalImage, detailButton.Get());
}

void CharaCardIcon::OnCloned(const engine::CloneMap& map) {
    // Unmapped, a clone's refs would go on naming the template's objects.
    cardImage = map.Remap(cardImage);
    blockImage = map.Remap(blockImage);
    newImage = map.Remap(newImage);
    medalImage = map.Remap(medalImage);
    bgmImage = map.Remap(bgmImage);
    detailButton = map.Remap(detailButton);
}

}  // namespace Zavel::Scenes::Gacha::Result
