#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/CharaCollectionData.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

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

namespace Zavel::Scenes::Collection::CharaCard {

class CharaCardCollection;
class CharaCardImage;
class CharaCardItem;
namespace List {
class CharaCardListPopup;
}

// The chara-card side's menu: a carousel of the character collections over a large picture
// of the centred collection's card, which cross-fades when another owned card comes to the
// centre. The centred collection is remembered in the save data. Tapping an owned item
// opens that collection's view in the menu's place, behind a fade; so does choosing an owned
// card in the card list popup, which centres that card.
class CharaCardMenu : public engine::Component {
public:
    using CollectionData = Zavel::Common::Network::Http::Protocol::Data::CharaCollectionData;

    CharaCardMenu();
    ~CharaCardMenu() override;

    // Once. The carousel centres on the collection holding `selectCharaCardId` (the main
    // deck's card) when there is one, else on the saved collection, else on the first. The
    // picture loads are counted on `checker`. The openings and returns run on
    // `taskExecutor`, which outlives the menu's hiding.
    void Initialize(std::vector<CollectionData> collectionList,
                    std::shared_ptr<CollectionSaveData> saveData,
                    const std::optional<std::string>& selectCharaCardId,
                    Zavel::Common::Utility::LoadChecker* checker, engine::Component& taskExecutor);

    const std::vector<engine::Ref<CharaCardItem>>& Items() const { return charaCardItemList; }
    CharaCardImage* FrontImage() const;
    // Null until a collection was first opened.
    CharaCardCollection* CollectionView() const;
    // Null until the list button was first pressed.
    List::CharaCardListPopup* ListPopup() const;

    // Template.
    float charaImageFadeTime = 1;
    engine::Ref<CharaCardImage> charaCardImage;
    engine::Ref<Zavel::Common::UIComponents::UISelectableScrollList> scrollList;
    std::vector<engine::Ref<CharaCardItem>> charaCardTemplateItemList;
    engine::Ref<Zavel::Common::UIComponents::UIButton> hideMenuButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> showMenuButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> leftArrowButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> rightArrowButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> charaListButton;
    std::vector<engine::Ref<engine::SceneObject>> hideMenuPartsList;

protected:
    void OnCreate() override;
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    CharaCardItem* makeItem(std::size_t index);
    void onChangeCharaCard(engine::RectTransform* selected);
    void selectCharaCard(CharaCardItem* item);
    void setShowMenu(bool isShow);
    void bindButtons();
    void bindItem(CharaCardItem& item);
    void onPressCharaListButton();
    void startChangeToCharaCollection(const CollectionData* collection,
                                      std::optional<std::string> charaCardId);
    engine::Task changeToCharaCollection(const CollectionData* collection,
                                         std::optional<std::string> charaCardId);
    engine::Task backToCharaCardMenu();
    void markOpened(const CollectionData& opened);

    std::shared_ptr<CollectionSaveData> saveData;
    // Kept whole for the menu's life: items and pictures point into it.
    std::vector<CollectionData> collectionList;
    std::vector<engine::Ref<CharaCardItem>> charaCardItemList;
    engine::Ref<CharaCardItem> selectedCharaCardItem;
    engine::Ref<CharaCardImage> frontCharaCardImage;
    engine::Ref<CharaCardImage> backCharaCardImage;
    engine::Ref<CharaCardCollection> charaCardCollection;
    engine::Ref<List::CharaCardListPopup> charaCardListPopup;
    engine::Ref<engine::Component> taskExecutor;
    bool isChangingScreen = false;
};

}  // namespace Zavel::Scenes::Collection::CharaCard
