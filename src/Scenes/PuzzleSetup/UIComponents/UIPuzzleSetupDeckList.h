#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/PuzzleType.h"
#include "Common/Network/Http/Protocol/Data/StageInfoUserDeck.h"
#include "Common/Network/Http/Protocol/SupportListResponse.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleSetup/PuzzleCostMoneyChecker.h"
#include "Scenes/DeckEdit/SettingViewType.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
class UIPageScrollRect;
}  // namespace Zavel::Common::UIComponents
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::PuzzleSetup {
class UIPuzzleSetupDeckPage;
}

namespace Zavel::Scenes::PuzzleSetup::UIComponents {

// The setup's deck carousel: a page per deck, paged by drag or by the arrows, with the support
// slot shared by every page. Paging drops the support; its price goes back to the cost checker.
class UIPuzzleSetupDeckList : public engine::Component {
public:
    using PuzzleType = Zavel::Common::Network::Http::Protocol::Data::PuzzleType;
    using StageInfoUserDeck = Zavel::Common::Network::Http::Protocol::Data::StageInfoUserDeck;
    using SupportListResponse = Zavel::Common::Network::Http::Protocol::SupportListResponse;
    using SupportData = SupportListResponse::SupportData;
    using SettingViewType = Zavel::Scenes::DeckEdit::SettingViewType;
    using UIPuzzleSetupDeckPage = Zavel::Scenes::Common::PuzzleSetup::UIPuzzleSetupDeckPage;
    using TransitionToDeckScene = std::function<void(SettingViewType viewType, int slotNo)>;

    // The page of the deck numbered `deckNo`: exactly one deck should carry it. Otherwise the
    // fault is reported and the first deck carrying it, or the first deck, is shown.
    static int StartPageOf(const std::vector<StageInfoUserDeck>& decks, std::int32_t deckNo);

    // Built once, while the popup is still hidden. The cost checker must outlive the list; the
    // carried support's price is already in it. Throws std::runtime_error for a deck without
    // chara card id or colour code.
    void Init(PuzzleType puzzleType, const std::string& stagemapId,
              const std::vector<StageInfoUserDeck>& deckList, int currentViewDeckIndex,
              bool isUnlockedSceneCard1, bool isUnlockedSceneCard2, bool isUnlockedProp1,
              std::int32_t freeSupport, bool isUnlockedSupport,
              const std::optional<SupportData>& takeOverSupportData,
              Zavel::Scenes::Common::PuzzleSetup::PuzzleCostMoneyChecker& puzzleCostMoneyChecker,
              std::function<void(bool)> updateHeaderDrawMoney,
              TransitionToDeckScene transitionToDeckScene,
              Zavel::Common::Utility::LoadChecker* checker);

    // The deck of the page shown. Throws std::out_of_range before Init.
    const StageInfoUserDeck& SelectDeckData() const;
    // The page shown, in 0 to the deck count − 1.
    int SelectDeckIndex() const;
    // The card leading the deck of the page shown; empty for a deck without one.
    std::string SelectCharaCardId() const;
    const std::optional<SupportData>& SelectedSupportData() const { return selectedSupportData; }
    void SetSelectedSupportData(std::optional<SupportData> value) {
        selectedSupportData = std::move(value);
    }
    // Shows the mascot figure on the page shown and hides it on the others.
    void InitActiveFuboAnimation();

    const std::vector<engine::Ref<UIPuzzleSetupDeckPage>>& DeckPages() const { return uiDeckList; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> deckNameText;
    engine::Ref<Zavel::Common::UIComponents::UIPageScrollRect> deckScroll;
    // The stage map's page (`UIPuzzleSetupDeck`) unless a setup sets its own pages up.
    engine::Ref<UIPuzzleSetupDeckPage> scrollItem;
    engine::Ref<Zavel::Common::UIComponents::UIButton> prevDeckButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> nextDeckButton;
    engine::Ref<engine::SceneObject> freeSupportRoot;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> freeSupportCountText;

protected:
    // The slot locks every page is set up with.
    struct PageLocks {
        bool isUnlockedSceneCard1 = false;
        bool isUnlockedSceneCard2 = false;
        bool isUnlockedProp1 = false;
        bool isUnlockedSupport = false;
    };

    void OnCloned(const engine::CloneMap& map) override;
    // Sets up a page made from the template, before it draws its deck.
    virtual void initPage(UIPuzzleSetupDeckPage& page, const PageLocks& locks);
    // After every page change the list has taken in.
    virtual void onChangeTopDeck() {}
    // A page's ways out: a slot's tap into deck edit, and a tap on its support slot.
    void onClickDeck(SettingViewType viewType, int slotNo);
    void clickSupportCard(const std::string& charaCardId);

private:
    void onClickPrevDeck();
    void onClickNextDeck();
    void onChangePage();
    void changeActiveFubo();
    void openSupportSelectPopup();
    void selectedSupportChara(const std::optional<SupportData>& selectedSupportData);

    std::vector<engine::Ref<UIPuzzleSetupDeckPage>> uiDeckList;
    PuzzleType puzzleType{};
    std::string stagemapId;
    std::vector<StageInfoUserDeck> deckList;
    std::int32_t freeSupport = 0;
    int shownDeckIndex = 0;
    std::string lastSuppotListRequestCharaCardId;
    std::optional<SupportListResponse> lastSuppotListResponse;
    std::optional<SupportData> selectedSupportData;
    Zavel::Scenes::Common::PuzzleSetup::PuzzleCostMoneyChecker* puzzleCostMoneyChecker = nullptr;
    std::function<void(bool)> updateHeaderDrawMoney;
    TransitionToDeckScene transitionToDeckScene;
};

}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
