/*
 * Shows one chapter from a shared record, opens its achievement popup and keeps its reward badge
 * up to date. Setup stores the record, fills the views, wires the buttons, shuffles the owned
 * cards and registers the item for reward events. A received reward comes back through
 * OnGotSceneCardCollectionReward, which marks it in the record and recounts the badge. Setup has
 * to run first, since the other methods read what it stores.
 */
#include "Scenes/Collection/SceneCard/ChapterItem.h"

#include <algorithm>

#include "Common/Extensions/CollectionExtensions.h"
#include "Common/Network/Http/Protocol/Data/SceneCollectionData.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ShopAndScreenIdLoaders.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Collection/CollectionRewardNetMsgManager.h"
#include "Scenes/Collection/SceneCard/Achievement/SceneCardRewardPopup.h"
#include "Scenes/Collection/SceneCard/RewardNumBadge.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Collection::SceneCard {

namespace {

// ChapterId returns a reference, so the fallback has to be an object that outlives the call; a
// temporary would dangle.
const std::string& NoChapterId() {
    static const std::string none;
    return none;
}

}  // namespace

void ChapterItem::Setup(CollectionData& collection, std::int32_t ownSceneCardNum,
                        std::int32_t totalSceneCardNum,
                        Zavel::Common::Utility::LoadChecker* loadChecker,
                        std::function<void(ChapterItem&)> selectChapterHandler) {
    // Stored before ChapterId is called, because that reads the id from the stored record.
    collectionData = &collection;
    const std::string& chapterId = ChapterId();
    if (bookmarkImage) {
        engine::Ref<engine::Image> image = bookmarkImage;
        Zavel::Common::Resource::AssetBundle::Loader::IdLoader::SeriesPartChapterIdLoader::
            LoadChapterBookmark(chapterId, loadChecker,
                                [image](std::shared_ptr<const engine::Sprite> sprite) {
                                    // The image may be gone by the time the sprite arrives. A null
                                    // sprite leaves the current picture and size alone.
                                    if (image && sprite) {
                                        image->SetSprite(std::move(sprite));
                                        image->SetNativeSize();
                                    }
                                });
    }
    if (collectCount) {
        collectCount->SetTextFromMessageMasterIdFormat("G_collection_scene_card_collect_count",
                                                       ownSceneCardNum, totalSceneCardNum);
    }
    if (rewardNumBadge) {
        // The badge goes by the count in the record, not by the ownSceneCardNum argument, which
        // feeds only the text above.
        rewardNumBadge->SetRewardCount(CalcReceivableRewardNum(collection));
    }
    engine::Ref<ChapterItem> self(this);
    if (chapterButton) {
        chapterButton->SetOnClickAction([self, handler = std::move(selectChapterHandler)] {
            if (self && handler) {
                handler(*self);
            }
        });
    }
    if (rewardListButton) {
        rewardListButton->SetOnClickAction([self] {
            if (self) {
                self->onPressRewardListButton();
            }
        });
    }
    // Emptied first so that a repeated Setup doesn't add the cards twice. The list points into the
    // record's own card list, so that list must not be resized or replaced while the item uses it.
    ownSceneCardList.clear();
    if (collection.sceneCardList) {
        for (const CardData& card : *collection.sceneCardList) {
            if (card.userData) {
                ownSceneCardList.push_back(&card);
            }
        }
    }
    Zavel::Common::Extensions::Shuffle(ownSceneCardList);
    if (newImage) {
        newImage->SetActive(collection.hasNewSceneCard);
    }
    choicedSceneCardIndex = 0;
    // Setup can run again on the same item; the flag keeps it from being registered twice and so
    // told twice of one receipt.
    if (!isRegistered) {
        isRegistered = true;
        CollectionRewardNetMsgManager::Instance().AddEventHandler(this);
    }
}

void ChapterItem::onPressRewardListButton() {
    // A tap while the popup's template loads, or while it is open, would open a second one.
    if (!collectionData || isOpeningRewardPopup || rewardPopup) {
        return;
    }
    // Raised before Create, since a callback that ran inside that call would clear it first and a
    // later set would block the button for good.
    isOpeningRewardPopup = true;
    engine::Ref<ChapterItem> self(this);
    Achievement::SceneCardRewardPopup::Create(*collectionData, *this,
                                              [self](Achievement::SceneCardRewardPopup* popup) {
                                                  if (self) {
                                                      self->isOpeningRewardPopup = false;
                                                      // A failed load gives null here, so with the flag
                                                      // cleared the next tap tries again.
                                                      self->rewardPopup = popup;
                                                  }
                                              });
}

const std::string& ChapterItem::ChapterId() const {
    return collectionData && collectionData->seriesPartChapter
               ? collectionData->seriesPartChapter->chapterId
               : NoChapterId();
}

const ChapterItem::CardData* ChapterItem::GetNextDisplayCard() {
    if (ownSceneCardList.empty()) {
        return nullptr;
    }
    // The index runs one past the last card before it wraps: with three cards the calls return 0,
    // 1, 2, then 3 is reset and 0 comes again in the same order.
    if (choicedSceneCardIndex >= ownSceneCardList.size()) {
        choicedSceneCardIndex = 0;
    }
    return ownSceneCardList[choicedSceneCardIndex++];
}

void ChapterItem::OnOpendedChapter() {
    if (newImage) {
        newImage->SetActive(false);
    }
}

void ChapterItem::OnGotSceneCardCollectionReward(const std::string& partId,
                                                 const std::string& chapterId,
                                                 std::int32_t collectNum) {
    // Both ids have to match, because every registered item hears of receipts for other chapters
    // too.
    if (!collectionData || !collectionData->seriesPartChapter ||
        collectionData->seriesPartChapter->partId != partId ||
        collectionData->seriesPartChapter->chapterId != chapterId) {
        return;
    }
    if (collectionData->rewardList) {
        auto& rewards = *collectionData->rewardList;
        // An achievement is identified within its chapter by its target count. Marking one that
        // another item sharing the record has already marked changes nothing, so the order in
        // which items are told doesn't matter.
        const auto found = std::ranges::find_if(
            rewards, [collectNum](const auto& reward) { return reward.targetNum == collectNum; });
        if (found != rewards.end()) {
            found->isGotReward = true;
        }
    }
    if (rewardNumBadge) {
        rewardNumBadge->SetRewardCount(CalcReceivableRewardNum(*collectionData));
    }
}

int ChapterItem::CalcReceivableRewardNum(const CollectionData& collection) {
    if (!collection.rewardList) {
        return 0;
    }
    // With 12 cards owned and targets of 5 (received), 10 and 20, the count is 1: only the 10 is
    // both reached and unreceived.
    return static_cast<int>(std::ranges::count_if(*collection.rewardList, [&](const auto& reward) {
        return !reward.isGotReward && reward.targetNum <= collection.ownSceneCardNum;
    }));
}

void ChapterItem::OnDestroy() {
    // An item that was never set up isn't registered, so it has nothing to remove.
    if (isRegistered) {
        CollectionRewardNetMsgManager::RemoveIfAlive(this);
    }
}

void ChapterItem::OnCloned(const engine::CloneMap& map) {
    bookmarkImage = map.Remap(bookmarkImage);
    collectCount = map.Remap(collectCount);
    chapterButton = map.Remap(chapterButton);
    rewardListButton = map.Remap(rewardListButton);
    rewardNumBadge = map.Remap(rewardNumBadge);
    newImage = map.Remap(newImage);
    // A copy is not registered until it is set up.
    isRegistered = false;
    isOpeningRewardPopup = false;
    // The popup and the record belong to the source item; the copy gets its own from Setup and its
    // own tap.
    rewardPopup = nullptr;
    collectionData = nullptr;
    ownSceneCardList.clear();
}

}  // namespace Zavel::Scenes::Collection::SceneCard
