#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Scenes/Collection/SceneCard/Collection/SceneCardFilter.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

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
namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Zavel::Scenes::Collection::SceneCard::Collection {

class RadioButton;
class SceneCardFlavor;
class SceneCardItem;
class SceneCardPreview;
class SceneCardScroll;
class ToggleButton;

enum class SortType { Number = 0, GetDate = 1 };

// A chapter's scene cards as a run the player drags or taps through, the focused one large
// in the preview with its number, picture behind, "new" mark and favourite. The run is
// filtered and sorted on the device; the favourite mark is the server's.
class SceneCardCollection : public engine::Component {
public:
    using CollectionData = Zavel::Common::Network::Http::Protocol::Data::SceneCollectionData;
    using CardData = Zavel::Common::Network::Http::Protocol::Data::SceneCardDetailData;

    // Each opening starts at all cards by number, ascending, with the first in focus. The
    // record must outlive the screen's showing.
    engine::Task Initialize(CollectionData& collectionData,
                            std::function<void()> backButtonHandler);

    const std::vector<engine::Ref<SceneCardItem>>& Items() const { return sceneCardItemList; }
    const std::vector<CardData*>& NowSceneCardList() const { return *nowSceneCardList; }
    const CardData* SelectedSceneCard() const { return selectedSceneCard; }
    SceneCardItem* SelectedSceneCardItem() const;

    // Sorts the cards in place, as the run shows them.
    static void Sort(std::vector<CardData*>& cards, SortType sortType, bool isAscending);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> chapterNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> chapterSceneNumText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> ownCardNumText;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> noBgImage;
    engine::Ref<SceneCardPreview> sceneCardPreview;
    engine::Ref<engine::SceneObject> newImage;
    engine::Ref<SceneCardItem> templateSceneCardItem;
    engine::Ref<SceneCardScroll> sceneCardScroll;
    engine::Ref<SceneCardFlavor> sceneCardFlavor;
    engine::Ref<RadioButton> filterRadioButton;
    engine::Ref<RadioButton> sortTypeRadioButton;
    engine::Ref<ToggleButton> sortButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> favoriteButton;
    engine::Ref<engine::SceneObject> favoriteOnImage;
    engine::Ref<ToggleButton> flavorButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> backButton;

protected:
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void wire();
    void filterAndSortItems();
    void updateScrollItem();
    void onChangeSelectCard(engine::RectTransform* item);
    void displayUnownMessageIfHavingNothing();
    void showFavorite(const CardData* card);
    void onPressFavoriteButton();
    void releaseItems();

    SortType sortType = SortType::Number;
    bool isAscending = true;
    Filter filter = Filter::All;
    engine::Ref<SceneCardItem> selectedSceneCardItem;
    CardData* selectedSceneCard = nullptr;
    std::vector<engine::Ref<SceneCardItem>> sceneCardItemList;
    std::vector<CardData*> allSceneCardList;
    // With All the same list as all the cards, as a sort of it reorders both.
    std::vector<CardData*> filteredSceneCardList;
    std::vector<CardData*>* nowSceneCardList = &allSceneCardList;
    bool isWired = false;
    // A favourite change is out: a second tap before its answer sends nothing.
    bool isChangingFavorite = false;
};

}  // namespace Zavel::Scenes::Collection::SceneCard::Collection
