#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Utility/DateTime.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardFilteredRaritySaveData.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardSlotSet.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::DeckEdit {

class SceneCardModel;
class SceneCardRankUpController;
class UIDeckEditSortPanel;
class UISceneCardCell;
class UISceneCardSlotPanelForSetting;

// The deck's two scene-card slots over the list of every owned scene card, narrowed by rarity
// and sorted by the saved scene-card sort. The player selects a slot, then taps a card to put
// it there; the edits are made on a copy of the deck's slots, handed back on Decide (none on
// back). A slotted card's rank and a card's favourite mark are changed at once, at the server.
class SceneCardSettingViewController : public engine::Component {
public:
    static constexpr int RarityCount = 5;
    using CloseAction = std::function<void(std::optional<SceneCardSlotSet> slots)>;

    // The pictures of the first draw load under `checker`, so a fade covers them.
    void Init(const SceneCardSlotSet& deckSlots, int selectedSlotIndex, CloseAction onClose,
              Zavel::Common::Utility::LoadChecker* checker);
    const SceneCardSlotSet& DisplaySlot() const { return *displaySlot; }
    // The cards the list shows, in order.
    const std::vector<std::string>& DisplayedCardIds() const { return displayedIds; }

    // Template.
    engine::Ref<UISceneCardSlotPanelForSetting> slotPanel;
    std::array<engine::Ref<Zavel::Common::UIComponents::UIButton>, RarityCount> rarityButtons;
    engine::Ref<UISceneCardCell> cellTemplate;
    engine::Ref<UIDeckEditSortPanel> sortPanel;
    engine::Ref<engine::SceneObject> emptyObject;
    engine::Ref<Zavel::Common::UIComponents::UIButton> decideButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> backButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void onSlotTapped(int slotIndex);
    void onSlotLongPressed(int slotIndex);
    void onCardTapped(const std::string& cardId);
    void onRemoveTapped(int slotIndex);
    void onRarityTapped(int rarity);
    void onRaiseTapped(int slotIndex);
    void onSceneCardUpdateComplete(std::shared_ptr<SceneCardModel> updated);
    void onCardNotSlottedWithoutSlot();
    void onFavoriteTapped(const std::string& cardId);
    void onFavoriteChanged(std::shared_ptr<SceneCardModel> updated);
    void setCardToSlot(const std::string& cardId, int slotIndex);
    void markEquipped();
    void redrawSlots();
    void rebuildList(Zavel::Common::Utility::LoadChecker* checker = nullptr);
    // The cells redrawn from the current models, in the order they have.
    void redrawList(Zavel::Common::Utility::LoadChecker* checker = nullptr);
    void close(std::optional<SceneCardSlotSet> slots);

    std::optional<SceneCardSlotSet> displaySlot;
    std::map<std::string, std::shared_ptr<SceneCardModel>> allSceneCards;
    std::vector<std::string> displayedIds;
    std::vector<engine::Ref<UISceneCardCell>> cells;
    SceneCardFilteredRaritySaveData rarityFilter;
    int selectedSlotIndex = -1;
    std::string selectedCardIdInList;
    CloseAction onClose;
    std::shared_ptr<SceneCardRankUpController> rankUp;
    // Cards whose favourite request is out: a second tap on one waits for its answer.
    std::vector<std::string> favoritePending;
    Zavel::Common::Utility::DateTime lastVisit{};
};

}  // namespace Zavel::Scenes::DeckEdit
