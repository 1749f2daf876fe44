/*
 * Runs the carousel that shows one page per deck and keeps the support choice in step with the
 * page shown. Init builds the pages; after that, a page change clears the support, and a tap on
 * the support slot fetches or reuses a support list and opens the popup. Both routes lead to
 * selectedSupportChara, which goes through the cost checker before the choice is stored and drawn
 * on the pages. The button, scroll, request and popup callbacks hold a Ref to the list and test
 * it, as they can fire after it is gone.
 */
#include "Scenes/PuzzleSetup/UIComponents/UIPuzzleSetupDeckList.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/SupportListRequest.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIPageScrollRect/UIPageScrollRect.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/PuzzleSetup/PuzzleSupportSettingsHolder.h"
#include "Scenes/Common/PuzzleSetup/SetupDataFault.h"
#include "Scenes/PuzzleSetup/SupportSelect/UISupportSelectPopup.h"
#include "Scenes/PuzzleSetup/UIComponents/UIPuzzleSetupDeck.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleSetup::UIComponents {

using Zavel::Common::Network::Http::HttpManager;
using Zavel::Common::Network::Http::Protocol::SupportListRequest;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;
using Zavel::Common::UIComponents::UIPageScrollRect;
using Zavel::Scenes::Common::PuzzleSetup::PuzzleSupportSettingsHolder;
using Zavel::Scenes::PuzzleSetup::SupportSelect::UISupportSelectPopup;

namespace {
void playTap() {
    SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_tap_001);
}
}  // namespace

int UIPuzzleSetupDeckList::StartPageOf(const std::vector<StageInfoUserDeck>& decks,
                                       std::int32_t deckNo) {
    int found = -1;
    int count = 0;
    // Keeps the first match but goes on counting, so a repeated number is noticed as well as a
    // missing one. For deck numbers 1, 2, 2 and deckNo 2, found is 1 and count is 2.
    for (std::size_t i = 0; i < decks.size(); ++i) {
        if (decks[i].deckNo == deckNo) {
            found = found < 0 ? static_cast<int>(i) : found;
            ++count;
        }
    }
    if (count != 1) {
        Zavel::Scenes::Common::PuzzleSetup::ReportSetupDataFault(
            "currentDeckNo:" + std::to_string(deckNo) +
            "のデッキが複数検出または1つも見つかりません");
    }
    // An empty list gives 0 too, although no deck stands at that index.
    return found < 0 ? 0 : found;
}

void UIPuzzleSetupDeckList::Init(
    PuzzleType type, const std::string& stagemap, const std::vector<StageInfoUserDeck>& decks,
    int currentViewDeckIndex, bool isUnlockedSceneCard1, bool isUnlockedSceneCard2,
    bool isUnlockedProp1, std::int32_t freeSupportCount, bool isUnlockedSupport,
    const std::optional<SupportData>& takeOverSupportData,
    Zavel::Scenes::Common::PuzzleSetup::PuzzleCostMoneyChecker& costChecker,
    std::function<void(bool)> updateHeader, TransitionToDeckScene transition,
    Zavel::Common::Utility::LoadChecker* checker) {
    puzzleType = type;
    stagemapId = stagemap;
    deckList = decks;
    freeSupport = freeSupportCount;
    puzzleCostMoneyChecker = &costChecker;
    updateHeaderDrawMoney = std::move(updateHeader);
    transitionToDeckScene = std::move(transition);

    engine::Ref<UIPuzzleSetupDeckList> self = this;
    prevDeckButton->SetOnClickAction([self] {
        if (self) {
            self->onClickPrevDeck();
        }
    });
    nextDeckButton->SetOnClickAction([self] {
        if (self) {
            self->onClickNextDeck();
        }
    });

    // The template is hidden and only its copies are shown, which is why each copy is activated
    // after Instantiate.
    scrollItem->Owner().SetActive(false);
    // When the scroll has no content object, the pages are placed beside the template.
    engine::SceneObject* content =
        deckScroll->Content() ? &deckScroll->Content()->Owner() : scrollItem->Owner().Parent();
    std::vector<engine::RectTransform*> pages;
    const PageLocks locks{isUnlockedSceneCard1, isUnlockedSceneCard2, isUnlockedProp1,
                          isUnlockedSupport};
    for (const StageInfoUserDeck& deck : deckList) {
        engine::SceneObject* made = engine::SceneObject::Instantiate(scrollItem->Owner(), content);
        made->SetActive(true);
        auto* page = made->GetComponent<UIPuzzleSetupDeckPage>();
        initPage(*page, locks);
        page->UpdateViewDeck(deck, checker);
        // Pages and decks share one order, which lets the scroll's page number index deckList
        // directly.
        uiDeckList.push_back(page);
        pages.push_back(&page->PageRect());
    }
    deckScroll->SetScrollItemList(pages, scrollItem->PageRect().Size().x, currentViewDeckIndex);
    // Attached after the items are set, so nothing reported during that setup can reach
    // onChangePage and drop the support carried over.
    deckScroll->SetOnChangePageAction([self](int, UIPageScrollRect::ScrollDirection) {
        if (self) {
            self->onChangePage();
        }
    });

    // Both conditions count: two free supports with the support slot locked still hide the label.
    if (freeSupport >= 1 && isUnlockedSupport) {
        freeSupportCountText->SetTextFromMessageMasterIdFormat("G_support_button_0002",
                                                               freeSupport);
    } else {
        freeSupportRoot->SetActive(false);
    }

    // Assigned directly instead of through selectedSupportChara, which would add the carried
    // support's price to the checker a second time.
    selectedSupportData = takeOverSupportData;
    for (const auto& page : uiDeckList) {
        page->UpdateSupportChara(selectedSupportData);
    }
    // Has to match the page the scroll starts on; otherwise the first report of that page would
    // pass for a change and clear the support.
    shownDeckIndex = SelectDeckIndex();
    // SelectDeckData throws on an empty list, so the name is left alone then.
    if (!deckList.empty()) {
        deckNameText->SetText(SelectDeckData().deckName);
    }
}

std::string UIPuzzleSetupDeckList::SelectCharaCardId() const {
    const auto& card = SelectDeckData().characterData;
    return card ? card->charaCardId : std::string();
}

void UIPuzzleSetupDeckList::initPage(UIPuzzleSetupDeckPage& page, const PageLocks& locks) {
    // The template is typed as the base page, so the cast confirms it is the kind this version can
    // set up. A list with other pages overrides initPage.
    auto* deck = dynamic_cast<UIPuzzleSetupDeck*>(&page);
    if (!deck) {
        throw std::logic_error("the stage map's deck carousel needs its own page template");
    }
    engine::Ref<UIPuzzleSetupDeckList> self = this;
    deck->Init(
        locks.isUnlockedSceneCard1, locks.isUnlockedSceneCard2, locks.isUnlockedProp1,
        locks.isUnlockedSupport,
        [self](SettingViewType viewType, int slotNo) {
            if (self) {
                self->onClickDeck(viewType, slotNo);
            }
        },
        [self](const std::string& charaCardId) {
            if (self) {
                self->clickSupportCard(charaCardId);
            }
        });
}

int UIPuzzleSetupDeckList::SelectDeckIndex() const {
    return deckScroll->CurrentPageNum();
}

const UIPuzzleSetupDeckList::StageInfoUserDeck& UIPuzzleSetupDeckList::SelectDeckData() const {
    // A page number outside the list throws; a negative one becomes a huge index in the cast and
    // throws as well.
    return deckList.at(static_cast<std::size_t>(SelectDeckIndex()));
}

void UIPuzzleSetupDeckList::InitActiveFuboAnimation() {
    changeActiveFubo();
}

void UIPuzzleSetupDeckList::onClickPrevDeck() {
    playTap();
    deckScroll->SlidePage(static_cast<int>(UIPageScrollRect::ScrollDirection::Left));
}

void UIPuzzleSetupDeckList::onClickNextDeck() {
    playTap();
    deckScroll->SlidePage(static_cast<int>(UIPageScrollRect::ScrollDirection::Right));
}

void UIPuzzleSetupDeckList::onChangePage() {
    // An arrow at the end of a stopping row settles on the same page and reports it: nothing
    // changed, so the chosen support stays.
    if (SelectDeckIndex() == shownDeckIndex) {
        return;
    }
    // Updated before anything else, so the steps below and the hook already agree on the new page.
    // The hook runs last, after the name, support and mascot have been dealt with.
    shownDeckIndex = SelectDeckIndex();
    deckNameText->SetText(SelectDeckData().deckName);
    selectedSupportChara(std::nullopt);
    changeActiveFubo();
    onChangeTopDeck();
}

void UIPuzzleSetupDeckList::changeActiveFubo() {
    const std::int32_t topDeckNo = SelectDeckData().deckNo;
    // Pages are compared by deck number, not by position, so SelectDeckData supplies the number to
    // look for.
    for (const auto& page : uiDeckList) {
        page->ChangeTopDeck(page->DeckData().deckNo == topDeckNo);
    }
}

void UIPuzzleSetupDeckList::onClickDeck(SettingViewType viewType, int slotNo) {
    playTap();
    if (transitionToDeckScene) {
        transitionToDeckScene(viewType, slotNo);
    }
}

void UIPuzzleSetupDeckList::clickSupportCard(const std::string& charaCardId) {
    playTap();
    // Only the latest answer is kept. Once answered, a second tap on the same card sends nothing,
    // but going from one card to another and back sends three requests. An empty id always sends
    // one.
    if (!lastSuppotListRequestCharaCardId.empty() &&
        lastSuppotListRequestCharaCardId == charaCardId && lastSuppotListResponse) {
        openSupportSelectPopup();
        return;
    }
    engine::Ref<UIPuzzleSetupDeckList> self = this;
    HttpManager::SendRequest<SupportListRequest, SupportListResponse>(
        SupportListRequest(charaCardId, false),
        [self, charaCardId](const SupportListResponse& answer) {
            if (!self) {
                return;
            }
            // The id and the answer are stored together, so the reuse test above cannot pair one
            // card with another's list. This also precedes clearing the support, which is saved
            // under this id.
            self->lastSuppotListRequestCharaCardId = charaCardId;
            self->lastSuppotListResponse = answer;
            // A support chosen earlier is released before the popup opens on the new list. With
            // none chosen there is no price to give back, so the call is skipped.
            if (self->selectedSupportData) {
                self->selectedSupportChara(std::nullopt);
            }
            self->openSupportSelectPopup();
        });
}

// Relies on a stored answer, which it dereferences; both paths in clickSupportCard have one by the
// time they call this.
void UIPuzzleSetupDeckList::openSupportSelectPopup() {
    engine::Ref<UIPuzzleSetupDeckList> self = this;
    UISupportSelectPopup::Open(
        lastSuppotListRequestCharaCardId, selectedSupportData, *lastSuppotListResponse,
        [self](const SupportListResponse& reloaded) {
            if (self) {
                // A list reloaded inside the popup replaces the stored one, so the next tap on the
                // same card opens with it.
                self->lastSuppotListResponse = reloaded;
            }
        },
        puzzleCostMoneyChecker->TotalNeedCoin(), puzzleCostMoneyChecker->TotalNeedGem(),
        [self](const std::optional<SupportData>& chosen) {
            if (self) {
                self->selectedSupportChara(chosen);
            }
        });
}

void UIPuzzleSetupDeckList::selectedSupportChara(const std::optional<SupportData>& newSupportData) {
    // Only the difference is charged, with no support counting as 0. Going from a support of 300
    // coins to one of 500 adds 200; dropping the latter passes -500.
    const std::int32_t oldPrice = selectedSupportData ? selectedSupportData->coin : 0;
    const std::int32_t newPrice = newSupportData ? newSupportData->coin : 0;
    // A refused price leaves the support as it was: nothing shown, stored or started with that
    // the setup's total does not cover.
    puzzleCostMoneyChecker->AddBuyItem(ItemType::coin, newPrice - oldPrice, [this, newSupportData] {
        // Replaced first, because the saved setting and the pages below are both filled from this
        // member.
        selectedSupportData = newSupportData;
        if (updateHeaderDrawMoney) {
            updateHeaderDrawMoney(true);
        }
        PuzzleSupportSettingsHolder::SetSupportData(
            puzzleType, stagemapId, lastSuppotListRequestCharaCardId, selectedSupportData);
        for (const auto& page : uiDeckList) {
            page->UpdateSupportChara(selectedSupportData);
        }
    });
}

void UIPuzzleSetupDeckList::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    deckNameText = map.Remap(deckNameText);
    deckScroll = map.Remap(deckScroll);
    scrollItem = map.Remap(scrollItem);
    prevDeckButton = map.Remap(prevDeckButton);
    nextDeckButton = map.Remap(nextDeckButton);
    freeSupportRoot = map.Remap(freeSupportRoot);
    freeSupportCountText = map.Remap(freeSupportCountText);
    // Pages already built are carried over to the clone's own copies, not rebuilt.
    for (auto& page : uiDeckList) {
        page = map.Remap(page);
    }
}

}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
