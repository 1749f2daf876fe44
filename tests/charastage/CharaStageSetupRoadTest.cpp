// The character stage's setup over the board, walked by taps against the local servers: its
// support slot is always open and the chosen support and items go with the start; the coin cap
// asks before a start, No keeps the setup and sends nothing, and the dialog's gacha button leads
// to the gacha, whose way back opens the card's board anew without the setup; one coin under
// the cap, once the coins committed to an item are counted, the start asks nothing. A refused
// start keeps the setup and its sounds, and the next press starts.
#include <gtest/gtest.h>

#include "tests/charastage/CharaStageRoad.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManagerImplement/RequestThread.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/Sounds/CueSheetNames.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupItem.h"
#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupItemList.h"
#include "Scenes/Common/PuzzleSetup/UISupportSettings.h"
#include "Scenes/Common/StagecharaFooter/UIStagecharaFooter.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardSettingViewController.h"
#include "Scenes/DeckEdit/DeckEditScene.h"
#include "Scenes/Gacha/GachaScene.h"
#include "Scenes/Gacha/UI/GachaFooter.h"
#include "Scenes/Gacha/UI/UIGachaMainView.h"
#include "Scenes/Game/ParseHtmlColor.h"
#include "Scenes/PuzzleSetup/SupportSelect/UISupportListItem.h"
#include "Scenes/PuzzleSetup/SupportSelect/UISupportSelectButton.h"
#include "Scenes/PuzzleSetup/SupportSelect/UISupportSelectPopup.h"
#include "Scenes/PuzzleSetup/UIComponents/UIPuzzleSetupDeckList.h"
#include "Scenes/StageCharaPuzzleSetup/PuzzleSetupPopup.h"
#include "Scenes/StageCharaPuzzleSetup/UIComponents/UIPuzzleSetupDeck.h"
#include "Scenes/StageCharaPuzzleSetup/UIComponents/UIPuzzleSetupDeckList.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/framework/NewestDialog.h"
#include "tests/support/expect_pixel.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::StagecharaStage {
namespace {

using StageCharaPuzzleSetup::PuzzleSetupPopup;
using PuzzleItem = Zavel::Common::Network::Http::Protocol::Data::StageInfoPuzzleItem::PuzzleItem;
using PuzzleSetup::SupportSelect::UISupportSelectPopup;

class CharaStageSetupRoadTest : public CharaStageRoad {
protected:
    CharaStageSetupRoadTest() : CharaStageRoad("chara_stage_setup_road") {
        Gacha::GachaScene::Register(harness.GetRuntime().Scenes());
    }

    // The board's challenge, once nothing is under way, to the open setup.
    PuzzleSetupPopup* Challenge() {
        StagecharaStageScene* board = Board();
        EXPECT_NE(board, nullptr);
        if (!board || !board->Footer()) {
            return nullptr;
        }
        EXPECT_TRUE(Idle());
        Tap(ScreenAt(board->Footer()->buttonChallenge->Owner()));
        return OpenSetup();
    }

    static std::int64_t MaxCoin() {
        return Zavel::Common::User::UserManager::Instance().UserData()->MaxFuboCoin();
    }

    // The start's tap, then the dialog it opens, if any.
    Zavel::Common::Dialog::ButtonReplaceDialog* TapStart(PuzzleSetupPopup& popup) {
        // A request still under way (the setup's own, or a balance's) puts up the cover, which
        // takes the tap.
        EXPECT_TRUE(Idle());
        const std::size_t starts = Sent("stagechara/startGame");
        Tap(ScreenAt(popup.gameStartButton->Owner()));
        // The question comes before the start is sent; its picture may load slowly beside a
        // build. With none, the start goes out.
        EXPECT_TRUE(engine::loopback::WaitUntil(
            [&] {
                harness.StepFrames(1);
                return framework_test::NewestSystemDialog() != nullptr ||
                       Sent("stagechara/startGame") > starts;
            },
            60))
            << "the start's tap asks or starts";
        harness.StepFrames(kReleaseFrames);
        return framework_test::NewestSystemDialog();
    }

    // The coins set on the device once no call is out: an answer carries the server's balance,
    // and one still on its way (a background report raises no cover) would set it back.
    void SetBalanceWhenNoCallOut(std::int64_t coin) {
        using Zavel::Common::Network::Http::HttpManagerImplement::RequestThread;
        EXPECT_TRUE(Settle(
            [] { return engine::SceneObject::FindFirstActive<RequestThread>() == nullptr; }));
        chrome_test::ChromeFixture::SetBalance(coin, 0);
    }

    bool UntilGameOpen() {
        return harness.StepUntil(
            [] {
                auto* scenes = SceneManager::Instance();
                return scenes->ActiveScene() == SceneBuildIndex::Game && !scenes->IsSceneLoading();
            },
            600);
    }

    // The start's body as the server logged it.
    localserver::Json::JsonObject LastStart() {
        const auto starts = server.Log().EntriesFor("stagechara/startGame");
        return !starts.empty() && starts.back().body ? *starts.back().body
                                                     : localserver::Json::JsonObject{};
    }
    static std::vector<std::string> Items(const localserver::Json::JsonObject& body) {
        std::vector<std::string> names;
        const auto* list = body.Find("puzzleItemList");
        if (const auto* array = list ? list->As<localserver::Json::JsonArray>() : nullptr) {
            for (const auto& name : *array) {
                names.push_back(name.As<std::string>() ? *name.As<std::string>() : "?");
            }
        }
        return names;
    }

    static Zavel::Scenes::Common::PuzzleSetup::UIPuzzleSetupItem* Item(PuzzleSetupPopup& popup,
                                                                       PuzzleItem itemId) {
        for (const auto& row : popup.setupItemList->ItemList()) {
            if (row->ItemData().Item.itemId == itemId) {
                return row.Get();
            }
        }
        return nullptr;
    }
};

// The character stage always offers the support: its slot opens the selection, and the chosen
// free support goes with the start, beside the bought item, for the stage's card.
TEST_F(CharaStageSetupRoadTest, TheSupportSlotIsOpenAndItsChoiceGoesWithTheStart) {
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    ASSERT_NO_FATAL_FAILURE(EnterTheBoard(false, false));
    PuzzleSetupPopup* popup = Challenge();
    ASSERT_NE(popup, nullptr);
    auto& decks = *popup->setupDeckList;
    auto& slot =
        *decks.DeckPages().at(static_cast<std::size_t>(decks.SelectDeckIndex()))->supportSettings;
    EXPECT_FALSE(slot.viewSupportDisabledRoot->ActiveSelf()) << "no lock on the support";

    Tap(ScreenAt(slot.supportButton->Owner()));
    UISupportSelectPopup* support = nullptr;
    ASSERT_TRUE(Settle([&] {
        support = engine::SceneObject::FindFirstActive<UISupportSelectPopup>();
        return support && support->popupCanvasGroup->Alpha() == 1;
    })) << "the slot opens the selection";
    EXPECT_EQ(Sent("support/list"), 1u);
    ASSERT_FALSE(support->SupportList().empty());
    const std::int64_t userNo = support->SupportList().at(0)->SupportPlayerData().userNo;
    Tap(ScreenAt(support->SupportList().at(0)->supportSelectButton->Owner()));
    ASSERT_TRUE(Settle([] { return framework_test::NewestSystemDialog() != nullptr; }));
    harness.StepFrames(kReleaseFrames);
    Tap(ScreenAt(framework_test::NewestSystemDialog()->buttonBottomRight->Owner()));
    ASSERT_TRUE(Settle([&] { return decks.SelectedSupportData().has_value(); }));
    EXPECT_EQ(decks.SelectedSupportData()->userNo, userNo);
    harness.StepFrames(kReleaseFrames);

    auto* combo = Item(*popup, PuzzleItem::puzzle_item_combo);
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(Idle());
    // An earlier setup of the card in this process may have chosen it already.
    if (!combo->ItemData().IsUse) {
        Tap(ScreenAt(combo->selectButton->Owner()));
    }
    ASSERT_EQ(popup->CostChecker().TotalNeedCoin(), 200) << "the free support costs nothing";
    const std::int32_t deckNo = decks.SelectDeckData().deckNo;
    EXPECT_EQ(TapStart(*popup), nullptr) << "under the cap: no question";
    ASSERT_TRUE(UntilGameOpen());
    ASSERT_EQ(Sent("stagechara/startGame"), 1u);
    const auto body = LastStart();
    EXPECT_EQ(localserver::TextAt(body, "charaCardId"), kCard);
    EXPECT_EQ(localserver::IntegerAt(body, "deckNo"), deckNo);
    EXPECT_EQ(localserver::IntegerAt(body, "supportUserNo"), userNo);
    EXPECT_EQ(Items(body), std::vector<std::string>{"puzzle_item_combo"});
}

// Coins left at the cap after what the setup commits ask first, with the gacha's picture. No keeps
// the setup and sends nothing; the gacha button leads to the gacha, whose back opens the board
// anew, without the setup; and one coin under the cap, once an item's coins are counted, the start
// asks nothing.
TEST_F(CharaStageSetupRoadTest, TheCoinCapAsksAndItsGachaLeadsBackToTheBoardWithoutTheSetup) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    ASSERT_NO_FATAL_FAILURE(EnterTheBoard(false, false));
    const std::string capWarning =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
            "G_puzzleSetup_check_002");
    ASSERT_FALSE(capWarning.empty());
    PuzzleSetupPopup* popup = Challenge();
    ASSERT_NE(popup, nullptr);
    // At the cap once what the setup carries over is paid.
    SetBalanceWhenNoCallOut(MaxCoin() + popup->CostChecker().TotalNeedCoin());
    auto* warning = TapStart(*popup);
    ASSERT_NE(warning, nullptr) << "exactly at the cap";
    EXPECT_EQ(warning->textBody->GetViewText(), capWarning);
    Shoot(backend, "zavel_chara_setup_coin_cap.png");
    // The gacha button shows its downloaded picture.
    Zavel::TestSupport::ExpectPixel(backend, ScreenAt(warning->buttonMainCenter->Owner()),
                                    engine::Color{200 / 255.f, 80 / 255.f, 160 / 255.f, 1});
    Tap(ScreenAt(warning->buttonBottomLeft->Owner()));
    harness.StepFrames(30);
    EXPECT_EQ(Sent("stagechara/startGame"), 0u) << "No sends nothing";
    EXPECT_TRUE(popup->IsOpen()) << "and keeps the setup";

    warning = TapStart(*popup);
    ASSERT_NE(warning, nullptr);
    const std::size_t boards = Sent("stagechara/loadStage");
    Tap(ScreenAt(warning->buttonMainCenter->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::Gacha));
    harness.StepFrames(kReleaseFrames);
    auto* gacha = engine::SceneObject::FindFirstActive<Gacha::UI::UIGachaMainView>();
    ASSERT_NE(gacha, nullptr);
    ASSERT_TRUE(Idle());
    harness.StepFrames(2);
    Tap(ScreenAt(gacha->gachaFooter->backButton->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StagecharaStage));
    harness.StepFrames(30);
    EXPECT_EQ(Sent("stagechara/loadStage"), boards + 1) << "the board asked for anew";
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(engine::SceneObject::FindFirstActive<PuzzleSetupPopup>(), nullptr)
        << "without the setup";
    EXPECT_EQ(Sent("stagechara/puzzleSetup"), 1u);
    EXPECT_EQ(Sent("stagechara/startGame"), 0u);

    popup = Challenge();
    ASSERT_NE(popup, nullptr);
    auto* combo = Item(*popup, PuzzleItem::puzzle_item_combo);
    ASSERT_NE(combo, nullptr);
    if (!combo->ItemData().IsUse) {
        Tap(ScreenAt(combo->selectButton->Owner()));
    }
    ASSERT_GE(popup->CostChecker().TotalNeedCoin(), 200);
    // One coin under the cap once the committed coins are paid.
    SetBalanceWhenNoCallOut(MaxCoin() + popup->CostChecker().TotalNeedCoin() - 1);
    EXPECT_EQ(TapStart(*popup), nullptr) << "the rest is under the cap";
    ASSERT_TRUE(UntilGameOpen());
    EXPECT_EQ(Sent("stagechara/startGame"), 1u);
    EXPECT_EQ(Items(LastStart()), std::vector<std::string>{"puzzle_item_combo"});
}

// A refused start keeps the setup open with its sounds, and the next press starts: the sounds
// go with the setup as the Game scene comes, and the deck's card is kept as the preferred one.
TEST_F(CharaStageSetupRoadTest, ARefusedStartKeepsTheSetupAndItsSoundsAndTheNextStartGoes) {
    using Zavel::Common::SavePrefs::SaveKey;
    using Zavel::Common::SavePrefs::SavePrefs;
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    ASSERT_NO_FATAL_FAILURE(EnterTheBoard(false, false));
    PuzzleSetupPopup* popup = Challenge();
    ASSERT_NE(popup, nullptr);
    const auto sheets = [] {
        using Zavel::Common::Sounds::CueSheetNames;
        using Zavel::Common::Sounds::SoundCueName;
        auto* sound = Zavel::Common::Sounds::SoundManager::Instance();
        std::vector<int> counts;
        for (const SoundCueName cue :
             {SoundCueName::zvl_se_menu_scene_set, SoundCueName::zvl_se_menu_scene_release}) {
            counts.push_back(
                sound->CueSheetCounter(CueSheetNames::SheetName(CueSheetNames::OwnSheetItem(cue))));
        }
        return counts;
    };
    const std::vector<int> open = sheets();
    ASSERT_EQ(open, (std::vector<int>{1, 1})) << "the setup holds its two sheets";
    SavePrefs::Set(SaveKey::MainDeckCharaCardId, std::string("chara_card_002_01"));

    SetFault("stagechara/startGame*1=error:SHOW_MESSAGE:S9999:refused");
    ASSERT_TRUE(Idle());
    Tap(ScreenAt(popup->gameStartButton->Owner()));
    ASSERT_TRUE(Settle([] { return framework_test::NewestDialogBody() == "refused"; }));
    harness.StepFrames(kReleaseFrames);
    Tap(ScreenAt(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
    ASSERT_TRUE(Settle([] { return framework_test::NewestSystemDialog() == nullptr; }));
    EXPECT_EQ(engine::SceneObject::FindFirstActive<PuzzleSetupPopup>(), popup);
    EXPECT_EQ(sheets(), open) << "a refused start keeps the sounds";
    EXPECT_EQ(SavePrefs::Get<std::string>(SaveKey::MainDeckCharaCardId), "chara_card_002_01");

    EXPECT_EQ(TapStart(*popup), nullptr);
    ASSERT_TRUE(UntilGameOpen());
    EXPECT_EQ(Sent("stagechara/startGame"), 2u);
    EXPECT_EQ(sheets(), (std::vector<int>{0, 0}));
    EXPECT_EQ(SavePrefs::Get<std::string>(SaveKey::MainDeckCharaCardId), kCard);
}

// The setup's deck page is the character stage's own: the deck's card, its block and its colour
// as the server sent them, the score without grouping, no mark on the stage's own card, and it
// draws so. Its card and its props each open deck edit on their own view.
TEST_F(CharaStageSetupRoadTest, TheDeckPageDrawsTheCardAndOpensDeckEditOnTheTappedView) {
    using StageCharaPuzzleSetup::UIComponents::UIPuzzleSetupDeck;
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    DeckEdit::DeckEditScene::Register(harness.GetRuntime().Scenes());
    ASSERT_NO_FATAL_FAILURE(ArriveHome());

    struct Row {
        const char* name;
        std::function<engine::SceneObject&(UIPuzzleSetupDeck&)> target;
        // Once deck edit is open: it shows the view the tap asked for.
        std::function<bool()> viewOpen;
    };
    const std::vector<Row> rows{
        {"card",
         [](UIPuzzleSetupDeck& page) -> engine::SceneObject& {
             return page.transitionDeckSceneCharaCardViewButton->Owner();
         },
         [] {
             return engine::SceneObject::FindFirstActive<
                        DeckEdit::CharaCardSettingViewController>() != nullptr;
         }},
        {"props",
         [](UIPuzzleSetupDeck& page) -> engine::SceneObject& {
             return page.transitionDeckScenePropViewButton->Owner();
         },
         // This player's props are still locked: deck edit, asked for its prop view, has
         // nothing to show and goes back at once, by the setup's way back to the card's board.
         [this] {
             return SceneManager::Instance()->ActiveScene() == SceneBuildIndex::StagecharaStage &&
                    !SceneManager::Instance()->IsSceneLoading() && Board() != nullptr &&
                    engine::SceneObject::FindFirstActive<PuzzleSetupPopup>() == nullptr;
         }},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(EnterTheBoard(false, false));
        PuzzleSetupPopup* popup = Challenge();
        ASSERT_NE(popup, nullptr);
        auto& decks = *popup->setupDeckList;
        auto* page = decks.DeckPages()
                         .at(static_cast<std::size_t>(decks.SelectDeckIndex()))
                         ->Owner()
                         .GetComponent<UIPuzzleSetupDeck>();
        ASSERT_NE(page, nullptr) << "the carousel's pages are the character stage's own";
        const auto& chara = *decks.SelectDeckData().characterData;
        ASSERT_EQ(chara.charaCardId, kCard);
        ASSERT_TRUE(page->charaCardImage->Enabled()) << "the opening waits for the card's pictures";
        EXPECT_EQ(page->charaCardImage->GetSprite()->name, std::string("cha_cardM_") + kCard);
        EXPECT_EQ(page->scoreText->GetText(), std::to_string(chara.score));
        EXPECT_FALSE(page->disabledCharaCardIcon->ActiveSelf());
        EXPECT_EQ(page->areaBonusImage->Owner().ActiveSelf(), chara.isBonusChara);
        const auto colour =
            Zavel::Scenes::Game::GameSceneUIParam::ParseHtmlColor(chara.bgColorCode);
        ASSERT_TRUE(colour) << chara.bgColorCode;
        EXPECT_EQ(page->bgColorImage->GetColor(), *colour);

        if (i == 0) {
            Shoot(backend, "zavel_chara_setup_deck.png");
            // The page's free upper right corner takes the deck's colour, over the popup's own.
            const auto corners = engine::RectTransform::Of(page->Owner()).WorldCorners();
            const auto* canvas = page->Owner().GetComponentInParent<engine::Canvas>();
            const engine::Vec2 corner =
                canvas->WorldToScreen(corners[2] + (corners[0] - corners[2]) * 0.03f);
            Zavel::TestSupport::ExpectPixel(backend, corner, *colour, 0.05f);
            // The card's picture is drawn, not the slot's placeholder.
            const engine::Color card =
                backend.PixelAt(static_cast<int>(ScreenAt(page->charaCardImage->Owner()).x),
                                static_cast<int>(ScreenAt(page->charaCardImage->Owner()).y));
            EXPECT_FALSE(std::abs(card.r - 0.9f) < 0.02f && std::abs(card.g - 0.88f) < 0.02f &&
                         std::abs(card.b - 0.84f) < 0.02f)
                << "the placeholder shows where the card's picture belongs";
        }

        ASSERT_TRUE(Idle());
        const std::size_t loads = Sent("deckEdit/loadScene");
        Tap(ScreenAt(row.target(*page)));
        EXPECT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::DeckEdit));
        EXPECT_EQ(Sent("deckEdit/loadScene"), loads + 1);
        EXPECT_TRUE(Settle(row.viewOpen)) << "deck edit opens on the tapped view";
    }
}

}  // namespace
}  // namespace Zavel::Scenes::StagecharaStage
