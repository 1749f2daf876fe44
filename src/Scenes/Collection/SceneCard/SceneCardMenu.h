#pragma once

#include <memory>
#include <vector>

#include "Common/Network/Http/Protocol/Data/SceneCollectionData.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
class UISelectableScrollList;
}  // namespace Zavel::Common::UIComponents
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace engine {
class RectTransform;
}

namespace Zavel::Scenes::Collection {
struct CollectionSaveData;
}

namespace Zavel::Scenes::Collection::SceneCard {

class ChapterItem;
class ChapterTitle;
namespace Collection {
class SceneCardCollection;
class SceneCardPreview;
}  // namespace Collection

// The scene-card side: a carousel of the chapters, tilted in turn, under the title of the
// chapter in focus and a preview that fades through its owned cards every few seconds. The
// chapters come from the server once per visit; until they have come the side cannot show.
// Tapping a chapter opens its cards in the menu's place, behind a fade.
class SceneCardMenu : public engine::Component {
public:
    using CollectionData = Zavel::Common::Network::Http::Protocol::Data::SceneCollectionData;

    SceneCardMenu();
    ~SceneCardMenu() override;

    // Sends for the chapters. Loads started when they come are counted on `loadChecker`
    // while it lives. The menu's own tasks run on `taskExecutor`.
    void Initialize(std::shared_ptr<CollectionSaveData> saveData,
                    const std::shared_ptr<Zavel::Common::Utility::LoadChecker>& loadChecker,
                    engine::Component& taskExecutor);

    bool IsInitialized() const { return isInitialized; }
    // Shows the side at its chapter menu, or hides it with any chapter's screen: the screen
    // sits beside the menu, so hiding the menu alone would leave it over the other side.
    void SetSideShown(bool isShown);
    const std::vector<engine::Ref<ChapterItem>>& Items() const { return chapterItemList; }
    ChapterItem* DisplayChapterItem() const;
    // Null until a chapter was first opened.
    Collection::SceneCardCollection* CollectionView() const;
    const Zavel::Common::Network::Http::Protocol::Data::SceneCardDetailData* DisplaySceneCard()
        const {
        return displaySceneCard;
    }

    // Template.
    float chapterItemAngle = 3;
    int scrollItemNumMin = 6;
    float previewUpdateTimeSec = 3;
    engine::Ref<Collection::SceneCardPreview> sceneCardPreview;
    engine::Ref<ChapterTitle> chapterTitle;
    engine::Ref<Zavel::Common::UIComponents::UISelectableScrollList> scrollList;
    engine::Ref<ChapterItem> templateChapterItem;
    engine::Ref<Zavel::Common::UIComponents::UIButton> leftArrowButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> rightArrowButton;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void initialize(std::vector<CollectionData> collectionList,
                    Zavel::Common::Utility::LoadChecker* loadChecker);
    void onChangedSelectChapter(engine::RectTransform* item);
    void changeChapterTitleAndSceneCardImage(ChapterItem* chapterItem, bool isInstant);
    void bindArrows();
    void startChangeToSceneCardCollection(CollectionData& collectionData);
    engine::Task changeToSceneCardCollection(CollectionData& collectionData);
    engine::Task backToSceneCardMenu();

    std::shared_ptr<CollectionSaveData> saveData;
    // Kept whole for the visit: the items, the preview and the popups point into it.
    std::vector<CollectionData> collectionList;
    std::vector<engine::Ref<ChapterItem>> chapterItemList;
    engine::Ref<ChapterItem> displayChapterItem;
    const Zavel::Common::Network::Http::Protocol::Data::SceneCardDetailData* displaySceneCard =
        nullptr;
    double timeFromChangedPreview = 0;
    engine::Ref<Collection::SceneCardCollection> sceneCardCollection;
    engine::Ref<engine::Component> taskExecutor;
    bool isInitialized = false;
    // A fade between the menu and a chapter is under way: a second tap starts nothing.
    bool isChangingScreen = false;
};

}  // namespace Zavel::Scenes::Collection::SceneCard
