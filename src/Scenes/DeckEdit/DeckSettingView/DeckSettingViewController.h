#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scenes/DeckEdit/CharaCard/ICharaCardHandleDelegate.h"
#include "Scenes/DeckEdit/DeckModel.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckKey.h"
#include "Scenes/DeckEdit/Prop/IPropSlotPanelDelegate.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class CanvasGroup;
}
namespace Zavel::Common::UIComponents {
class UIButton;
class UIPageScrollRect;
}  // namespace Zavel::Common::UIComponents
namespace Zavel::Scenes::Common::Dialog {
class TextInputDialog;
}

namespace Zavel::Common::Network::Http::Protocol::Data {
struct PropSlotData;
}

namespace Zavel::Scenes::DeckEdit {

namespace Prop {
class PropUserModel;
}
class IDeckSettingViewControllerDelegate;
class UIDeckPanel;
class UIPager;

// The full editor's hub: the five decks as sliding pages with a pager, each page's name
// edited in place and saved at once. Made once a scene, hidden while another view is open.
class DeckSettingViewController : public engine::Component,
                                  public ICharaCardHandleDelegate,
                                  public Prop::IPropSlotPanelDelegate {
public:
    static constexpr int maxDeckCount = 5;
    static constexpr int maxDeckNameLength = 12;

    void Init(int displayDeckNo, IDeckSettingViewControllerDelegate* viewControllerDelegate);
    const DeckModel& DisplayDeck() const { return *displayDeck; }
    const DeckKey& DisplayKey() const { return displayKey; }
    void ShowDeckView();
    void HideDeckView();
    void RedrawAll();
    // A grown card shows its new numbers in every deck holding it.
    void OnCharaCardDataUpdateComplete(std::shared_ptr<CharaCardModel> updated) override;
    // The slots of the deck on display: a tap opens the prop view or tells what opens the slot,
    // a hold shows the held prop's details.
    void OnPropSlotTapped(int slotIndex) override;
    void OnPropSlotLongPressed(int slotIndex) override;

    // Template.
    engine::Ref<UIDeckPanel> deckPanelTemplate;
    engine::Ref<engine::CanvasGroup> deckContent;
    engine::Ref<Zavel::Common::UIComponents::UIButton> leftDeckButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> rightDeckButton;
    engine::Ref<UIPager> pager;
    engine::Ref<Zavel::Common::UIComponents::UIPageScrollRect> deckPageScrollRect;
    engine::Ref<engine::SceneObject> touchStopper;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    const DeckModel& refreshDeckCacheAt(int deckIndex);
    void changeDisplayDeck(int deckIndex, bool byUseCache);
    void redraw(int deckIndex, bool byUseCache);
    void onPageChanged(int pageIndex);
    void slide(int direction);
    void openNameInput();
    void onNameDecided(const std::string& newName);
    void onCardLongPressed();
    void onSceneCardSlotTapped(int slotIndex);
    void onSceneCardSlotLongPressed(int slotIndex);
    // The slot at that index of the displayed deck's card; none without a card or slot.
    const Zavel::Common::Network::Http::Protocol::Data::PropSlotData* displayedPropSlot(
        int slotIndex) const;
    static Prop::PropUserModel currentPropUser();

    DeckKey displayKey;
    std::optional<DeckModel> displayDeck;
    std::map<int, DeckModel> deckCache;
    engine::Ref<Scenes::Common::Dialog::TextInputDialog> textInputDialog;
    std::vector<engine::Ref<UIDeckPanel>> deckPanels;
    bool isStopDeckScroll = false;
    IDeckSettingViewControllerDelegate* delegator = nullptr;
};

}  // namespace Zavel::Scenes::DeckEdit
