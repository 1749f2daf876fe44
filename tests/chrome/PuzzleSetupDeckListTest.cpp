/*
 * Runs two deck carousels of the puzzle setup, one for the map stages and one for the character
 * stage, through simulated touches and frames, and checks what their pages show and report. Each
 * fixture builds a list from its template, hands it decks and callbacks through Init and collects
 * what comes back in vectors. Picture requests go to RecordingLoads, which holds them until
 * ReleaseAll, so a test can look at a page before and after its pictures arrive. Paging takes
 * time, so a turn of the page needs frames to settle before the shown deck is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Error/ServerLog.h"
#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIPageScrollRect/UIPageScrollRect.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/PuzzleSetup/PuzzleCostMoneyChecker.h"
#include "Scenes/Common/PuzzleSetup/PuzzleSupportSettingsHolder.h"
#include "Scenes/Common/PuzzleSetup/UICharaCard.h"
#include "Scenes/Common/PuzzleSetup/UIDeckFubo.h"
#include "Scenes/Common/PuzzleSetup/UIPropItem.h"
#include "Scenes/Common/PuzzleSetup/UISceneCard.h"
#include "Scenes/Common/PuzzleSetup/UISupportSettings.h"
#include "Scenes/PuzzleSetup/UIComponents/PuzzleSetupDeckListTemplate.h"
#include "Scenes/PuzzleSetup/UIComponents/UIPuzzleSetupDeck.h"
#include "Scenes/PuzzleSetup/UIComponents/UIPuzzleSetupDeckList.h"
#include "Scenes/StageCharaPuzzleSetup/UIComponents/PuzzleSetupDeckListTemplate.h"
#include "Scenes/StageCharaPuzzleSetup/UIComponents/UIPuzzleSetupDeck.h"
#include "Scenes/StageCharaPuzzleSetup/UIComponents/UIPuzzleSetupDeckList.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"
#include "tests/common/ServerLogCapture.h"
#include "tests/support/expect_pixel.h"

using Zavel::Scenes::Common::PuzzleSetup::PuzzleCostMoneyChecker;
using Zavel::Scenes::Common::PuzzleSetup::PuzzleSupportSettingsHolder;
namespace SetupWidgets = Zavel::Scenes::Common::PuzzleSetup;
using Zavel::Scenes::Common::PuzzleSetup::UISupportSettings;
using Zavel::Scenes::DeckEdit::SettingViewType;
using Zavel::Scenes::PuzzleSetup::UIComponents::BuildPuzzleSetupDeckList;
using Zavel::Scenes::PuzzleSetup::UIComponents::UIPuzzleSetupDeck;
using Zavel::Scenes::PuzzleSetup::UIComponents::UIPuzzleSetupDeckList;
using Deck = UIPuzzleSetupDeckList::StageInfoUserDeck;
using SupportData = UIPuzzleSetupDeckList::SupportData;
using PuzzleType = UIPuzzleSetupDeckList::PuzzleType;
namespace CharaSetup = Zavel::Scenes::StageCharaPuzzleSetup::UIComponents;
using CharaDeckPage = CharaSetup::UIPuzzleSetupDeck;
using CharaDeckList = CharaSetup::UIPuzzleSetupDeckList;

namespace {

constexpr const char* kStagemap = "stagemap_0001";
constexpr const char* kStageCard = "c1";

// A deck with a card, one scene card and one prop. The card's second prop slot is open but empty,
// and its third keeps the default, which the tests treat as closed. An empty card id still leaves
// characterData set, so that deck reaches the page as a card with missing data, not as no card at
// all.
Deck MakeDeck(std::int32_t deckNo, const std::string& charaCardId) {
    Deck deck;
    deck.deckNo = deckNo;
    deck.deckName = "デッキ" + std::to_string(deckNo);
    Deck::StageInfoCharaCard chara;
    chara.charaCardId = charaCardId;
    chara.score = 123456;
    chara.bgColorCode = "#3366CC";
    chara.prop1 = Zavel::Common::Network::Http::Protocol::Data::PropData{"prop_attack", {}};
    chara.isUnlockedProp2 = true;
    deck.characterData = chara;
    deck.sceneCardData1 = Deck::StageInfoSceneCard{"scene_0001", 3, true};
    return deck;
}

// The card id is built from the user number, so Support(3, 0) asks for the picture of "support_3"
// and a path can be traced back to its support.
SupportData Support(std::int32_t userNo, std::int32_t coin) {
    SupportData data;
    data.userNo = userNo;
    data.charaCardId = "support_" + std::to_string(userNo);
    data.coin = coin;
    return data;
}

// What the player has unlocked, all open by default and with no free supports, so a test states
// only the lock it is about.
struct Flags {
    bool sceneCard1 = true;
    bool sceneCard2 = true;
    bool prop1 = true;
    std::int32_t freeSupport = 0;
    bool support = true;
};

struct PuzzleSetupDeckListTest : chrome_test::ChromeFixture {
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
    PuzzleCostMoneyChecker cost;
    std::vector<bool> headerRedraws;
    // The view and the slot number of each request for deck edit; slots count from 1, and the
    // character card itself reports 0.
    std::vector<std::pair<SettingViewType, int>> deckEdits;
    UIPuzzleSetupDeckList* list = nullptr;

    PuzzleSetupDeckListTest() {
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_support_button_0002", "無料サポート残り{0}回"},
        });
        SetBalance(1000, 0);
        // Cleared on both sides of a test, because the holder outlives the fixture and a support
        // left in it could be found by a later one.
        PuzzleSupportSettingsHolder::Reset();
    }
    ~PuzzleSetupDeckListTest() override {
        PuzzleSupportSettingsHolder::Reset();
        chrome_test::RecordingLoads::Uninstall();
    }

    // Pictures are released and one frame is run before returning, so pages come back with their
    // pictures shown. An earlier list is not removed: a test that calls this again and wants the
    // old one gone destroys its owner first. A test that needs pending pictures or another pager
    // mode builds the list by hand.
    void Make(const std::vector<Deck>& decks, int startIndex = 0, Flags flags = {},
              const std::optional<SupportData>& carried = std::nullopt) {
        list = BuildPuzzleSetupDeckList(Screen(), {0, 0});
        list->Init(
            PuzzleType::stagemap, kStagemap, decks, startIndex, flags.sceneCard1, flags.sceneCard2,
            flags.prop1, flags.freeSupport, flags.support, carried, cost,
            [this](bool animate) { headerRedraws.push_back(animate); },
            [this](SettingViewType view, int slot) { deckEdits.emplace_back(view, slot); },
            nullptr);
        loads->ReleaseAll();
        h.StepFrames(1);
    }
    // The pager's page and the deck component sit on the same object, so the deck is found through
    // the page's owner; an index past the last page makes at() throw.
    UIPuzzleSetupDeck& Page(std::size_t index) {
        return *list->DeckPages().at(index)->Owner().GetComponent<UIPuzzleSetupDeck>();
    }

    // Corners 0 and 2 lie diagonally, so their midpoint is the centre of the rectangle, which the
    // object's canvas then maps to the screen coordinates that touches use.
    engine::Vec2 ScreenPoint(engine::SceneObject& object) {
        const auto corners = engine::RectTransform::Of(object).WorldCorners();
        return object.GetComponentInParent<engine::Canvas>()->WorldToScreen(
            (corners[0] + corners[2]) * 0.5f);
    }
    void TapOn(engine::SceneObject& object) {
        Tap(ScreenPoint(object), chrome_test::kReleaseFrames);
    }
    // Enough frames for the pager to settle on its new page.
    void Settle() { h.StepFrames(120); }
    // The drag is cut into six moves with a frame after each, so the pager sees motion and not one
    // jump: Swipe(-300) moves 50 to the left per step. The release repeats the last position.
    void Swipe(float dx) {
        const engine::Vec2 from = ScreenPoint(list->deckScroll->Owner());
        h.TouchDown(0, from);
        h.StepFrames(1);
        for (int step = 1; step <= 6; ++step) {
            h.TouchMove(0, {from.x + dx * step / 6, from.y});
            h.StepFrames(1);
        }
        h.TouchUp(0, {from.x + dx, from.y});
        h.StepFrames(1);
        Settle();
    }
    bool FuboShown(std::size_t index) { return Page(index).charaCard->fubo->Owner().ActiveSelf(); }
};

// The character stage's own carousel and pages, as its setup's template builds them: a page marks
// a card that cannot play the stage, draws its card, block, colour and score as sent, shows a
// deck without a card without pictures, and its buttons open deck edit on their views.
struct CharaStageSetupDeckPageTest : chrome_test::ChromeFixture {
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
    PuzzleCostMoneyChecker cost;
    std::vector<SettingViewType> deckEdits;
    CharaDeckList* list = nullptr;

    ~CharaStageSetupDeckPageTest() override { chrome_test::RecordingLoads::Uninstall(); }

    // Takes a deck number, not an index: 2 opens the deck whose deckNo is 2. An earlier list is
    // destroyed first, so references to its pages must not be used after this call. Pictures are
    // not released, which leaves them pending until the test calls ReleaseAll.
    void Make(const std::vector<Deck>& decks, std::int32_t currentDeckNo,
              bool isUnlockedSceneCard1 = true) {
        if (list) {
            engine::SceneObject::Destroy(&list->Owner());
            h.StepFrames(1);
        }
        list = CharaSetup::BuildPuzzleSetupDeckList(Screen(), {0, 0});
        // The predicate decides which card may play the stage; here that is kStageCard alone, so
        // "c2" and an empty id count as unfit.
        list->Init(
            decks, currentDeckNo, isUnlockedSceneCard1, true, true, 0, true, cost, {},
            [](const std::string& charaCardId) { return charaCardId == kStageCard; }, {},
            [this](SettingViewType view) { deckEdits.push_back(view); }, nullptr);
        h.StepFrames(1);
    }
    CharaDeckPage& Page(std::size_t index) {
        return *list->DeckPages().at(index)->Owner().GetComponent<CharaDeckPage>();
    }
    void TapOn(engine::SceneObject& object) {
        const auto corners = engine::RectTransform::Of(object).WorldCorners();
        Tap(object.GetComponentInParent<engine::Canvas>()->WorldToScreen((corners[0] + corners[2]) *
                                                                         0.5f),
            chrome_test::kReleaseFrames);
    }
};

}  // namespace

// The start index 1 is the second deck. Deck data and name text are checked together at each stop,
// because the name is drawn separately and could lag behind the deck that the list reports.
TEST_F(PuzzleSetupDeckListTest, ArrowTapsAndSwipesPageThroughTheDecksAndReportTheOneShown) {
    Make({MakeDeck(1, "c1"), MakeDeck(2, "c2"), MakeDeck(3, "c3")}, 1);
    ASSERT_EQ(list->DeckPages().size(), 3u);
    EXPECT_FALSE(list->scrollItem->Owner().ActiveSelf()) << "the template stays hidden";
    EXPECT_EQ(list->SelectDeckIndex(), 1) << "the start index is shown first";
    EXPECT_EQ(list->SelectDeckData().deckNo, 2);
    EXPECT_EQ(list->deckNameText->GetText(), "デッキ2");

    TapOn(list->nextDeckButton->Owner());
    Settle();
    EXPECT_EQ(list->SelectDeckIndex(), 2);
    EXPECT_EQ(list->SelectDeckData().deckNo, 3);
    EXPECT_EQ(list->deckNameText->GetText(), "デッキ3");

    TapOn(list->prevDeckButton->Owner());
    Settle();
    TapOn(list->prevDeckButton->Owner());
    Settle();
    EXPECT_EQ(list->SelectDeckData().deckNo, 1);
    EXPECT_EQ(list->deckNameText->GetText(), "デッキ1");

    Swipe(-300);  // drag leftwards: the next page comes in
    EXPECT_EQ(list->SelectDeckData().deckNo, 2);
    EXPECT_EQ(list->deckNameText->GetText(), "デッキ2");
    Swipe(300);
    EXPECT_EQ(list->SelectDeckData().deckNo, 1);
    EXPECT_TRUE(deckEdits.empty()) << "a drag over a slot is no tap on it";
}

TEST_F(PuzzleSetupDeckListTest, AWrappingRowFoldsItsPageIntoTheDecks) {
    list = BuildPuzzleSetupDeckList(Screen(), {0, 0});
    // Set before Init, so that the pages are set up with wrapping already on; Make leaves no room
    // for this, hence the direct calls.
    list->deckScroll->pagerMovementType =
        Zavel::Common::UIComponents::UIPageScrollRect::PagerMovementType::Loop;
    list->Init(PuzzleType::stagemap, kStagemap, {MakeDeck(1, "c1"), MakeDeck(2, "c2")}, 1, true,
               true, true, 0, true, std::nullopt, cost, {}, {}, nullptr);
    loads->ReleaseAll();
    h.StepFrames(1);
    list->InitActiveFuboAnimation();

    TapOn(list->nextDeckButton->Owner());
    Settle();
    EXPECT_EQ(list->SelectDeckIndex(), 0) << "past the last deck comes the first";
    EXPECT_EQ(list->SelectDeckData().deckNo, 1);
    EXPECT_EQ(list->deckNameText->GetText(), "デッキ1");
    EXPECT_TRUE(FuboShown(0));
    EXPECT_FALSE(FuboShown(1));

    for (int tap = 0; tap < 3; ++tap) {  // back to the start, its first page, then beyond
        TapOn(list->prevDeckButton->Owner());
        Settle();
    }
    // The right tap went from page 1 to page 2, which folds to deck 0 of two. Three steps back
    // from there lead to page -1, which has to fold to deck 1; a bare C++ remainder would give -1
    // % 2 = -1, no valid index.
    EXPECT_EQ(list->SelectDeckIndex(), 1);
    EXPECT_EQ(list->SelectDeckData().deckNo, 2) << "and before the first, the last";
    EXPECT_TRUE(FuboShown(1));
}

// The support belongs to the setup, not to one deck, so both pages show it. When another deck
// comes to the front, its 300 coins are taken off the total, the header is redrawn once with
// animation and both pages go back to the empty slot.
TEST_F(PuzzleSetupDeckListTest,
       PagingGivesThePaidSupportBackAndForgetsItButAnArrowAtTheEndDoesNot) {
    const SupportData paid = Support(7, 300);
    // Init does not add the carried price itself; without this line the total would be 0 from the
    // start and giving back 300 could not be seen.
    cost.SetTotalNeedCoin(300);  // the popup has committed the carried support
    Make({MakeDeck(1, "c1"), MakeDeck(2, "c2")}, 0, {}, paid);
    ASSERT_TRUE(list->SelectedSupportData());
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(Page(i).supportSettings->viewSupportSelectedRoot->ActiveSelf()) << i;
    }
    EXPECT_TRUE(headerRedraws.empty()) << "the carried support is not priced again";
    EXPECT_EQ(cost.TotalNeedCoin(), 300);

    // Nothing to page to on the left: the support stays.
    TapOn(list->prevDeckButton->Owner());
    Settle();
    EXPECT_EQ(list->SelectDeckIndex(), 0);
    EXPECT_TRUE(list->SelectedSupportData());
    EXPECT_EQ(cost.TotalNeedCoin(), 300);

    TapOn(list->nextDeckButton->Owner());
    Settle();
    EXPECT_EQ(list->SelectDeckIndex(), 1);
    EXPECT_FALSE(list->SelectedSupportData());
    EXPECT_EQ(cost.TotalNeedCoin(), 0) << "the support's coins go back";
    EXPECT_EQ(headerRedraws, std::vector<bool>{true});
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(Page(i).supportSettings->viewSupportNotSelectedRoot->ActiveSelf()) << i;
        EXPECT_FALSE(Page(i).supportSettings->viewSupportSelectedRoot->ActiveSelf()) << i;
    }
    EXPECT_EQ(PuzzleSupportSettingsHolder::GetSupportData(PuzzleType::stagemap, kStagemap, ""),
              nullptr);
}

// Six taps, four requests: the locked scene card 2 and the closed third prop slot add nothing.
// Comparing the whole vector also fixes the order, so a tap reported twice would show.
TEST_F(PuzzleSetupDeckListTest, SlotTapsOpenDeckEditOnTheirSlotAndLockedSlotsTakeNone) {
    Flags flags;
    flags.sceneCard2 = false;
    Make({MakeDeck(1, "c1")}, 0, flags);
    UIPuzzleSetupDeck& page = Page(0);
    TapOn(page.charaCard->Owner());
    TapOn(page.sceneCard1->Owner());
    TapOn(page.sceneCard2->Owner());  // locked
    TapOn(page.propItem1->Owner());
    TapOn(page.propItem2->Owner());
    TapOn(page.propItem3->Owner());  // not opened by the card
    const std::vector<std::pair<SettingViewType, int>> expected{{SettingViewType::CharaCard, 0},
                                                                {SettingViewType::SceneCard, 1},
                                                                {SettingViewType::Prop, 1},
                                                                {SettingViewType::Prop, 2}};
    EXPECT_EQ(deckEdits, expected);
}

// A slot takes taps when both the card and the player have it open. The two locks look different:
// a slot closed by the card shows the lock icon, whatever the player has, while one held back only
// by the player shows the lock root without the icon.
TEST_F(PuzzleSetupDeckListTest, PropSlotsFollowTheCardsAndThePlayersLocks) {
    struct Case {
        const char* name;
        bool playerProps;  // isUnlockedProp1
        bool cardSlot;     // the card's isUnlockedProp2
        bool lockRoot, lockIcon, openRoot, tappable;
    };
    const Case cases[] = {
        {"both open", true, true, false, false, true, true},
        {"card open, props locked for the player", false, true, true, false, false, false},
        {"card closed", true, false, true, true, false, false},
        {"both closed", false, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deck deck = MakeDeck(1, "c1");
        deck.characterData->isUnlockedProp2 = c.cardSlot;
        // The slot holds a prop in each case, so a missing open view comes from a lock and not
        // from an empty slot.
        deck.characterData->prop2 =
            Zavel::Common::Network::Http::Protocol::Data::PropData{"prop_guard", {}};
        Flags flags;
        flags.prop1 = c.playerProps;
        Make({deck}, 0, flags);
        const SetupWidgets::UIPropItem& slot = *Page(0).propItem2;
        EXPECT_EQ(slot.slotLockRoot->ActiveSelf(), c.lockRoot);
        EXPECT_EQ(slot.lockIcon->Owner().ActiveSelf(), c.lockIcon);
        EXPECT_EQ(slot.slotOpenRoot->ActiveSelf(), c.openRoot);
        EXPECT_EQ(slot.transitionDeckSceneButton->IsInteractable(), c.tappable);
        engine::SceneObject::Destroy(&list->Owner());
        h.StepFrames(1);
    }
}

TEST_F(PuzzleSetupDeckListTest, APageDrawsItsCardsScoreAndColourAndWaitsForItsPictures) {
    Deck deck = MakeDeck(1, "c1");
    deck.characterData->bgColorCode = "#FF8800";
    deck.characterData->isBonusChara = true;
    deck.characterData->score = 1234567;
    deck.sceneCardData2 = Deck::StageInfoSceneCard{"", 0, true};  // an empty slot
    // Built without Make, so the requests stay pending and the page can be seen before its
    // pictures.
    list = BuildPuzzleSetupDeckList(Screen(), {0, 0});
    list->Init(PuzzleType::stagemap, kStagemap, {deck}, 0, true, true, true, 0, true, std::nullopt,
               cost, {}, {}, nullptr);
    h.StepFrames(1);
    UIPuzzleSetupDeck& page = Page(0);
    EXPECT_EQ(page.scoreText->GetText(), "1234567") << "no grouping";
    // "#FF8800" is read as hex pairs: FF gives 1, 88 is 136 and 136 / 255 is about 0.53, 00 gives
    // 0; alpha is 1.
    for (const auto& image : page.charaColorImageList) {
        EXPECT_EQ(image->GetColor(), (engine::Color{1, 0x88 / 255.0f, 0, 1}));
    }
    EXPECT_TRUE(page.charaCard->areaBonusImage->Owner().ActiveSelf());

    const SetupWidgets::UISceneCard& filled = *page.sceneCard1;
    EXPECT_TRUE(filled.challengeBonusIconImage->Owner().ActiveSelf());
    EXPECT_FALSE(filled.sceneCardImage->Enabled()) << "hidden until its picture arrives";
    const SetupWidgets::UISceneCard& empty = *page.sceneCard2;
    EXPECT_FALSE(empty.sceneCardImage->Owner().ActiveSelf());
    EXPECT_EQ(empty.sceneCardFrameImage->GetSprite(), empty.cardBlankSprite);
    EXPECT_FALSE(empty.challengeBonusIconImage->Owner().ActiveSelf())
        << "no bonus mark without a card";
    EXPECT_FALSE(page.propItem1->propItemImage->Enabled());
    EXPECT_FALSE(page.propItem3->slotOpenRoot->ActiveSelf());

    // Beginnings of the seven requests in the order they are made: card, its frame, block, scene
    // card, its frame, prop, its frame. The empty scene card and the slots without a prop add
    // none. Entries that end in a slash leave the file name open.
    const std::vector<std::string> expected{
        "Ids/CharaCard/c1/cha_cardM_c1", "Ids/Loader/CharaCardFrames/",
        "Ids/Block/c1/cha_block_c1_v00", "Ids/SceneCard/scene_0001/scn_cardM_scene_0001",
        "Ids/Loader/SceneCardFrames/",   "Ids/Loader/Prop/prop_attack_S",
        "Ids/Loader/PropFrames/"};
    const auto pending = loads->PendingPaths();
    ASSERT_EQ(pending.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(pending[i].rfind(expected[i], 0), 0u) << pending[i];
    }
    loads->ReleaseAll();
    EXPECT_TRUE(filled.sceneCardImage->Enabled());
    EXPECT_EQ(filled.sceneCardImage->GetSprite()->name,
              "Ids/SceneCard/scene_0001/scn_cardM_scene_0001");
    EXPECT_TRUE(page.propItem1->propItemImage->Enabled());
    EXPECT_TRUE(page.charaCard->fubo->blockImage->Enabled());
}

// One field is emptied per round. Either way a single report is sent, the page is still built and
// the scene card is still requested; the card's own pictures are left out only when the id is
// missing, since their paths do not need the colour.
TEST_F(PuzzleSetupDeckListTest, ADeckWithoutCardIdOrColourIsReportedAndShowsTheRest) {
    for (const bool missingId : {true, false}) {
        SCOPED_TRACE(missingId ? "no card id" : "no colour");
        Zavel::Common::Error::ServerLog::Reset();
        Zavel::TestSupport::ServerLogCapture log;
        Deck deck = MakeDeck(1, "c1");
        (missingId ? deck.characterData->charaCardId : deck.characterData->bgColorCode).clear();
        // The paths of the first round would otherwise answer for the second, where the scene card
        // is expected again. Make releases everything, so after it the list holds what the new
        // page asked for.
        loads->released.clear();
        Make({deck});
        ASSERT_EQ(log.reports.size(), 1u);
        EXPECT_EQ(log.reports[0].message, "キャラカードの情報が不足しています");
        const auto& asked = loads->released;
        const auto wasAsked = [&](const std::string& prefix) {
            return std::any_of(asked.begin(), asked.end(),
                               [&](const std::string& path) { return path.rfind(prefix, 0) == 0; });
        };
        EXPECT_EQ(wasAsked("Ids/CharaCard/c1/"), !missingId) << "the card as far as it is known";
        EXPECT_TRUE(wasAsked("Ids/SceneCard/scene_0001/"));
        EXPECT_EQ(list->DeckPages().size(), 1u);
    }
}

// Both conditions are needed: 0 free supports on an open slot hide the counter, and so do 2 on a
// locked one. With 2 and an open slot the count replaces {0} in the message.
TEST_F(PuzzleSetupDeckListTest, TheFreeSupportCounterShowsOnlyWithFreeSupportsOnAnOpenSlot) {
    struct Case {
        std::int32_t freeSupport;
        bool supportUnlocked;
        bool shown;
    };
    for (const Case& c : {Case{0, true, false}, Case{2, false, false}, Case{2, true, true}}) {
        SCOPED_TRACE(testing::Message()
                     << c.freeSupport << " free, unlocked " << c.supportUnlocked);
        Flags flags;
        flags.freeSupport = c.freeSupport;
        flags.support = c.supportUnlocked;
        Make({MakeDeck(1, "c1")}, 0, flags);
        EXPECT_EQ(list->freeSupportRoot->ActiveSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(list->freeSupportCountText->GetText(), "無料サポート残り2回");
        }
        engine::SceneObject::Destroy(&list->Owner());
        h.StepFrames(1);
    }
}

TEST_F(PuzzleSetupDeckListTest, TheSupportSlotIsEmptyFilledOrLocked) {
    Flags locked;
    locked.support = false;
    Make({MakeDeck(1, "c1")}, 0, locked);
    const UISupportSettings& disabled = *Page(0).supportSettings;
    EXPECT_TRUE(disabled.viewSupportDisabledRoot->ActiveSelf());
    EXPECT_FALSE(disabled.viewSupportNotSelectedRoot->ActiveSelf());
    EXPECT_FALSE(disabled.supportButton->IsInteractable());
    engine::SceneObject::Destroy(&list->Owner());
    h.StepFrames(1);

    // The price is 0, yet the slot counts as filled: what matters is that a support is there, not
    // what it costs.
    Make({MakeDeck(1, "c1")}, 0, {}, Support(3, 0));
    const UISupportSettings& filled = *Page(0).supportSettings;
    EXPECT_TRUE(filled.viewSupportSelectedRoot->ActiveSelf());
    EXPECT_FALSE(filled.viewSupportDisabledRoot->ActiveSelf());
    EXPECT_TRUE(filled.supportButton->IsInteractable());
    EXPECT_TRUE(filled.charaCardImage->Enabled());
    EXPECT_EQ(filled.charaCardImage->GetSprite()->name,
              "Ids/CharaCard/support_3/cha_cardM_support_3");
    EXPECT_TRUE(UISupportSettings::IsEmptySupport(UISupportSettings::EmptySupportSettings));
}

TEST_F(PuzzleSetupDeckListTest, TheMascotStandsOnTheFrontPageEntersOnceAndThenWaits) {
    Make({MakeDeck(1, "c1"), MakeDeck(2, "c2")});
    EXPECT_FALSE(FuboShown(0)) << "hidden until the popup has opened";
    EXPECT_FALSE(FuboShown(1));

    list->InitActiveFuboAnimation();
    EXPECT_TRUE(FuboShown(0));
    EXPECT_FALSE(FuboShown(1));
    auto& player = *Page(0).charaCard->fubo->animationPlayer;
    EXPECT_TRUE(player.IsPlay());
    h.StepFrames(6);
    const float entryTime = player.GetTime();
    EXPECT_GT(entryTime, 0);

    Page(0).ChangeTopDeck(true);  // already shown: "Entry" does not start again
    h.StepFrames(1);
    // A restart would have set the time back to about zero, so a value above the one taken before
    // shows that the entry ran on.
    EXPECT_GT(player.GetTime(), entryTime);
    h.StepFrames(60);
    EXPECT_TRUE(player.IsPlay()) << "\"Wait\" loops after \"Entry\"";
    EXPECT_FLOAT_EQ(player.GetTotalTime(), 1.2f);

    TapOn(list->nextDeckButton->Owner());
    Settle();
    EXPECT_FALSE(FuboShown(0));
    EXPECT_TRUE(FuboShown(1));
}

TEST_F(PuzzleSetupDeckListTest, ScreenshotShowsThePageInItsColourWithItsLockedSlots) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    // The reference is taken before ownership moves into the render system; the backend stays
    // where it is on the heap, so the reference holds as long as render lives.
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render(h.GetRuntime(), std::move(owned));
    Deck deck = MakeDeck(1, "c1");
    deck.characterData->bgColorCode = "#FF8800";
    Flags flags;
    flags.sceneCard2 = false;
    flags.support = false;
    Make({deck, MakeDeck(2, "c2")}, 0, flags);
    h.StepFrames(1);
    backend.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "zavel_puzzle_setup_deck.png").string());

    UIPuzzleSetupDeck& page = Page(0);
    const engine::Vec2 score = ScreenPoint(page.scoreText->Owner());
    using Zavel::TestSupport::ExpectPixel;
    // The score plate, left of its digits, in the card's colour.
    ExpectPixel(backend, {score.x - 120, score.y}, {1, 0x88 / 255.0f, 0, 1});
    ExpectPixel(backend, ScreenPoint(page.sceneCard2->Owner()), {0.45f, 0.45f, 0.48f, 1});
    ExpectPixel(backend, ScreenPoint(page.supportSettings->Owner()), {0.45f, 0.45f, 0.48f, 1});
    const engine::Vec2 next = ScreenPoint(list->nextDeckButton->Owner());
    ExpectPixel(backend, {next.x, next.y + 40}, {0.95f, 0.55f, 0.16f, 1}, 0.08f);
}

// Deck 1 holds the stage's card, deck 2 another and deck 3 one with an empty id. The icon marks
// the pages whose card cannot play, here decks 2 and 3, while the message belongs to the list and
// follows the deck it opens on.
TEST_F(CharaStageSetupDeckPageTest, APageMarksAnotherCardAndDrawsItsOwnAsSent) {
    Zavel::Common::Error::ServerLog::Reset();
    Zavel::TestSupport::ServerLogCapture log;
    Make({MakeDeck(1, kStageCard), MakeDeck(2, "c2"), MakeDeck(3, "")}, 1);
    ASSERT_EQ(list->DeckPages().size(), 3u);
    ASSERT_NE(list->DeckPages()[0]->Owner().GetComponent<CharaDeckPage>(), nullptr)
        << "the template's pages are the character stage's own";
    EXPECT_FALSE(list->disabledCharaCardMessage->ActiveSelf()) << "the first deck can play";
    struct Row {
        bool marked;
        bool pictures;
    };
    const std::vector<Row> rows{{false, true}, {true, true}, {true, false}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        CharaDeckPage& page = Page(i);
        EXPECT_EQ(page.disabledCharaCardIcon->ActiveSelf(), rows[i].marked);
        EXPECT_FALSE(page.areaBonusImage->Owner().ActiveSelf());
        EXPECT_FALSE(page.charaCardImage->Enabled()) << "hidden until its picture arrives";
        // MakeDeck gives each deck the score 123456; without a card id the page leaves the text
        // empty rather than show it.
        EXPECT_EQ(page.scoreText->GetText(), rows[i].pictures ? "123456" : "")
            << "the score as a plain number";
    }
    EXPECT_EQ(Page(0).bgColorImage->GetColor(),
              (engine::Color{0x33 / 255.0f, 0x66 / 255.0f, 0xCC / 255.0f, 1}));
    ASSERT_EQ(log.reports.size(), 1u) << "the deck without a card, once";
    EXPECT_EQ(log.reports[0].message, "キャラカードの情報が不足しています");

    const auto pending = loads->PendingPaths();
    for (const std::string& card : {std::string(kStageCard), std::string("c2")}) {
        for (const std::string& path : {"Ids/CharaCard/" + card + "/cha_cardM_" + card,
                                        "Ids/Block/" + card + "/cha_block_" + card + "_v00"}) {
            EXPECT_EQ(std::count(pending.begin(), pending.end(), path), 1) << path;
        }
    }
    // Two cards with a card picture and a block each make four. The prefixes keep frames and scene
    // cards out of the count, since the third deck still has a scene card of its own.
    EXPECT_EQ(std::count_if(pending.begin(), pending.end(),
                            [](const std::string& path) {
                                return path.rfind("Ids/CharaCard/", 0) == 0 ||
                                       path.rfind("Ids/Block/", 0) == 0;
                            }),
              4)
        << "nothing for the deck without a card";
    loads->ReleaseAll();
    EXPECT_TRUE(Page(0).charaCardImage->Enabled());
    EXPECT_TRUE(Page(0).blockImage->Enabled());
    EXPECT_FALSE(Page(2).charaCardImage->Enabled());

    // Deck number 2 holds "c2", so the message is up from the start, without any paging.
    Make({MakeDeck(1, kStageCard), MakeDeck(2, "c2")}, 2);
    EXPECT_TRUE(list->disabledCharaCardMessage->ActiveSelf()) << "opening on another card's deck";
}

// This list reports only the view, so both scene cards give the same result, unlike the map
// stages' list with its slot numbers. The locked row expects an empty vector.
TEST_F(CharaStageSetupDeckPageTest, EachButtonOpensDeckEditOnItsViewAndALockedSlotOnNone) {
    struct Row {
        const char* name;
        bool sceneCard1Unlocked;
        // A plain function pointer, which lambdas without captures convert to. It picks the widget
        // from a page handed in, because each row builds a new list and a reference kept in the
        // table would not outlive it. The lambdas spell out the reference return type, since a
        // deduced one would drop the reference.
        engine::SceneObject& (*target)(CharaDeckPage&);
        std::vector<SettingViewType> opened;
    };
    const std::vector<Row> rows{
        {"card",
         true,
         [](CharaDeckPage& p) -> engine::SceneObject& {
             return p.transitionDeckSceneCharaCardViewButton->Owner();
         },
         {SettingViewType::CharaCard}},
        {"scene card 1",
         true,
         [](CharaDeckPage& p) -> engine::SceneObject& { return p.sceneCard1->Owner(); },
         {SettingViewType::SceneCard}},
        {"scene card 2",
         true,
         [](CharaDeckPage& p) -> engine::SceneObject& { return p.sceneCard2->Owner(); },
         {SettingViewType::SceneCard}},
        {"locked scene card 1",
         false,
         [](CharaDeckPage& p) -> engine::SceneObject& { return p.sceneCard1->Owner(); },
         {}},
        {"props",
         true,
         [](CharaDeckPage& p) -> engine::SceneObject& {
             return p.transitionDeckScenePropViewButton->Owner();
         },
         {SettingViewType::Prop}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        deckEdits.clear();
        Make({MakeDeck(1, kStageCard)}, 1, row.sceneCard1Unlocked);
        TapOn(row.target(Page(0)));
        EXPECT_EQ(deckEdits, row.opened);
    }
}
