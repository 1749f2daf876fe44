/*
 * Fills one card thumbnail from its model: picture, frame, rank badge, bonus text and use points.
 * Redraw writes the texts at once, while the two pictures go through loadPicture, which asks a
 * sprite cache shared by all thumbnails and may be answered later. The path last asked for is kept
 * per image, so an arrival can tell whether it is still wanted. ChangeSpriteCacheEnable governs
 * whether those requests use the cache.
 */
#include "Scenes/DeckEdit/SceneCard/UISceneCardThumbnail.h"

#include <string>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/DeckEdit/DeckEditManager.h"
#include "Scenes/DeckEdit/ExpGaugeData.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardModel.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardRank.h"
#include "Scenes/DeckEdit/SpriteCacheHolder.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {

bool UISceneCardThumbnail::EnableSpriteCache = false;

// Built on first use and shared by every thumbnail, so a picture loaded for one serves the others.
SpriteCacheHolder& UISceneCardThumbnail::SpriteCache() {
    static SpriteCacheHolder cache;
    return cache;
}

void UISceneCardThumbnail::ChangeSpriteCacheEnable(bool enable) {
    EnableSpriteCache = enable;
    // Loads still under way reach their thumbnails after this, but their sprites are not kept.
    if (!enable) {
        SpriteCache().Clear();
    }
}

void UISceneCardThumbnail::Redraw(const SceneCardModel& model,
                                  Zavel::Common::Utility::LoadChecker* checker) {
    if (model.IsEmptyContent) {
        sceneCardImage->SetEnabled(false);
        return;
    }
    using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::SceneCardIdLoader;
    using Frames = Zavel::Common::Resource::AssetBundle::Loader::Loader::SceneCardFrameLoader;
    const auto& data = *model.Data;
    // The picture and the frame each have their own path field, so a new card of the same rarity
    // loads its picture and leaves the frame alone.
    loadPicture(sceneCardImage, &UISceneCardThumbnail::picturePath,
                SceneCardIdLoader::GetCardMeidumName(model.CardId), checker);
    loadPicture(frameImage, &UISceneCardThumbnail::framePath,
                Frames::GetFrameSpriteName(frameType, data.rarity), checker);
    // A model without gauge data is drawn as level 0; the rarity is passed either way.
    cardRank->Redraw(model.RankExpGaugeData ? model.RankExpGaugeData->Level : 0, data.rarity);
    const std::string& bonus = model.StagemapBonus
                                   ? model.StagemapBonus->TryGetDisplayValueText(
                                         DeckEditManager::Instance().displayOption.StagemapId)
                                   : Scenes::Common::DeckEdit::CardStagemapBonusModel::NoBonus;
    const bool hasBonus = bonus != Scenes::Common::DeckEdit::CardStagemapBonusModel::NoBonus;
    challengeBonusArea->SetActive(hasBonus);
    // Without a bonus the old text stays in place, unseen because its area is off.
    if (hasBonus) {
        challengeBonusPercentText->SetText(bonus);
    }
    // Only the area is optional. The two use point texts below are written without a check, even
    // while the area is hidden, so a template must supply both.
    if (usePointArea) {
        usePointArea->SetActive(model.IsCurrentSortKey(DeckEditSortKey::SceneCardUsePoint));
    }
    const auto& user = model.UserData();
    usePointTextCurrent->SetText(std::to_string(user.usePoint));
    usePointTextLimit->SetText(std::to_string(user.limitUsePoint));
}

// Changes the badge alone and leaves the model as it was, so the next full Redraw puts the model's
// own level back.
void UISceneCardThumbnail::SetRank(const ExpGaugeData& gauge) {
    cardRank->SetRank(gauge.Level);
}

void UISceneCardThumbnail::loadPicture(engine::Ref<engine::Image> image,
                                       std::string UISceneCardThumbnail::*shownPath,
                                       const std::string& path,
                                       Zavel::Common::Utility::LoadChecker* checker) {
    // A redraw of the same card keeps its picture, shown or on its way.
    if (this->*shownPath == path) {
        return;
    }
    // The card shown before stays off the new one: the plate behind shows until it comes.
    image->SetSprite(nullptr);
    image->SetEnabled(false);
    // Recorded before Fetch because a cached sprite arrives inside that call; set afterwards, the
    // path test in the callback would fail and the picture would be dropped.
    this->*shownPath = path;
    engine::Ref<UISceneCardThumbnail> self = this;
    SpriteCache().Fetch(path, EnableSpriteCache, checker,
                        [self, image, shownPath, path](SpriteCacheHolder::SpritePtr sprite) {
                            // The thumbnail or its image may be gone by the time the sprite comes,
                            // so both are tested before the path is read through self. If A is
                            // asked for and then B, A's arrival finds B recorded and does nothing.
                            if (self && image && (*self).*shownPath == path) {
                                image->SetSprite(std::move(sprite));
                                image->SetEnabled(true);
                            }
                        });
}

// Covers all eight template references of the header. A new one needs its own line here, or a
// clone would keep the reference it was copied with.
void UISceneCardThumbnail::OnCloned(const engine::CloneMap& map) {
    sceneCardImage = map.Remap(sceneCardImage);
    frameImage = map.Remap(frameImage);
    cardRank = map.Remap(cardRank);
    challengeBonusArea = map.Remap(challengeBonusArea);
    challengeBonusPercentText = map.Remap(challengeBonusPercentText);
    usePointArea = map.Remap(usePointArea);
    usePointTextCurrent = map.Remap(usePointTextCurrent);
    usePointTextLimit = map.Remap(usePointTextLimit);
}

}  // namespace Zavel::Scenes::DeckEdit
