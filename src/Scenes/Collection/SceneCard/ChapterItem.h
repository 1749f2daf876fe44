#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Scenes/Collection/ICollectionRewardEventHandler.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct SceneCollectionData;
struct SceneCardDetailData;
}  // namespace Zavel::Common::Network::Http::Protocol::Data
namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace engine {
class Image;
}

namespace Zavel::Scenes::Collection::SceneCard {

class RewardNumBadge;
namespace Achievement {
class SceneCardRewardPopup;
}

// A chapter of the carousel: its bookmark, owned and total cards, the badge of achievements
// it can receive and the "new" mark. Repeats of one chapter share its record, so a receipt
// heard by each of them counts the same record again.
class ChapterItem : public engine::Component, public ICollectionRewardEventHandler {
public:
    using CollectionData = Zavel::Common::Network::Http::Protocol::Data::SceneCollectionData;
    using CardData = Zavel::Common::Network::Http::Protocol::Data::SceneCardDetailData;

    // The record must outlive the item.
    void Setup(CollectionData& collectionData, std::int32_t ownSceneCardNum,
               std::int32_t totalSceneCardNum, Zavel::Common::Utility::LoadChecker* loadChecker,
               std::function<void(ChapterItem&)> selectChapterHandler);
    // The owned cards in turn, in a shuffled order, from the start again after the last;
    // null when none is owned.
    const CardData* GetNextDisplayCard();
    void OnOpendedChapter();
    void OnGotSceneCardCollectionReward(const std::string& partId, const std::string& chapterId,
                                        std::int32_t collectNum) override;

    // Achievements reached and not yet received.
    static int CalcReceivableRewardNum(const CollectionData& collectionData);

    CollectionData* Collection() const { return collectionData; }
    const std::string& ChapterId() const;

    // Template.
    engine::Ref<engine::Image> bookmarkImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> collectCount;
    engine::Ref<Zavel::Common::UIComponents::UIButton> chapterButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> rewardListButton;
    engine::Ref<RewardNumBadge> rewardNumBadge;
    engine::Ref<engine::SceneObject> newImage;

protected:
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void onPressRewardListButton();

    CollectionData* collectionData = nullptr;
    engine::Ref<Achievement::SceneCardRewardPopup> rewardPopup;
    bool isOpeningRewardPopup = false;
    std::vector<const CardData*> ownSceneCardList;
    std::size_t choicedSceneCardIndex = 0;
    bool isRegistered = false;
};

}  // namespace Zavel::Scenes::Collection::SceneCard
