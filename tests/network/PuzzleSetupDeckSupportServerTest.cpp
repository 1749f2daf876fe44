// The setup carousel's support slot against the local server: the first tap on a card's slot
// fetches its candidates, a second tap on the same card opens from the cache, another card
// fetches anew; the choice made in the popup is priced into the setup and stored.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIPageScrollRect/UIPageScrollRect.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/PuzzleSetup/PuzzleCostMoneyChecker.h"
#include "Scenes/Common/PuzzleSetup/PuzzleSupportSettingsHolder.h"
#include "Scenes/Common/PuzzleSetup/UICharaCard.h"
#include "Scenes/Common/PuzzleSetup/UISupportSettings.h"
#include "Scenes/PuzzleSetup/SupportSelect/UISupportListItem.h"
#include "Scenes/PuzzleSetup/SupportSelect/UISupportSelectButton.h"
#include "Scenes/PuzzleSetup/SupportSelect/UISupportSelectPopup.h"
#include "Scenes/PuzzleSetup/UIComponents/PuzzleSetupDeckListTemplate.h"
#include "Scenes/PuzzleSetup/UIComponents/UIPuzzleSetupDeck.h"
#include "Scenes/PuzzleSetup/UIComponents/UIPuzzleSetupDeckList.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/bundle_shelf.h"

namespace Zavel::Scenes::PuzzleSetup::UIComponents {
namespace {

namespace Dialog = Zavel::Scenes::Common::Dialog;
using Zavel::Scenes::Common::PuzzleSetup::PuzzleCostMoneyChecker;
using Zavel::Scenes::Common::PuzzleSetup::PuzzleSupportSettingsHolder;
using Zavel::Scenes::PuzzleSetup::SupportSelect::UISupportSelectPopup;
using Deck = UIPuzzleSetupDeckList::StageInfoUserDeck;

constexpr int kReleaseFrames = 20;
// A fixed point on the 640 by 1136 screen set in the constructor, tapped to confirm a chosen
// support. It has to move if that size or the dialog's layout changes.
constexpr engine::Vec2 kYes{450, 408};
constexpr const char* kStagemap = "stagemap_0001";

// Fills in the deck's number, name and main card; the remaining fields keep their defaults. The
// card id matters most, since support lists are cached by card.
Deck MakeDeck(std::int32_t deckNo, const std::string& charaCardId) {
    Deck deck;
    deck.deckNo = deckNo;
    deck.deckName = "デッキ" + std::to_string(deckNo);
    Deck::StageInfoCharaCard chara;
    chara.charaCardId = charaCardId;
    chara.bgColorCode = "#3366CC";
    deck.characterData = chara;
    return deck;
}

class PuzzleSetupDeckSupportServerTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    PuzzleSetupDeckSupportServerTest() {
        engine::Screen::SetSize(640, 1136);
        engine::Runtime& runtime = harness.GetRuntime();
        // Templates and the Splash scene are registered before Boot. The bare scene under the
        // Splash index keeps the start free of the app's own screens.
        Zavel::App::AppTemplates::Register(runtime.Templates());
        runtime.Scenes().Register(static_cast<int>(SceneBuildIndex::Splash), "Splash", [] {
            engine::SceneObject::Create("BareScene")->AddComponent<framework_test::BareScene>();
        });
        Register();
        harness.Boot();
        harness.StepFrames(2);
        chrome_test::ChromeFixture::ShelveTemplate(
            shelf,
            Dialog::AssetPath(
                Dialog::AssetBundleItem::
                    Scenes__Common__PuzzleSetup__PuzzleSupportSelect__UITemplates__PuzzleSupportSelect));
        chrome_test::ChromeFixture::SetBalance(1000, 0);
        // The holder is static and outlives a test, so a support stored by an earlier one would
        // otherwise already be chosen when the list is built.
        PuzzleSupportSettingsHolder::Reset();

        engine::SceneObject* screen =
            SceneCanvas::Create("Screen", SceneCamera::Create({0, 0, 0, 1}));
        screen->AddComponent<engine::GraphicRaycaster>();
        list = BuildPuzzleSetupDeckList(*screen, {0, 0});
        // Decks 1 and 2 share a card and deck 3 has another. Paging once thus tests the cache
        // across decks, and paging twice forces a new fetch. The callback only counts, which lets
        // the tests see whether a support change was reported.
        list->Init(
            UIPuzzleSetupDeckList::PuzzleType::stagemap, kStagemap,
            {MakeDeck(1, "chara_card_001_01"), MakeDeck(2, "chara_card_001_01"),
             MakeDeck(3, "chara_card_002_01")},
            0, true, true, true, 0, true, std::nullopt, cost, [this](bool) { ++headerRedraws; }, {},
            nullptr);
        harness.StepFrames(2);
    }
    ~PuzzleSetupDeckSupportServerTest() override { PuzzleSupportSettingsHolder::Reset(); }

    // The carousel's canvas stands before a camera: its world is not the screen.
    void TapAt(engine::SceneObject& object) {
        // Halfway between two opposite corners is the centre: (10, 20) and (110, 60) give (60, 40)
        // in the world, which the object's own canvas then turns into a screen point.
        const auto corners = engine::RectTransform::Of(object).WorldCorners();
        harness.Tap(0, object.GetComponentInParent<engine::Canvas>()->WorldToScreen(
                           (corners[0] + corners[2]) * 0.5f));
        harness.StepFrames(kReleaseFrames);
    }
    // Looks the page up by the selected index at the moment of the tap, so after NextDeck it hits
    // the new deck's slot.
    void TapSupportSlot() {
        TapAt(list->DeckPages()
                  .at(static_cast<std::size_t>(list->SelectDeckIndex()))
                  ->supportSettings->supportButton->Owner());
    }
    void NextDeck() {
        TapAt(list->nextDeckButton->Owner());
        // The page has to finish scrolling first, because the next tap is aimed at where the slot
        // stands at that moment.
        harness.StepFrames(120);
    }
    // Waits until the popup is fully faded in. If the wait runs out, the result is whatever was
    // found last, so null means none was active and callers must check for it.
    UISupportSelectPopup* OpenedPopup() {
        UISupportSelectPopup* popup = nullptr;
        Pump([&] {
            popup = engine::SceneObject::FindFirstActive<UISupportSelectPopup>();
            return popup && popup->popupCanvasGroup->Alpha() == 1;
        });
        return popup;
    }
    void Close(UISupportSelectPopup* popup) {
        // Waits for the popup's destruction and not just for the tap. OpenedPopup takes the first
        // active popup, so one still closing could be mistaken for the next. The ASSERT leaves
        // only this helper; the test itself goes on.
        engine::Ref<UISupportSelectPopup> alive = popup;
        harness.Tap(0, chrome_test::CentreOf(popup->closeButton->Owner()));
        harness.StepFrames(kReleaseFrames);
        ASSERT_TRUE(Pump([&] { return !alive; }));
    }
    // The cards in request order, with "?" for a request that has no readable id. Each request is
    // also checked on the way: isNew must be present, a boolean and false.
    std::vector<std::string> SupportListCards() {
        std::vector<std::string> cards;
        for (const auto& entry : server.Log().EntriesFor("support/list")) {
            const auto* id = entry.body ? entry.body->Find("charaCardId") : nullptr;
            const auto* isNew = entry.body ? entry.body->Find("isNew") : nullptr;
            EXPECT_TRUE(isNew && isNew->As<bool>() && !*isNew->As<bool>()) << "a first fetch";
            cards.push_back(id && id->As<std::string>() ? *id->As<std::string>() : "?");
        }
        return cards;
    }

    Zavel::TestSupport::BundleShelf shelf;
    // Shared with the list, which enters the chosen support's price here; the tests read the total
    // back from it.
    PuzzleCostMoneyChecker cost;
    int headerRedraws = 0;
    // Not owned: the list lives on the screen object built in the constructor.
    UIPuzzleSetupDeckList* list = nullptr;
};

TEST_F(PuzzleSetupDeckSupportServerTest, SupportListsAreFetchedOncePerCardAndTheChoiceIsPriced) {
    TapSupportSlot();
    UISupportSelectPopup* popup = OpenedPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(SupportListCards(), std::vector<std::string>{"chara_card_001_01"});
    ASSERT_EQ(popup->SupportList().size(), 3u);

    // The 300-coin support of the list.
    harness.Tap(0, chrome_test::CentreOf(popup->SupportList().at(1)->supportSelectButton->Owner()));
    // The confirmation must be up before its button's place is tapped, hence the frames between
    // the two taps.
    harness.StepFrames(kReleaseFrames);
    harness.Tap(0, kYes);
    harness.StepFrames(kReleaseFrames);
    ASSERT_TRUE(Pump([&] { return list->SelectedSupportData().has_value(); }));
    // Entry 1 of the list is user 9002 at 300 coins, so the same choice must show in the
    // selection, in the cost and in the stored settings.
    EXPECT_EQ(list->SelectedSupportData()->userNo, 9002);
    EXPECT_EQ(cost.TotalNeedCoin(), 300);
    EXPECT_GE(headerRedraws, 1);
    // The stored choice is looked up by puzzle type, stage map and card, not by deck.
    const auto* stored = PuzzleSupportSettingsHolder::GetSupportData(
        UIPuzzleSetupDeckList::PuzzleType::stagemap, kStagemap, "chara_card_001_01");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->userNo, 9002);
    // The mark is on the pages of all three decks, including the one with the other card, and not
    // just on the page that was tapped.
    for (const auto& page : list->DeckPages()) {
        EXPECT_TRUE(page->supportSettings->viewSupportSelectedRoot->ActiveSelf());
    }

    // Again on the same card: from the cache, the choice still marked.
    TapSupportSlot();
    popup = OpenedPopup();
    ASSERT_NE(popup, nullptr);
    // The popup is a new one, so the mark comes from the kept choice and not from leftover state
    // of the closed popup.
    EXPECT_TRUE(popup->SupportList().at(1)->IsSelect());
    Close(popup);
    EXPECT_EQ(server.Log().EntriesFor("support/list").size(), 1u);

    // The next deck has the same card: paging drops the support, the list is still cached.
    NextDeck();
    // The 300 coins leave the total with the support, even though deck 2 shows the same card.
    EXPECT_EQ(cost.TotalNeedCoin(), 0);
    TapSupportSlot();
    popup = OpenedPopup();
    ASSERT_NE(popup, nullptr);
    Close(popup);
    EXPECT_EQ(server.Log().EntriesFor("support/list").size(), 1u);

    // Another card fetches its own list.
    NextDeck();
    TapSupportSlot();
    popup = OpenedPopup();
    ASSERT_NE(popup, nullptr);
    // Four openings made two requests, one for each card.
    EXPECT_EQ(SupportListCards(),
              (std::vector<std::string>{"chara_card_001_01", "chara_card_002_01"}));
    Close(popup);
}

TEST_F(PuzzleSetupDeckSupportServerTest, AFailedFetchLeavesTheErrorToThePipelineAndOpensNothing) {
    SetFault("support/list=status:503");
    TapSupportSlot();
    ASSERT_TRUE(Pump([] { return !framework_test::NewestDialogBody().empty(); }));
    // The extra frames give a wrongly opened popup time to appear; checked at once, its absence
    // would prove little.
    harness.StepFrames(10);
    EXPECT_EQ(engine::SceneObject::FindFirstActive<UISupportSelectPopup>(), nullptr);
    EXPECT_FALSE(list->SelectedSupportData());
    EXPECT_EQ(headerRedraws, 0) << "no support change without an answer";
}

}  // namespace
}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
