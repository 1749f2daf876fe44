#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scenes/DeckEdit/CharaCard/ICharaCardHandleDelegate.h"
#include "Scenes/DeckEdit/DeckModel.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckKey.h"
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

namespace Zavel::Scenes::DeckEdit {

class IDeckSettingViewControllerDelegate;
class UIDeckPanel;
class UIPager;

// The full editor's hub: the five decks as sliding pages with a pager, each page's name
// edited in place and saved at once. Made once a scene, hidden while another view is open.
class DeckSettingViewController : public engine::Component, public ICharaCardHandleDelegate {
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
    void onPropSlotTapped(int slotIndex);

    DeckKey displayKey;
    std::optional<DeckModel> displayDeck;
    std::map<int, DeckModel> deckCache;
    engine::Ref<Scenes::Common::Dialog::TextInputDialog> textInputDialog;
    std::vector<engine::Ref<UIDeckPanel>> deckPanels;
    bool isStopDeckScroll = false;
    IDeckSettingViewControllerDelegate* delegator = nullptr;
};

}  // namespace Zavel::Scenes::DeckEdit
