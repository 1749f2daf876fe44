// The character stage in the app against the local game and content servers, walked by taps:
// the area map's character-stage icon opens the select scene with its characters and cards; a
// character's tap shows its cards; the enterable card opens its board with its masses, lines,
// meters and footer; an open mass glides to the middle and shows its mission, whose easy mode
// the server sells; a drag closes the popup; back leads to the select scene and home. After a
// play that met mass 1 the board settles what the server left waiting and says so once; a
// reload then shows the same board with nothing waiting. The challenge opens the card's setup,
// whose start of a deck led by the card enters the play; a retire to the setup reopens it. The
// play's finish opens the result, whose steps run behind a blocker to Next and OK; OK asks for
// the board again (once more after a refusal) and the board settles what the play met.
#include <gtest/gtest.h>

// The Game headers name Common:: from within Zavel::Scenes: before Zavel::Scenes::Common exists.
#include "Scenes/Game/GameManager.h"
#include "Scenes/Game/State/GameManagerStateFinishRequestStagechara.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "Common/Json/JsonValue.h"
#include "Common/Loading/LoadingManager.h"
#include "Common/Network/Http/Protocol/DeckEditDeckChangeCharaCardRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditDeckChangeCharaCardResponseData.h"
#include "Common/Network/Http/Protocol/ExchangeLimitedGoodsExchangeRequest.h"
#include "Common/Network/Http/Protocol/ExchangeLimitedGoodsExchangeResponse.h"
#include "Common/Network/Http/Protocol/ExchangeStoreRequest.h"
#include "Common/Network/Http/Protocol/ExchangeStoreResponse.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRespone.h"
#include "Common/Network/Http/Protocol/StagecharaLoadStageRequest.h"
#include "Common/Network/Http/Protocol/StagecharaLoadStageResponse.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleFinishGameRequest.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleFinishGameResponse.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleStartGameRespone.h"
#include "Common/Transition/TransitionPattern.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/User/UserManager.h"
#include "Scenes/AreaMap/AreaMapScene.h"
#include "Scenes/AreaMap/Implement/Hierarchy/PlayIcon/AreaMapPlayIcon.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/CurrencyConsumeDialog.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Dialog/UsePointUpResultDialog.h"
#include "Scenes/Common/Icon/UIBeforeAfterText.h"
#include "Scenes/Common/Icon/UIItemQtyBeforeAfter.h"
#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupDeckPage.h"
#include "Scenes/Common/StagecharaFooter/UIStagecharaFooter.h"
#include "Scenes/PlayResultDetails/UIPlayResultDetailsPopup.h"
#include "Scenes/PlayerLvUp/UIPlayerLvUpPopup.h"
#include "Scenes/PuzzleSetup/UIComponents/UIPuzzleSetupDeckList.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StageCharaPuzzleResult/PuzzleResultStateController.h"
#include "Scenes/StageCharaPuzzleResult/PuzzleResultViewController.h"
#include "Scenes/StageCharaPuzzleResult/StageCharaPuzzleResultScene.h"
#include "Scenes/StageCharaPuzzleSetup/PuzzleSetupPopup.h"
#include "Scenes/StageCharaPuzzleSetup/UIComponents/UIPuzzleSetupDeck.h"
#include "Scenes/StageCharaPuzzleSetup/UIComponents/UIPuzzleSetupDeckList.h"
#include "Scenes/StageCharaPuzzleSetup/UIComponents/UPuzzleSetupStageInfo.h"
#include "Scenes/StagecharaSelectStage/StagecharaSelectStageScene.h"
#include "Scenes/StagecharaSelectStage/UIStagecharaCharaButton.h"
#include "Scenes/StagecharaSelectStage/UIStagecharaCharaCardButton.h"
#include "Scenes/StagecharaSelectStage/UIStagecharaSelectStageMain.h"
#include "Scenes/StagecharaStage/StagecharaLooks.h"
#include "Scenes/StagecharaStage/StagecharaStageScene.h"
#include "Scenes/StagecharaStage/StagecharaStageSceneDataPack.h"
#include "Scenes/StagecharaStage/UIComponent/UIMass/UIStagecharaBaseMass.h"
#include "Scenes/StagecharaStage/UIComponent/UIStagecharaLine.h"
#include "Scenes/StagecharaStage/UIComponent/UIStagecharaMassPopup.h"
#include "Scenes/StagecharaStage/UIComponent/UIStagecharaScroll.h"
#include "Scenes/StagecharaStage/UIComponent/UIStagecharaStageMain.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/charastage/CharaStageRoad.h"
#include "tests/framework/NewestDialog.h"
#include "tests/network/ContentAppFixture.h"
#include "tests/support/expect_pixel.h"
#include "tests/support/wait_until.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::StagecharaStage {
namespace {

namespace fs = std::filesystem;
namespace Looks = StagecharaLooks;
namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Common::StagecharaFooter::UIStagecharaFooter;
using StagecharaSelectStage::StagecharaSelectStageScene;
using UIComponent::UIStagecharaStageMain;
using Zavel::Common::Network::Http::Protocol::Data::MassStateType;
using Zavel::TestSupport::ExpectPixel;

class CharaStageRoadTest : public CharaStageRoad {
protected:
    CharaStageRoadTest() : CharaStageRoad("chara_stage_road") {}
};

TEST_F(CharaStageRoadTest, FromHomeToTheBoardAndItsMissionAndBack) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    StagecharaSelectStageScene* select = EnterTheSelectFromHome();
    ASSERT_NE(select, nullptr);
    ASSERT_NE(select->Main(), nullptr);
    EXPECT_EQ(Sent("stagechara/loadSelectStage"), 1u);

    // Three characters, the first selected; its one card enterable with its progress.
    auto& main = *select->Main();
    const auto charas = main.CharaButtons();
    ASSERT_EQ(charas.size(), 3u);
    EXPECT_TRUE(charas[0]->IsActiveFrame());
    EXPECT_FALSE(charas[1]->IsActiveFrame());
    EXPECT_EQ(main.SelectCharaName(), "アカネ");
    auto cards = main.CardButtons();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->CharaCardId(), kCard);
    EXPECT_EQ(cards[0]->ClearValueText(), "0/5");
    EXPECT_FALSE(cards[0]->IsLockIconShown());
    ASSERT_NE(select->Footer(), nullptr);
    EXPECT_EQ(select->Footer()->ShownStaminaIcons(), 5);
    EXPECT_EQ(select->Footer()->RemainTimeText(), "00:00") << "a full stamina has no clock";
    EXPECT_FALSE(select->Footer()->buttonChallenge->Owner().ActiveSelf());
    Shoot(backend, "zavel_chara_select.png");
    const engine::Vec2 card = ScreenAt(cards[0]->Owner());
    // The frame beside the card's picture, in its enterable (untoned) colour.
    ExpectPixel(backend, {card.x - 80, card.y + 10}, Looks::CardFrame);

    // The second character: its card is not the player's and comes from the gacha.
    Tap(ScreenCentreOf(charas[1]->Owner()));
    EXPECT_EQ(main.SelectCharaId(), "chara_002");
    EXPECT_TRUE(charas[1]->IsActiveFrame());
    EXPECT_FALSE(charas[0]->IsActiveFrame());
    EXPECT_EQ(main.SelectCharaName(), "アオイ");
    cards = main.CardButtons();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->OpenConditionText(), "ガチャから入手できます");
    EXPECT_TRUE(cards[0]->IsGachaButtonShown());
    EXPECT_FALSE(cards[0]->IsLockIconShown());
    EXPECT_EQ(cards[0]->ClearValueText(), "");
    EXPECT_EQ(select->Footer()->ShownStaminaIcons(), 5) << "the footer keeps its card";
    Shoot(backend, "zavel_chara_select_gacha.png");
    ExpectPixel(backend, {ScreenAt(cards[0]->Owner()).x - 80, ScreenAt(cards[0]->Owner()).y + 10},
                Looks::CardFrame * StagecharaSelectStage::UIStagecharaCharaCardButton::kLockedTone);
    Tap(ScreenAt(cards[0]->Owner()));
    EXPECT_EQ(Sent("stagechara/loadStage"), 0u) << "a locked card does not open";

    // Back to the first character, whose card opens its board.
    Tap(ScreenCentreOf(charas[0]->Owner()));
    Tap(ScreenAt(main.CardButtons()[0]->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StagecharaStage));
    harness.StepFrames(2);
    StagecharaStageScene* board = Board();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->Main(), nullptr);
    EXPECT_EQ(Sent("stagechara/loadStage"), 1u);
    UIStagecharaStageMain& view = *board->Main();

    // Mass 1 open, the others closed; the active lines drawn inactive, the inactive one not.
    EXPECT_TRUE(Mass(*board, "mass_001").IsTappable());
    EXPECT_FALSE(Mass(*board, "mass_001").IsMeterShown()) << "a one-play mass has no meter";
    EXPECT_FALSE(Mass(*board, "mass_002").IsTappable());
    EXPECT_TRUE(Mass(*board, "mass_002").IsMeterShown());
    EXPECT_FLOAT_EQ(Mass(*board, "mass_002").MeterFill(), 0.0f);
    EXPECT_EQ(Mass(*board, "mass_002").RewardNumberText(), "5");
    EXPECT_TRUE(Mass(*board, "mass_003").IsPartShown("ItemIconContainer/ItemIconInactive"))
        << "a reward of 0 shows no number";
    EXPECT_FALSE(Mass(*board, "mass_005").IsPartShown("ItemIconContainer")) << "no reward";
    for (const char* line : {"line_001", "line_002", "line_003", "line_005"}) {
        ASSERT_NE(view.LineView(line), nullptr) << line;
        EXPECT_FALSE(view.LineView(line)->IsActiveLook()) << line;
    }
    EXPECT_EQ(view.LineView("line_004"), nullptr) << "an inactive line draws nothing";
    ASSERT_NE(board->Footer(), nullptr);
    EXPECT_TRUE(board->Footer()->buttonChallenge->Owner().ActiveSelf());
    Shoot(backend, "zavel_chara_board.png");
    const auto onScreen = [&](const char* id) {
        auto* mass = board->Main()->MassView(id);
        return ScreenAt(*mass->Owner().Find("Active"));
    };
    ExpectPixel(backend, onScreen("mass_001") + engine::Vec2{-45, 20}, Looks::MassActive);
    ExpectPixel(backend, onScreen("mass_002") + engine::Vec2{-45, 20}, Looks::MassInactive);
    ExpectPixel(backend, ScreenAt(*view.LineView("line_001")->Owner().Parent()), Looks::LineOff);

    // Mass 1's tap glides it to the middle in 1.35 s, then its popup stands 185 above it.
    Tap(onScreen("mass_001"));
    harness.StepFrames(75);
    ASSERT_TRUE(Settle([&] { return view.Popup() != nullptr; }));
    const engine::Vec2 scrolled = view.Scroll()->getPosition();
    EXPECT_NEAR(scrolled.x, 0, 0.5f);
    EXPECT_NEAR(scrolled.y, 220, 0.5f);
    UIComponent::UIStagecharaMassPopup* popup = view.Popup();
    EXPECT_NEAR(popup->Owner().GetTransform().LocalPosition().y, -220 + 185, 0.01f);
    EXPECT_EQ(popup->Text("TextMassNo"), "1");
    EXPECT_EQ(popup->Text("TextDescription"), "1回のプレイでスコア10000を出そう");
    EXPECT_TRUE(popup->IsEasyButtonShown());
    Shoot(backend, "zavel_chara_board_popup.png");
    ExpectPixel(backend,
                ScreenAt(popup->Owner().Find("ButtonEasy")->GetComponent<engine::Image>()->Owner()),
                Looks::EasyButton, 0.08f);

    // Easy mode asks first at the price of the server's answer, with the gems before and
    // after: cancel sends nothing and keeps the popup.
    const auto gems = [] {
        return Zavel::Common::User::UserManager::Instance().UserData()->GetTotalFuboGem();
    };
    const std::int64_t held = gems();
    using Common::Dialog::CurrencyConsumeDialog;
    const auto confirmation = [&] {
        Tap(ScreenAt(*popup->Owner().Find("ButtonEasy")));
        CurrencyConsumeDialog* confirm = nullptr;
        Settle([&] {
            confirm = engine::SceneObject::FindFirstActive<CurrencyConsumeDialog>();
            return confirm != nullptr;
        });
        harness.StepFrames(kReleaseFrames);
        return confirm;
    };
    CurrencyConsumeDialog* confirm = confirmation();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->contentText->GetViewText(),
              "ジェム10個を使って\nイージーモードにしますか？");
    std::vector<std::string> rows;
    for (auto* row :
         confirm->Owner().GetComponentsInChildren<Common::Icon::UIItemQtyBeforeAfter>()) {
        rows.push_back(row->beforeAfterText->beforeText->GetViewText());
        rows.push_back(row->beforeAfterText->afterText->GetViewText());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{std::to_string(held), std::to_string(held - 10)}));
    Shoot(backend, "zavel_chara_easy_confirm.png");
    ExpectPixel(backend, ScreenAt(confirm->decisionButton->Owner()) + engine::Vec2{-60, 0},
                Common::Dialog::TemplateParts::OkColor);
    Tap(ScreenAt(confirm->cancelButton->Owner()));
    ASSERT_TRUE(Settle(
        [] { return engine::SceneObject::FindFirstActive<CurrencyConsumeDialog>() == nullptr; }));
    EXPECT_EQ(Sent("stagechara/massEasy"), 0u);
    ASSERT_EQ(view.Popup(), popup) << "the popup stays";

    // The decision buys it from the server at its price: the mark shows, the popup closes, the
    // mass stays tappable and its popup offers no easy mode any more.
    confirm = confirmation();
    ASSERT_NE(confirm, nullptr);
    Tap(ScreenAt(confirm->decisionButton->Owner()));
    ASSERT_TRUE(Settle([&] { return view.Popup() == nullptr; }));
    EXPECT_EQ(Sent("stagechara/massEasy"), 1u);
    EXPECT_EQ(gems(), held - 10);
    EXPECT_TRUE(Mass(*board, "mass_001").IsPartShown("EasyIcon"));
    EXPECT_TRUE(Mass(*board, "mass_001").IsTappable());
    Tap(onScreen("mass_001"));
    ASSERT_TRUE(Settle([&] { return view.Popup() != nullptr; }));
    EXPECT_FALSE(view.Popup()->IsEasyButtonShown());
    EXPECT_EQ(view.Popup()->Text("TextDescription"), "1回のプレイでスコア5000を出そう");

    // A sideways drag of the board, away from the masses and the popup, closes the popup.
    const float before = view.Scroll()->getPosition().x;
    harness.TouchDown(0, {570, 760});
    harness.StepFrames(2);
    for (int step = 1; step <= 6; ++step) {
        harness.TouchMove(0, {570 - 20.0f * static_cast<float>(step), 760});
        harness.StepFrames(1);
    }
    harness.TouchUp(0, {450, 760});
    harness.StepFrames(kReleaseFrames);
    EXPECT_NE(view.Scroll()->getPosition().x, before);
    EXPECT_EQ(view.Popup(), nullptr);

    // Back leads to the select scene, and from there home.
    Tap(ScreenAt(board->Footer()->buttonBack->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageCharaSelectStage));
    EXPECT_EQ(Sent("stagechara/loadSelectStage"), 2u);
    harness.StepFrames(2);
    select = engine::SceneObject::FindFirstActive<StagecharaSelectStageScene>();
    ASSERT_NE(select, nullptr);
    Tap(ScreenAt(select->Footer()->buttonBack->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::AreaMap));
}

TEST_F(CharaStageRoadTest, AfterThePlayTheBoardSettlesWhatWaitsAndSaysSoOnce) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    ASSERT_NO_FATAL_FAILURE(PlayMeetingMassOne());
    ASSERT_NO_FATAL_FAILURE(EnterTheBoardAfterThePlay());
    StagecharaStageScene* board = Board();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->Main(), nullptr);

    // Mass 1 cleared, its two neighbours open, their lines active; one report of all three.
    EXPECT_EQ(StateOf(*board, "mass_001"), MassStateType::clear);
    EXPECT_EQ(StateOf(*board, "mass_002"), MassStateType::open);
    EXPECT_EQ(StateOf(*board, "mass_003"), MassStateType::open);
    EXPECT_EQ(StateOf(*board, "mass_004"), MassStateType::close);
    EXPECT_TRUE(board->Main()->LineView("line_001")->IsActiveLook());
    EXPECT_TRUE(board->Main()->LineView("line_002")->IsActiveLook());
    EXPECT_FALSE(board->Main()->LineView("line_003")->IsActiveLook());
    EXPECT_FALSE(Mass(*board, "mass_001").IsTappable());
    EXPECT_FALSE(Mass(*board, "mass_001").IsPartShown("ItemIconContainer")) << "no reward left";
    EXPECT_TRUE(Mass(*board, "mass_002").IsTappable());
    ASSERT_TRUE(Settle([&] { return Sent("stagechara/finishMassAnimation") == 1; }));
    const auto& finish = server.Log().EntriesFor("stagechara/finishMassAnimation");
    ASSERT_EQ(finish.size(), 1u);
    std::vector<std::string> sent;
    const auto* list = finish[0].body ? finish[0].body->Find("massIdList") : nullptr;
    if (const auto* ids = list ? list->As<Zavel::Common::Json::JsonArray>() : nullptr) {
        for (const auto& id : *ids) {
            sent.push_back(id.As<std::string>() ? *id.As<std::string>() : "?");
        }
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"mass_001", "mass_002", "mass_003"}));
    Shoot(backend, "zavel_chara_board_after.png");
    const auto face = [&](const char* id, const char* part) {
        return ScreenAt(*board->Main()->MassView(id)->Owner().Find(part)) + engine::Vec2{-45, 20};
    };
    ExpectPixel(backend, face("mass_001", "Clear"), Looks::MassClear);
    ExpectPixel(backend, face("mass_002", "Active"), Looks::MassActive);
    ExpectPixel(backend, face("mass_004", "Inactive"), Looks::MassInactive);
    const auto lineMiddle = [&](const char* id) {
        return ScreenAt(*board->Main()->LineView(id)->Owner().Parent());
    };
    ExpectPixel(backend, lineMiddle("line_001"), Looks::LineOn);
    ExpectPixel(backend, lineMiddle("line_003"), Looks::LineOff);
    EXPECT_EQ(board->Footer()->ShownStaminaIcons(), 4) << "the play took one stamina";
    const std::string clock = board->Footer()->RemainTimeText();
    // The recovery began at the start, the play's minute ago.
    EXPECT_TRUE(clock == "29:00" || clock.starts_with("28:5")) << clock;

    // The footer's reload: the same board from the server, nothing waits and nothing is sent.
    Tap(ScreenAt(board->Footer()->buttonBack->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageCharaSelectStage));
    harness.StepFrames(2);
    auto* select = engine::SceneObject::FindFirstActive<StagecharaSelectStageScene>();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->Main()->CardButtons()[0]->ClearValueText(), "1/5");
    Tap(ScreenAt(select->Main()->CardButtons()[0]->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StagecharaStage));
    harness.StepFrames(2);
    board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(StateOf(*board, "mass_001"), MassStateType::clear);
    EXPECT_EQ(StateOf(*board, "mass_002"), MassStateType::open);
    EXPECT_EQ(StateOf(*board, "mass_003"), MassStateType::open);
    EXPECT_TRUE(board->Main()->LineView("line_001")->IsActiveLook());
    EXPECT_EQ(Sent("stagechara/finishMassAnimation"), 1u);
}

// The challenge asks once for the card's setup and opens it for the stage's card; its start
// sends that card with the shown deck and no support, and enters the play.
TEST_F(CharaStageRoadTest, TheChallengeOpensTheCardsSetupWhoseStartEntersThePlay) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    ASSERT_NO_FATAL_FAILURE(EnterTheBoard(false, false));
    StagecharaStageScene* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Sent("stagechara/puzzleSetup"), 0u);

    Tap(ScreenAt(board->Footer()->buttonChallenge->Owner()));
    StageCharaPuzzleSetup::PuzzleSetupPopup* popup = OpenSetup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Sent("stagechara/puzzleSetup"), 1u);
    // The card's own setup: its block, and no stage of the map or its rewards.
    EXPECT_EQ(popup->Owner().Find("Window/StageInfo"), nullptr);
    EXPECT_EQ(popup->Owner().Find("Window/StageRewardButton"), nullptr);
    auto& stageInfo = *popup->setupStageInfo;
    EXPECT_TRUE(stageInfo.Owner().ActiveInHierarchy());
    EXPECT_EQ(stageInfo.stagemapNameText->GetViewText(), "キャラクターステージ");
    EXPECT_EQ(stageInfo.purposeText->GetViewText(), "目標：できるだけ高いスコアを出そう");
    EXPECT_TRUE(stageInfo.charaStageImage->Enabled()) << "the card's picture, loaded";
    const auto& deck = popup->setupDeckList->SelectDeckData();
    ASSERT_TRUE(deck.characterData.has_value());
    EXPECT_EQ(deck.characterData->charaCardId, kCard) << "the card's own deck shows first";
    // Once its opening has played, the window shows over the board with its two buttons.
    harness.StepFrames(60);
    Shoot(backend, "zavel_chara_setup.png");
    ExpectPixel(backend, ScreenAt(popup->gameStartButton->Owner()) + engine::Vec2{-60, 0},
                Zavel::Scenes::Common::Dialog::TemplateParts::OkColor);
    ExpectPixel(backend, ScreenAt(popup->backButton->Owner()) + engine::Vec2{-60, 0},
                Zavel::Scenes::Common::Dialog::TemplateParts::CancelColor);
    // A second tap under the open setup asks for nothing more.
    Tap(ScreenAt(board->Footer()->buttonChallenge->Owner()));
    harness.StepFrames(2);
    EXPECT_EQ(Sent("stagechara/puzzleSetup"), 1u);

    const std::int32_t deckNo = deck.deckNo;
    Tap(ScreenAt(popup->gameStartButton->Owner()));
    // The Game scene may be open by the end of the tap's frames.
    ASSERT_TRUE(harness.StepUntil(
        [] {
            auto* scenes = SceneManager::Instance();
            return scenes->ActiveScene() == SceneBuildIndex::Game && !scenes->IsSceneLoading();
        },
        600));
    const auto& starts = server.Log().EntriesFor("stagechara/startGame");
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_TRUE(starts[0].body.has_value());
    EXPECT_EQ(localserver::TextAt(*starts[0].body, "charaCardId"), kCard);
    EXPECT_EQ(localserver::IntegerAt(*starts[0].body, "deckNo"), deckNo);
    EXPECT_EQ(localserver::IntegerAt(*starts[0].body, "supportUserNo"), 0);
}

// Every deck shows, but only one led by the stage's card starts. A setup opening on a deck of
// another card greys its start from the first frame shown (the carousel's first placement
// reports no page change), says so, and starts nothing; paging to the card's deck lights the
// button and takes the notice away, paging back brings the notice in again.
TEST_F(CharaStageRoadTest, ADeckOfAnotherCardGreysTheStartAndItsNoticeComesAndGoesWithThePage) {
    namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    // A second card, from the limited store's first good (friend medals the player starts
    // with), leads deck 2, which was last played, so that the setup opens on it.
    const auto stores = Call<Protocol::ExchangeStoreRequest, Protocol::ExchangeStoreResponse>({});
    ASSERT_TRUE(stores && stores->stores && stores->stores->limitedStore &&
                stores->stores->limitedStore->goodsList &&
                !stores->stores->limitedStore->goodsList->empty());
    const Protocol::Data::ExchangeLimitedGoodsData good =
        stores->stores->limitedStore->goodsList->front();
    ASSERT_EQ(good.goodsDetail.goods.itemId, "chara_card_004_01");
    ASSERT_TRUE((Call<Protocol::ExchangeLimitedGoodsExchangeRequest,
                      Protocol::ExchangeLimitedGoodsExchangeResponse>(
        {Protocol::Data::ExchangeStoreType::limited_store, good})));
    ASSERT_TRUE(
        (Call<Protocol::DeckEditDeckChangeCharaCardRequestData,
              Protocol::DeckEditDeckChangeCharaCardResponseData>({2, "chara_card_004_01"})));
    ASSERT_TRUE((Call<Protocol::PuzzleStartGameRequest, Protocol::PuzzleStartGameRespone>(
        Protocol::PuzzleStartGameRequest("stagemap_001", "stage_001_01", 2, std::nullopt, 0))));
    ASSERT_NO_FATAL_FAILURE(EnterTheBoard(false, false));
    StagecharaStageScene* board = Board();
    ASSERT_NE(board, nullptr);
    Tap(ScreenAt(board->Footer()->buttonChallenge->Owner()));
    StageCharaPuzzleSetup::PuzzleSetupPopup* popup = OpenSetup();
    ASSERT_NE(popup, nullptr);
    auto& decks = *popup->setupDeckList;
    ASSERT_EQ(decks.SelectDeckData().deckNo, 2);
    ASSERT_EQ(decks.DeckPages().size(), 2u) << "every deck shows, whatever its card";

    const auto startLooksGrey = [&] {
        const engine::Color c =
            backend.PixelAt(static_cast<int>(ScreenAt(popup->gameStartButton->Owner()).x - 60),
                            static_cast<int>(ScreenAt(popup->gameStartButton->Owner()).y));
        return std::abs(c.r - c.g) < 0.06f && std::abs(c.g - c.b) < 0.06f;
    };
    const auto messageShown = [&] { return decks.disabledCharaCardMessage->ActiveInHierarchy(); };
    const auto pageMarked = [&](std::size_t page) {
        return decks.DeckPages()[page]
            ->Owner()
            .GetComponent<StageCharaPuzzleSetup::UIComponents::UIPuzzleSetupDeck>()
            ->disabledCharaCardIcon->ActiveSelf();
    };
    Shoot(backend, "zavel_chara_setup_other_card.png");
    EXPECT_FALSE(popup->gameStartButton->IsInteractable());
    EXPECT_TRUE(startLooksGrey()) << "greyed from the opening";
    EXPECT_TRUE(messageShown());
    EXPECT_TRUE(pageMarked(1));
    EXPECT_FALSE(pageMarked(0));
    Tap(ScreenAt(popup->gameStartButton->Owner()));
    harness.StepFrames(10);
    EXPECT_EQ(Sent("stagechara/startGame"), 0u) << "a deck of another card starts nothing";

    // Back to deck 1, the card's own: the notice goes and the button lights.
    Tap(ScreenAt(decks.prevDeckButton->Owner()));
    ASSERT_TRUE(Settle([&] { return decks.SelectDeckData().deckNo == 1 && !messageShown(); }));
    EXPECT_TRUE(popup->gameStartButton->IsInteractable());
    Shoot(backend, "zavel_chara_setup_own_card.png");
    ExpectPixel(backend, ScreenAt(popup->gameStartButton->Owner()) + engine::Vec2{-60, 0},
                Parts::OkColor);

    // And to deck 2 again: the notice comes in on the page change.
    Tap(ScreenAt(decks.nextDeckButton->Owner()));
    ASSERT_TRUE(Settle([&] { return decks.SelectDeckData().deckNo == 2 && messageShown(); }));
    EXPECT_FALSE(popup->gameStartButton->IsInteractable());
    Shoot(backend, "zavel_chara_setup_other_card_again.png");
    EXPECT_TRUE(startLooksGrey());
}

// A retire to the setup comes back to the board with the setup open, asked for once; after a
// finish only the board's settling runs.
TEST_F(CharaStageRoadTest, ARetireToTheSetupReopensItOnTheBoardOnce) {
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    ASSERT_NO_FATAL_FAILURE(EnterTheBoard(false, true));
    ASSERT_NE(OpenSetup(), nullptr);
    harness.StepFrames(10);
    EXPECT_EQ(Sent("stagechara/puzzleSetup"), 1u);

    ASSERT_NO_FATAL_FAILURE(EnterTheBoard(true, true));
    harness.StepFrames(30);
    EXPECT_EQ(Sent("stagechara/puzzleSetup"), 1u) << "the after-play step alone";
}

// The result's steps run in their order behind the blocker, with neither reward step for an
// answer without such rewards; Next starts the member list and hides; OK asks for the board,
// and after a refusal the OK still shown asks again; the board then settles mass 1.
TEST_F(CharaStageRoadTest, TheResultRunsItsStepsAndItsOkLeadsBackToTheSettledBoard) {
    using StateType = StageCharaPuzzleResult::PuzzleResultStateController::StateType;
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    ASSERT_NO_FATAL_FAILURE(StartThePlay());
    auto* scene = FinishThePlayIntoTheResult();
    ASSERT_NE(scene, nullptr);
    auto& states = *scene->StateController();
    auto& view = *scene->ViewController();
    ASSERT_NE(view.PuzzleResult(), nullptr) << "the view arrived with the scene";
    auto& result = *view.PuzzleResult();

    // Every state seen, once per change, must come later in the order than the one before.
    std::vector<StateType> trace;
    const auto record = [&] {
        if (trace.empty() || trace.back() != states.CurrentStateType()) {
            trace.push_back(states.CurrentStateType());
        }
    };
    const auto stepUntil = [&](StateType type) {
        return harness.StepUntil(
            [&] {
                record();
                return states.CurrentStateType() >= type;
            },
            60 * 20);
    };

    // A tap on the shown details button while a step plays does nothing.
    ASSERT_TRUE(stepUntil(StateType::PlayFadeFooterAnimation));
    if (states.CurrentStateType() == StateType::PlayFadeFooterAnimation) {
        EXPECT_TRUE(view.IsBlocking());
        harness.Tap(0, ScreenAt(result.playResultButton->Owner()));
        harness.StepFrames(2);
        EXPECT_EQ(
            engine::SceneObject::FindFirstActive<PlayResultDetails::UIPlayResultDetailsPopup>(),
            nullptr);
    }
    ASSERT_TRUE(stepUntil(StateType::ViewNextButton));
    EXPECT_EQ(states.CurrentStateType(), StateType::ViewNextButton) << "no level-up step";
    EXPECT_FALSE(view.IsBlocking());
    EXPECT_EQ(result.uiScore->DispScore(), 12000) << "counted up to score and bonus";
    EXPECT_TRUE(result.footer->nextButton->Owner().ActiveInHierarchy());
    EXPECT_FALSE(result.footer->okButton->Owner().ActiveInHierarchy());
    EXPECT_FALSE(result.footer->retryButton->Owner().ActiveInHierarchy());
    EXPECT_EQ(Sent("stagechara/loadStage"), 0u);
    Shoot(backend, "zavel_chara_result_next.png");
    // The card's medium picture in its panel, and the Next plate.
    ExpectPixel(backend, ScreenAt(result.uiCharaPanel->stagemapImage->Owner()),
                engine::Color{0xF2 / 255.f, 0x8C / 255.f, 0x28 / 255.f, 1}, 0.03f);
    ExpectPixel(backend, ScreenAt(result.footer->nextButton->Owner()) + engine::Vec2{-90, 0},
                Zavel::Scenes::Common::Dialog::TemplateParts::OkColor);

    // Next moves on within its tap and is gone; the member list and growth play to OK.
    EXPECT_FALSE(result.puzzleMemberResult->Owner().ActiveInHierarchy());
    Tap(ScreenAt(result.footer->nextButton->Owner()));
    record();
    EXPECT_GE(states.CurrentStateType(), StateType::PlayPuzzleMemberListAnimation);
    if (states.CurrentStateType() == StateType::PlayPuzzleMemberListAnimation) {
        EXPECT_TRUE(result.AnimationPlayer()->IsPlay()) << "the list shows with its clip";
        EXPECT_TRUE(result.puzzleMemberResult->Owner().ActiveInHierarchy());
    }
    EXPECT_FALSE(result.footer->nextButton->Owner().ActiveInHierarchy());
    ASSERT_TRUE(stepUntil(StateType::ViewNextSceneButton));
    EXPECT_EQ(states.CurrentStateType(), StateType::ViewNextSceneButton) << "no use-point step";
    EXPECT_TRUE(result.puzzleMemberResult->Owner().ActiveInHierarchy());
    EXPECT_TRUE(std::is_sorted(trace.begin(), trace.end())) << "the steps in their order";
    for (StateType skipped :
         {StateType::PlayPlayerLvUpAnimation, StateType::PlayUsePointLvUpAnimation}) {
        EXPECT_EQ(std::count(trace.begin(), trace.end(), skipped), 0) << static_cast<int>(skipped);
    }
    Shoot(backend, "zavel_chara_result_ok.png");
    ExpectPixel(backend, ScreenAt(result.footer->okButton->Owner()) + engine::Vec2{-80, 0},
                Zavel::Scenes::Common::Dialog::TemplateParts::OkColor);

    // A refused board: the error's dialog, then the OK still shown, whose tap asks again.
    SetFault("stagechara/loadStage*1=error:SHOW_MESSAGE:S9999:refused");
    Tap(ScreenAt(result.footer->okButton->Owner()));
    ASSERT_TRUE(Pump([] { return framework_test::NewestSystemDialog() != nullptr; }));
    harness.StepFrames(kReleaseFrames);
    EXPECT_EQ(Sent("stagechara/loadStage"), 1u);
    Tap(ScreenAt(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
    ASSERT_EQ(
        engine::SceneObject::FindFirstActive<StageCharaPuzzleResult::StageCharaPuzzleResultScene>(),
        scene);
    EXPECT_EQ(states.CurrentStateType(), StateType::EndScene);
    EXPECT_TRUE(result.footer->okButton->Owner().ActiveInHierarchy());
    Tap(ScreenAt(result.footer->okButton->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StagecharaStage));
    harness.StepFrames(2);
    const auto& asks = server.Log().EntriesFor("stagechara/loadStage");
    ASSERT_EQ(asks.size(), 2u);
    ASSERT_TRUE(asks[1].body.has_value());
    EXPECT_EQ(localserver::TextAt(*asks[1].body, "charaCardId"), kCard);

    // The board, entered as after a play, settles what the play met and says so once.
    StagecharaStageScene* board = Board();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->Main(), nullptr);
    EXPECT_EQ(StateOf(*board, "mass_001"), MassStateType::clear);
    EXPECT_EQ(StateOf(*board, "mass_002"), MassStateType::open);
    EXPECT_TRUE(board->Main()->LineView("line_001")->IsActiveLook());
    ASSERT_TRUE(Settle([&] { return Sent("stagechara/finishMassAnimation") == 1; }));
}

// The answer's rewards decide the optional steps: a level-up popup only for a record that
// gives something, use-point popups only when a reward list holds one, one popup per reward
// (the card's first, then each scene card's). The blocker takes the taps for the 0.3 s before
// the level-up popup and is down while it is open.
TEST_F(CharaStageRoadTest, TheAnswersRewardsDecideTheResultsOptionalSteps) {
    using StateType = StageCharaPuzzleResult::PuzzleResultStateController::StateType;
    using Pack = StageCharaPuzzleResult::StageCharaPuzzleResultSceneDataPack;
    namespace Data = Protocol::Data;
    ASSERT_NO_FATAL_FAILURE(ArriveHome());

    const auto levelUp = [](std::int32_t friends, std::int64_t coins) {
        Data::PlayerLevelupRewardData reward;
        reward.friendNumMax = friends;
        reward.coinLimit = coins;
        return std::optional<Data::PlayerLevelupRewardData>(reward);
    };
    const auto heart = [] {
        Data::ItemData item;
        item.itemType = Data::ItemType::heart;
        item.qty = 1;
        return item;
    };
    const auto cardRewards = [&](int count) {
        Data::CharaCardUsePointUpData card;
        card.charaCardId = kCard;
        card.rewardDatas.emplace(count);
        for (auto& reward : *card.rewardDatas) {
            reward.itemData = heart();
        }
        return std::optional<Data::CharaCardUsePointUpData>(card);
    };
    const auto sceneRewards = [&](std::vector<int> counts) {
        std::vector<Data::SceneCardUsePointUpData> list(counts.size());
        for (std::size_t i = 0; i < counts.size(); ++i) {
            list[i].sceneCardId = "scene_0001";
            list[i].rarity = 1;
            list[i].rewardDatas.emplace(counts[i]);
            for (auto& reward : *list[i].rewardDatas) {
                reward.itemData = heart();
            }
        }
        return std::optional<std::vector<Data::SceneCardUsePointUpData>>(list);
    };
    struct Case {
        const char* name;
        std::int64_t score;
        std::int64_t bonus;
        std::optional<Data::PlayerLevelupRewardData> levelUp;
        std::optional<Data::CharaCardUsePointUpData> card;
        std::optional<std::vector<Data::SceneCardUsePointUpData>> scenes;
        bool isLevelUpStep;
        int popups;
    };
    const Case cases[] = {
        {"no rewards, no score", 0, 0, std::nullopt, std::nullopt, std::nullopt, false, 0},
        {"a record of zeros", 12000, 3000, levelUp(0, 0), std::nullopt, std::nullopt, false, 0},
        {"only more friends", 100, 0, levelUp(5, 0), std::nullopt, std::nullopt, true, 0},
        {"scene entries with empty lists", 100, 0, std::nullopt, cardRewards(0),
         sceneRewards({0, 0}), false, 0},
        {"the card's rewards only", 100, 0, std::nullopt, cardRewards(1), std::nullopt, false, 1},
        {"scene cards' rewards only", 100, 0, std::nullopt, std::nullopt, sceneRewards({0, 1}),
         false, 1},
        {"two of the card's, then one and two", 100, 0, std::nullopt, cardRewards(2),
         sceneRewards({1, 2}), false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pack::Response response;
        response.charaCardId = kCard;
        response.score = c.score;
        response.scoreBonus = c.bonus;
        response.playerLevelupRewardData = c.levelUp;
        response.charaCardUsePointUpData = c.card;
        response.sceneCardUsePointUpDataList = c.scenes;
        SceneManager::Instance()->LoadScene(
            SceneBuildIndex::StageCharaPuzzleResult,
            std::make_shared<Pack>(response, Pack::DetailResponse{}),
            Zavel::Common::Transition::Pattern::Fade);
        ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageCharaPuzzleResult));
        auto* scene = engine::SceneObject::FindFirstActive<
            StageCharaPuzzleResult::StageCharaPuzzleResultScene>();
        ASSERT_NE(scene, nullptr);
        auto& states = *scene->StateController();
        auto& view = *scene->ViewController();
        ASSERT_NE(view.PuzzleResult(), nullptr);
        auto& result = *view.PuzzleResult();

        bool sawLevelUp = false;
        ASSERT_TRUE(harness.StepUntil(
            [&] {
                if (states.CurrentStateType() == StateType::PlayPlayerLvUpAnimation) {
                    sawLevelUp = true;
                    return true;
                }
                return states.CurrentStateType() >= StateType::ViewNextButton;
            },
            60 * 20));
        EXPECT_EQ(sawLevelUp, c.isLevelUpStep);
        if (sawLevelUp) {
            EXPECT_TRUE(view.IsBlocking()) << "the wait before the popup takes the taps";
            PlayerLvUp::UIPlayerLvUpPopup* popup = nullptr;
            // The popup's template loads off the main thread: on the clock, not a frame count.
            ASSERT_TRUE(Settle([&] {
                popup = engine::SceneObject::FindFirstActive<PlayerLvUp::UIPlayerLvUpPopup>();
                return popup != nullptr;
            }));
            EXPECT_FALSE(view.IsBlocking()) << "the popup open, the blocker down";
            harness.StepFrames(90);
            // On a loaded machine a tap can come before the popup takes it: OK is tapped again
            // every half second while the popup stays open.
            int frames = 0;
            ASSERT_TRUE(Settle([&] {
                auto* open = engine::SceneObject::FindFirstActive<PlayerLvUp::UIPlayerLvUpPopup>();
                if (open && open->okButton->IsInteractable() && frames++ % 30 == 0) {
                    Tap(ScreenAt(open->okButton->Owner()));
                }
                return states.CurrentStateType() == StateType::ViewNextButton;
            }));
        }
        EXPECT_EQ(result.uiScore->DispScore(), c.score + c.bonus);

        Tap(ScreenAt(result.footer->nextButton->Owner()));
        int popups = 0;
        bool sawUsePoint = false;
        for (int frame = 0; frame < 60 * 20; ++frame) {
            if (states.CurrentStateType() == StateType::PlayUsePointLvUpAnimation) {
                sawUsePoint = true;
            }
            if (states.CurrentStateType() >= StateType::ViewNextSceneButton) {
                break;
            }
            auto* dialog = engine::SceneObject::FindFirstActive<
                Zavel::Scenes::Common::Dialog::UsePointUpResultDialog>();
            if (dialog) {
                EXPECT_TRUE(view.IsBlocking()) << "the blocker stays up under the popups";
                harness.StepFrames(60);
                Tap(ScreenAt(dialog->okButton->Owner()));
                harness.StepFrames(30);
                ++popups;
                continue;
            }
            harness.StepFrames(1);
        }
        EXPECT_EQ(states.CurrentStateType(), StateType::ViewNextSceneButton);
        EXPECT_EQ(sawUsePoint, c.popups > 0);
        EXPECT_EQ(popups, c.popups);
    }
}

// The app's loads, except that the result's view is a bundle the device does not hold.
class NoResultViewLoads : public Zavel::Scenes::Common::ChromeLoads {
public:
    void Template(const std::string& path, LoadChecker* checker,
                  Callback<engine::ObjectTemplateAsset> callback) override {
        namespace Dialog = Zavel::Scenes::Common::Dialog;
        const bool isView =
            path ==
            Dialog::AssetPath(Dialog::AssetBundleItem::
                                  Scenes__StageCharaPuzzleResult__UITemplates__CharaPuzzleResult);
        ChromeLoads::Template(isView ? "Scenes/StageCharaPuzzleResult/UITemplates/Missing" : path,
                              checker, std::move(callback));
    }
};

// A result without its view says so and leads to the board, which settles the play.
TEST_F(CharaStageRoadTest, AResultWithoutItsViewSaysSoAndLeadsToTheBoard) {
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    ASSERT_NO_FATAL_FAILURE(StartThePlay());
    Zavel::Scenes::Common::ChromeLoads::Set(std::make_shared<NoResultViewLoads>());
    struct PutBack {
        ~PutBack() { Zavel::Scenes::Common::ChromeLoads::Set(nullptr); }
    } putBack;
    auto* scene = FinishThePlayIntoTheResult();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->ViewController()->PuzzleResult(), nullptr);
    ASSERT_TRUE(Pump([] { return framework_test::NewestSystemDialog() != nullptr; }));
    harness.StepFrames(kReleaseFrames);
    EXPECT_EQ(framework_test::NewestDialogBody(),
              "結果を表示できませんでした\nステージ選択に戻ります");
    Tap(ScreenAt(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StagecharaStage));
    harness.StepFrames(2);
    StagecharaStageScene* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(StateOf(*board, "mass_001"), MassStateType::clear);
    EXPECT_EQ(Sent("stagechara/loadStage"), 1u);
}

}  // namespace
}  // namespace Zavel::Scenes::StagecharaStage
