// The Ranking scene against the local server, by taps at screen points: the footer menu's
// ranking button enters it on the stored best score, the top view shows the player's rank and
// score beside the best-score row, a row shows the play behind its score and leads to the
// character gacha and back, the refresh waits 30 s, the detail lists the players with medals and
// the own row marked, and back leaves by the way given.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Common/Loading/LoadingManager.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameResponse.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRespone.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ShopAndScreenIdLoaders.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/ColorConstants.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/Common/Profile/OtherProfilePopupOpener.h"
#include "Scenes/Gacha/GachaScene.h"
#include "Scenes/Gacha/UI/GachaFooter.h"
#include "Scenes/Gacha/UI/UIGachaMainView.h"
#include "Scenes/PlayResultDetails/UIPlayResultDetailsPopup.h"
#include "Scenes/Ranking/History/HistoryItemModel.h"
#include "Scenes/Ranking/History/RankingCharaHistoryView.h"
#include "Scenes/Ranking/History/RankingHistoryView.h"
#include "Scenes/Ranking/History/UICharaHistoryListItem.h"
#include "Scenes/Ranking/History/UIRankingHistoryList.h"
#include "Scenes/Ranking/History/UIRankingHistoryListItem.h"
#include "Scenes/Ranking/Popup/BestScoreRewardPopup.h"
#include "Scenes/Ranking/Popup/CharaRankingRewardPopup.h"
#include "Scenes/Ranking/Popup/ExTargetCharaPopup.h"
#include "Scenes/Ranking/Popup/OptionMenuPopup.h"
#include "Scenes/Ranking/Popup/RankingNoticePopup.h"
#include "Scenes/Ranking/Popup/UIBestScoreRewardListItem.h"
#include "Scenes/Ranking/Popup/UICharaRankingRewardList.h"
#include "Scenes/Ranking/Popup/UICharaRankingRewardListItem.h"
#include "Scenes/Ranking/Popup/UINoticeList.h"
#include "Scenes/Ranking/RankingPeriodText.h"
#include "Scenes/Ranking/RankingScene.h"
#include "Scenes/Ranking/RankingSceneController.h"
#include "Scenes/Ranking/UI/RankingDetailPlace.h"
#include "Scenes/Ranking/UI/RankingDetailView.h"
#include "Scenes/Ranking/UI/RankingTopView.h"
#include "Scenes/Ranking/UI/UIEventRankingListItem.h"
#include "Scenes/Ranking/UI/UINormalRankingListItem.h"
#include "Scenes/Ranking/UI/UIRankingBestScoreItem.h"
#include "Scenes/Ranking/UI/UIRankingDetailList.h"
#include "Scenes/Ranking/UI/UIRankingDetailListItem.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StandInScenes.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/framework/NewestDialog.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/network/StagemapFinishResult.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/content_assets.h"
#include "tests/support/expect_pixel.h"

namespace Zavel::Scenes::Ranking {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace Dialog = Zavel::Scenes::Common::Dialog;

namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;

constexpr int kReleaseFrames = 20;
constexpr const char* kMascotTemplate = "Ids/FuboAnimation/Templates/default/default";
constexpr const char* kMascotClip = "Ids/FuboAnimation/Animations/jump";
// The placeholder ranking panels of chara_001 and chara_006.
constexpr engine::Color kPanel001{230 / 255.f, 120 / 255.f, 150 / 255.f, 1};
// As the template authors them.
constexpr engine::Color kBackgroundBlue = Common::ColorConstants::BackgroundBlue;
constexpr engine::Color kBackgroundOrange = Common::ColorConstants::BackgroundOrange;
constexpr engine::Color kEventTab{0.9f, 0.5f, 0.15f, 1};
constexpr engine::Color kLimited{0.95f, 0.3f, 0.3f, 1};
// The cover's dark at 55 % over the white row.
// The cover's dark at 55 % over chara_006's teal panel.
constexpr engine::Color kNotPossessOverPanel{0.1785f, 0.355f, 0.3374f, 1};
constexpr engine::Color kBestScore{1.0f, 0.9f, 0.55f, 1};
constexpr engine::Color kUpdate{0.3f, 0.6f, 0.35f, 1};
constexpr engine::Color kPlayDetail{0.45f, 0.35f, 0.7f, 1};
constexpr engine::Color kGacha{0.9f, 0.35f, 0.6f, 1};
constexpr engine::Color kGold{0.95f, 0.78f, 0.2f, 1};
constexpr engine::Color kBronze{0.8f, 0.5f, 0.25f, 1};
constexpr engine::Color kOwnRow{1.0f, 0.93f, 0.7f, 1};
constexpr engine::Color kRewardRow{0.96f, 0.93f, 0.86f, 1};
constexpr engine::Color kAchieved{0.9f, 0.3f, 0.25f, 1};
constexpr engine::Color kTabOther{0.6f, 0.6f, 0.65f, 1};

class RankingSceneServerTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    RankingSceneServerTest() {
        PrepareAppInBareScene();
        RankingScene::Register(harness.GetRuntime().Scenes());
        Gacha::GachaScene::Register(harness.GetRuntime().Scenes());
        StandInScenes::Register(harness.GetRuntime().Scenes());
        for (const auto item :
             {Dialog::AssetBundleItem::Scenes__Common__FooterMenu__UITemplates__FooterMenu,
              Dialog::AssetBundleItem::Scenes__Common__Footer__UITemplates__Footer,
              Dialog::AssetBundleItem::Scenes__Common__Header__UITemplates__Header,
              Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingTop,
              Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingDetail,
              Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingScoreBonus,
              Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingCharaBonus,
              Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingOption,
              Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingTargetEX,
              Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingNoticePickup,
              Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingNoticeEvent,
              Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingHistory,
              Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingCharaHistory,
              Dialog::AssetBundleItem::Scenes__PlayResultDetails__UITemplates__PlayResultDetails,
              Dialog::AssetBundleItem::Scenes__Gacha__UITemplates__GachaMain}) {
            chrome_test::ChromeFixture::ShelveTemplate(shelf, Dialog::AssetPath(item));
        }
        // The rows' pictures and mascot, as the content server holds them.
        for (const std::string& picture :
             {IdLoader::CharaIdLoader::GetRankingCharaImageName("chara_001"),
              IdLoader::CharaIdLoader::GetRankingCharaImageName("chara_006"),
              IdLoader::RankingClassIdLoader::GetClassIconName("class_A"),
              IdLoader::CharaCardIdLoader::GetCardSmallName("chara_card_001_01"),
              IdLoader::CharaCardIdLoader::GetBlockBaseName("chara_0001"),
              IdLoader::ProfileIconIdLoader::GetPath("")}) {
            Zavel::TestSupport::ShelveContentPicture(shelf, picture);
        }
        chrome_test::ChromeFixture::ShelveTemplate(shelf, kMascotTemplate);
        Zavel::TestSupport::ShelveContentClip(shelf, kMascotClip);
        firstDeviceId = Register();
        harness.Boot();
        harness.StepFrames(2);
    }

    // One play of the ranking's stage, finished through the server's own calls.
    void Play(std::int64_t score) {
        ASSERT_TRUE((Call<Protocol::PuzzleStartGameRequest, Protocol::PuzzleStartGameRespone>(
            Protocol::PuzzleStartGameRequest("stagemap_902", "stage_902_02", 1, std::nullopt, 0))));
        PassPlayTime();
        auto result = Zavel::TestSupport::StagemapFinishResult(score);
        result.stagemapId = "stagemap_902";
        result.stageId = "stage_902_02";
        result.chestList.clear();
        ASSERT_TRUE(
            (Call<Protocol::PuzzleFinishGameRequest, Protocol::PuzzleFinishGameResponse>(result)));
    }

    // From the footer menu's ranking button, as the map opens it.
    UI::RankingTopView* OpenRanking() {
        auto* menu = Common::Footer::FooterMenu::Open(
            {}, [this] { ++returns; }, nullptr, nullptr);
        harness.StepFrames(kReleaseFrames);
        Tap(menu->rankingButton->Owner());
        if (!PumpUntilSceneOpen(SceneBuildIndex::Ranking)) {
            return nullptr;
        }
        // The rows' pictures load under the overlay, as the player waits for it to go.
        if (!OverlayGone()) {
            return nullptr;
        }
        auto* view = engine::SceneObject::FindFirstActive<UI::RankingTopView>();
        return view;
    }

    // The active children of a list's content that are no row of its kind: the blank rows.
    template <class Row>
    static std::vector<engine::SceneObject*> BlankRows(engine::SceneObject& content) {
        std::vector<engine::SceneObject*> blanks;
        for (std::size_t i = 0; i < content.ChildCount(); ++i) {
            engine::SceneObject* child = content.Child(i);
            if (child->ActiveSelf() && child->GetComponent<Row>() == nullptr) {
                blanks.push_back(child);
            }
        }
        return blanks;
    }

    bool OverlayGone() {
        return Pump(
            [] { return Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0; });
    }

    static engine::Vec2 ScreenAt(engine::SceneObject& object) {
        const auto corners = engine::RectTransform::Of(object).WorldCorners();
        return object.GetComponentInParent<engine::Canvas>()->WorldToScreen(
            (corners[0] + corners[2]) * 0.5f);
    }

    void Tap(engine::SceneObject& object) {
        harness.Tap(0, ScreenAt(object));
        harness.StepFrames(kReleaseFrames);
    }

    std::size_t Logged(const char* path) { return server.Log().EntriesFor(path).size(); }

    // Pumps until a system dialog with this body shows, then closes it by OK.
    bool DialogSays(const std::string& body) {
        const bool shown = Pump([&] { return framework_test::NewestDialogBody() == body; });
        if (shown) {
            Tap(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner());
        }
        return shown;
    }

    Zavel::TestSupport::BundleShelf shelf;
    std::string firstDeviceId;
    int returns = 0;
};

TEST_F(RankingSceneServerTest, TheTopViewShowsTheStoredBestScoreAndItsRank) {
    ASSERT_NO_FATAL_FAILURE(Play(9000));
    ASSERT_NO_FATAL_FAILURE(Play(12345));
    ASSERT_NO_FATAL_FAILURE(Play(7000));
    UI::RankingTopView* view = OpenRanking();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Logged("ranking/listAll"), 1u);
    auto* controller = RankingSceneController::Instance();
    EXPECT_EQ(controller->CurrentView(), ViewType::Top);
    EXPECT_TRUE(controller->IsJoinRanking());

    // The fixture's rivals stand at 500,000 and 20,000 above the player's best.
    ASSERT_EQ(view->ListItems().size(), 1u);
    const UI::UINormalRankingListItem& row = *view->ListItems().front();
    EXPECT_EQ(row.textRankingName->GetViewText(), "ステージ902ランキング");
    EXPECT_EQ(row.textRank->GetViewText(), "3位");
    EXPECT_EQ(row.textScore->GetViewText(), "12,345点");
    EXPECT_EQ(view->bestScoreItem->textScore->GetViewText(), "12,345");
    EXPECT_FALSE(view->textInfo->Enabled());
    EXPECT_NE(view->textLimitTime->GetViewText().find("～"), std::string::npos);
    // The pictures came in before the overlay went: the character's panel, the player's class,
    // the mascot jumping with the card's block, no pick-up mark and no cover on an owned one.
    EXPECT_TRUE(row.imageCharaIcon->Enabled());
    EXPECT_TRUE(row.imageClassIcon->Enabled());
    EXPECT_FALSE(row.imagePickUp->Enabled());
    EXPECT_FALSE(row.objNotPossessLayer->ActiveSelf());
    const auto mascots = row.imageBlockIcon->Owner()
                             .GetComponentsInChildren<Zavel::Common::Animation::AnimationPlayer>();
    ASSERT_EQ(mascots.size(), 1u);
    EXPECT_TRUE(mascots.front()->IsPlay());
    // The best play's card with its small picture; the card has no block picture, whose place
    // stays empty.
    EXPECT_EQ(view->bestScoreItem->textName->GetViewText(), "はじまりの一歩");
    EXPECT_TRUE(view->bestScoreItem->objIcons->ActiveSelf());
    EXPECT_TRUE(view->bestScoreItem->imageIcon->Enabled());
    EXPECT_FALSE(view->bestScoreItem->imageBlock->Enabled());
    // Each list ends with its one blank row.
    const auto blanks = BlankRows<UI::UINormalRankingListItem>(*view->listContent);
    ASSERT_EQ(blanks.size(), 1u);
    EXPECT_EQ(view->listContent->Child(view->listContent->ChildCount() - 1), blanks.front());
    EXPECT_EQ(BlankRows<UI::UIEventRankingListItem>(*view->eventListContent).size(), 1u);

    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* shot = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    harness.StepFrames(1);
    shot->SaveScreenshot(::testing::TempDir() + "zavel_ranking_top.png");
    using Zavel::TestSupport::ExpectPixel;
    // Left of the best-score row's card, the character's panel right of the mascot's jump, the
    // refresh plate's edge beside its label, and the normal tab's blue below the rows.
    ExpectPixel(*shot, ScreenAt(view->bestScoreItem->Owner()) + engine::Vec2{-290, 40}, kBestScore);
    ExpectPixel(*shot, ScreenAt(row.Owner()) + engine::Vec2{-215, 0}, kPanel001);
    ExpectPixel(*shot, ScreenAt(view->buttonUpdate->Owner()) + engine::Vec2{-65, 0}, kUpdate);
    ExpectPixel(*shot, ScreenAt(view->Owner()) + engine::Vec2{0, -200}, kBackgroundBlue);
    // The play-detail and gacha plates at their left edges, beside their labels.
    ExpectPixel(*shot, ScreenAt(row.buttonPlayDetail->Owner()) + engine::Vec2{-45, 0}, kPlayDetail);
    ExpectPixel(*shot, ScreenAt(row.buttonGacha->Owner()) + engine::Vec2{-45, 0}, kGacha);
}

TEST_F(RankingSceneServerTest, ARowShowsThePlayBehindItsBestScore) {
    ASSERT_NO_FATAL_FAILURE(Play(12345));
    ASSERT_NO_FATAL_FAILURE(Play(7000));
    UI::RankingTopView* view = OpenRanking();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->ListItems().size(), 1u);
    const UI::UINormalRankingListItem& row = *view->ListItems().front();
    EXPECT_TRUE(row.buttonPlayDetail->IsInteractable());
    Tap(row.buttonPlayDetail->Owner());
    using PlayResultDetails::UIPlayResultDetailsPopup;
    ASSERT_TRUE(Pump([] {
        return engine::SceneObject::FindFirstActive<UIPlayResultDetailsPopup>() != nullptr;
    }));
    EXPECT_EQ(Logged("ranking/playResult"), 1u);
    // The best play's score, not the later lower one's.
    const auto* popup = engine::SceneObject::FindFirstActive<UIPlayResultDetailsPopup>();
    std::vector<std::string> texts;
    for (const auto* text :
         popup->Owner().GetComponentsInChildren<Zavel::Common::UIComponents::UIText::UIText>()) {
        texts.push_back(text->GetViewText());
    }
    const auto shows = [&](const std::string& score) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
            return text.find(score) != std::string::npos;
        });
    };
    EXPECT_TRUE(shows("12,345"));
    EXPECT_FALSE(shows("7,000"));
}

TEST_F(RankingSceneServerTest, ARowsGachaButtonChangesSceneOnceAndTheGachaComesBackHere) {
    ASSERT_NO_FATAL_FAILURE(Play(12345));
    UI::RankingTopView* view = OpenRanking();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->ListItems().size(), 1u);
    // A second tap while the list is asked for changes scene no second time.
    const engine::Vec2 gacha = ScreenAt(view->ListItems().front()->buttonGacha->Owner());
    harness.Tap(0, gacha);
    harness.StepFrames(2);
    harness.Tap(0, gacha);
    harness.StepFrames(kReleaseFrames);
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::Gacha));
    harness.StepFrames(kReleaseFrames);
    auto* main = engine::SceneObject::FindFirstActive<Gacha::UI::UIGachaMainView>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->ActiveGachaType(), Protocol::Data::GachaType::character);

    // Back reloads the rankings from a fresh listing, with the first entry's way out.
    ASSERT_TRUE(
        Pump([] { return Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0; }));
    harness.StepFrames(2);
    Tap(main->gachaFooter->backButton->Owner());
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::Ranking));
    EXPECT_EQ(Logged("ranking/listAll"), 2u);
    UI::RankingTopView* again = engine::SceneObject::FindFirstActive<UI::RankingTopView>();
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->ListItems().size(), 1u);
    EXPECT_EQ(again->ListItems().front()->textScore->GetViewText(), "12,345点");
    auto* footer = engine::SceneObject::FindFirstActive<Common::Footer::Footer>();
    ASSERT_NE(footer, nullptr);
    // The rows' pictures load under the overlay, which takes the taps until they are in.
    ASSERT_TRUE(OverlayGone());
    Tap(footer->leftButton->Owner());
    EXPECT_EQ(returns, 1);
}

// The fixture's event: アカネ杯 (rivals at 300,000 and 6,000; the starter card's character, in a
// gacha on sale) and シロ杯 (a rival at 150,000; a character no card or gacha carries), both
// counting the normal ranking's stage.
TEST_F(RankingSceneServerTest, TheEventTabListsTheEventsRankingsAndTheirRowsLeadOn) {
    ASSERT_NO_FATAL_FAILURE(Play(12345));
    UI::RankingTopView* view = OpenRanking();
    ASSERT_NE(view, nullptr);
    engine::SceneObject& titleArea = *view->textTitle->Owner().Parent();
    // The normal tab first: the event's title hidden, its list off the screen.
    EXPECT_FALSE(view->buttonTabNormal->IsInteractable());
    EXPECT_TRUE(view->buttonTabEvent->IsInteractable());
    EXPECT_FALSE(titleArea.ActiveSelf());
    EXPECT_EQ(view->eventRankingList->Parent(), view->offsetHidePos.Get());

    Tap(view->buttonTabEvent->Owner());
    EXPECT_FALSE(view->buttonTabEvent->IsInteractable());
    EXPECT_TRUE(view->buttonTabNormal->IsInteractable());
    EXPECT_TRUE(titleArea.ActiveSelf());
    EXPECT_EQ(view->textTitle->GetViewText(), "春のイベントランキング");
    EXPECT_EQ(view->eventRankingList->Parent(), view->offsetShowPos.Get());
    EXPECT_EQ(view->normalRankingList->Parent(), view->offsetHidePos.Get());
    EXPECT_FALSE(view->textInfo->Enabled());
    EXPECT_NE(view->textLimitTime->GetViewText().find("～"), std::string::npos);
    const auto& rows = view->EventListItems();
    ASSERT_EQ(rows.size(), 2u);
    const UI::UIEventRankingListItem& owned = *rows[0];
    const UI::UIEventRankingListItem& other = *rows[1];
    EXPECT_EQ(owned.textRankingName->GetViewText(), "アカネ杯");
    EXPECT_EQ(owned.textRank->GetViewText(), "2位");
    EXPECT_EQ(owned.textScore->GetViewText(), "12,345点");
    EXPECT_TRUE(owned.buttonGacha->IsInteractable());
    EXPECT_TRUE(owned.imageLimitedIcon->Owner().ActiveSelf());
    EXPECT_FALSE(owned.objNotPossessLayer->ActiveSelf());
    EXPECT_EQ(other.textRankingName->GetViewText(), "シロ杯");
    EXPECT_EQ(other.textRank->GetViewText(), "2位");
    EXPECT_FALSE(other.buttonGacha->IsInteractable());
    EXPECT_FALSE(other.imageLimitedIcon->Owner().ActiveSelf());
    EXPECT_TRUE(other.objNotPossessLayer->ActiveSelf());
    EXPECT_EQ(other.textNoCard->GetViewText(), "シロのカードを持っていません");

    {
        auto backend = std::make_unique<engine::SoftwareBackend>();
        engine::SoftwareBackend* shot = backend.get();
        engine::RenderSystem render(harness.GetRuntime(), std::move(backend));
        harness.StepFrames(1);
        shot->SaveScreenshot(::testing::TempDir() + "zavel_ranking_event.png");
        using Zavel::TestSupport::ExpectPixel;
        // The event's orange below its rows, its tab plate, the limited icon's edge and the
        // cover over the character nobody owns.
        ExpectPixel(*shot, ScreenAt(view->Owner()) + engine::Vec2{0, -300}, kBackgroundOrange);
        ExpectPixel(*shot, ScreenAt(view->imageTabFrontPanel->Owner()), kEventTab);
        ExpectPixel(*shot, ScreenAt(owned.imageLimitedIcon->Owner()) + engine::Vec2{-22, 0},
                    kLimited);
        ExpectPixel(*shot, ScreenAt(*other.objNotPossessLayer) + engine::Vec2{-140, 30},
                    kNotPossessOverPanel);
    }

    // A character no gacha draws: its gacha button sends nothing.
    Tap(other.buttonGacha->Owner());
    EXPECT_EQ(Logged("gacha/list"), 0u);

    // The detail names the event's ranking by its period alone.
    Tap(owned.buttonDetail->Owner());
    ASSERT_TRUE(
        Pump([] { return RankingSceneController::Instance()->CurrentView() == ViewType::Detail; }));
    auto* detail = engine::SceneObject::FindFirstActive<UI::RankingDetailView>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->textTitle->GetViewText(), "アカネ杯");
    const auto& players = detail->Rows(UI::RankingDetailView::RankArea::TopRank);
    ASSERT_EQ(players.size(), 3u);
    EXPECT_TRUE(players[1]->IsOwn());
    EXPECT_EQ(players[1]->textScore->GetViewText(), "12,345");
    // Back finds the top view on the tab it was left on.
    auto* footer = engine::SceneObject::FindFirstActive<Common::Footer::Footer>();
    ASSERT_NE(footer, nullptr);
    Tap(footer->leftButton->Owner());
    EXPECT_EQ(RankingSceneController::Instance()->CurrentView(), ViewType::Top);
    EXPECT_FALSE(view->buttonTabEvent->IsInteractable());

    // A refresh redraws on the normal tab, past the refresh's 30 s with room to spare.
    ASSERT_TRUE(AdvanceWhenNoCallOut(45));
    Tap(view->buttonUpdate->Owner());
    ASSERT_TRUE(Pump([&] { return Logged("ranking/listAll") == 2u; }));
    ASSERT_TRUE(Pump([&] { return view->buttonTabEvent->IsInteractable(); }));
    EXPECT_FALSE(view->buttonTabNormal->IsInteractable());
    EXPECT_FALSE(titleArea.ActiveSelf());
    ASSERT_EQ(view->EventListItems().size(), 2u);

    // The play behind the event's score.
    Tap(view->buttonTabEvent->Owner());
    Tap(view->EventListItems().front()->buttonPlayDetail->Owner());
    ASSERT_TRUE(Pump([] {
        return engine::SceneObject::FindFirstActive<
                   PlayResultDetails::UIPlayResultDetailsPopup>() != nullptr;
    }));
    EXPECT_EQ(Logged("ranking/playResult"), 1u);
}

// The entry's answer decides: the two refusals explain themselves in a dialog and leave the
// player where they were, an unknown code shows nothing, and the next tap still enters.
TEST_F(RankingSceneServerTest, TheEntrysRefusalsExplainThemselvesAndAnUnknownCodeShowsNothing) {
    auto* menu = Common::Footer::FooterMenu::Open(
        {}, [] {}, nullptr, nullptr);
    harness.StepFrames(kReleaseFrames);
    const struct {
        const char* code;
        std::string dialog;
    } cases[] = {
        {"NotReleased", "ランキングはまだ開催されていません"},
        {"NotMeetCondition", "ランキングの参加条件を満たしていません"},
        {"None", ""},
    };
    std::size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        SetFault(std::string("ranking/listAll*1=result:") + c.code);
        ASSERT_TRUE(OverlayGone());
        Tap(menu->rankingButton->Owner());
        ++sent;
        ASSERT_TRUE(Pump([&] { return Logged("ranking/listAll") == sent; }));
        ASSERT_TRUE(OverlayGone());
        harness.StepFrames(kReleaseFrames);
        EXPECT_EQ(framework_test::NewestDialogBody(), c.dialog);
        if (!c.dialog.empty()) {
            Tap(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner());
        }
        EXPECT_EQ(framework_test::NewestSystemDialog(), nullptr);
        EXPECT_FALSE(SceneManager::Instance()->IsSceneLoading());
        EXPECT_EQ(engine::SceneObject::FindFirstActive<RankingSceneController>(), nullptr);
    }
    ASSERT_TRUE(OverlayGone());
    Tap(menu->rankingButton->Owner());
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::Ranking));
    // The rows' pictures and mascots load under the overlay.
    EXPECT_TRUE(OverlayGone());
}

TEST_F(RankingSceneServerTest, TheRefreshWaitsThirtySecondsAndBackLeavesTheScene) {
    ASSERT_NO_FATAL_FAILURE(Play(12345));
    UI::RankingTopView* view = OpenRanking();
    ASSERT_NE(view, nullptr);
    // 19 s on: the dialog, and nothing sent. The wait counts from the scene's start, and the
    // opening's frames after it run the clock for up to ten seconds while a loaded machine
    // brings the scene's pictures, so the tap stays under 30 s however long they took.
    ASSERT_TRUE(AdvanceWhenNoCallOut(19));
    Tap(view->buttonUpdate->Owner());
    EXPECT_TRUE(DialogSays("更新は30秒に1回までです\nしばらくしてからお試しください"));
    EXPECT_EQ(Logged("ranking/listAll"), 1u);
    // Past 30 s it goes out, and the redrawn rows follow a better score.
    ASSERT_NO_FATAL_FAILURE(Play(30000));
    ASSERT_TRUE(AdvanceWhenNoCallOut(6));
    Tap(view->buttonUpdate->Owner());
    ASSERT_TRUE(Pump([&] { return Logged("ranking/listAll") == 2u; }));
    ASSERT_TRUE(Pump([&] {
        return view->ListItems().size() == 1u &&
               view->ListItems().front()->textRank->GetViewText() == "2位";
    }));
    EXPECT_EQ(view->bestScoreItem->textScore->GetViewText(), "30,000");
    // A tap straight after the redraw's overlay went is refused again.
    ASSERT_TRUE(OverlayGone());
    Tap(view->buttonUpdate->Owner());
    EXPECT_TRUE(DialogSays("更新は30秒に1回までです\nしばらくしてからお試しください"));
    EXPECT_EQ(Logged("ranking/listAll"), 2u);

    auto* footer = engine::SceneObject::FindFirstActive<Common::Footer::Footer>();
    ASSERT_NE(footer, nullptr);
    Tap(footer->leftButton->Owner());
    EXPECT_EQ(returns, 1);
}

// Pictures held until the test hands them over, each counted on its checker meanwhile as the
// asset loader counts it; paths in `missing` arrive as null. Templates and clips load as in
// the app. Installed while alive.
class HeldPictures : public Common::ChromeLoads {
public:
    void Sprite(const std::string& path, LoadChecker* checker,
                Callback<const engine::Sprite> callback) override {
        if (checker) {
            checker->LoadStart();
        }
        pending.push_back({path, checker, std::move(callback)});
    }
    void ReleaseAll() {
        while (!pending.empty()) {
            Pending held = std::move(pending.front());
            pending.erase(pending.begin());
            std::shared_ptr<engine::Sprite> sprite;
            if (!missing.contains(held.path)) {
                sprite = std::make_shared<engine::Sprite>();
                sprite->name = held.path;
            }
            held.callback(sprite);
            if (held.checker) {
                held.checker->LoadFinish();
            }
        }
    }
    bool IsHeld(const std::string& path) const {
        return std::any_of(pending.begin(), pending.end(),
                           [&](const Pending& held) { return held.path == path; });
    }

    struct Pending {
        std::string path;
        LoadChecker* checker = nullptr;
        Callback<const engine::Sprite> callback;
    };
    std::vector<Pending> pending;
    std::set<std::string> missing;
};

TEST_F(RankingSceneServerTest, ARedrawKeepsTheOverlayAndItsTabUntilTheRowsPicturesArrive) {
    ASSERT_NO_FATAL_FAILURE(Play(12345));
    UI::RankingTopView* view = OpenRanking();
    ASSERT_NE(view, nullptr);
    Tap(view->buttonTabEvent->Owner());
    ASSERT_FALSE(view->buttonTabEvent->IsInteractable());

    // The refresh's redraw, with its pictures held; the class icon never arrives.
    auto loads = std::make_shared<HeldPictures>();
    Common::ChromeLoads::Set(loads);
    struct Uninstalling {
        ~Uninstalling() { Common::ChromeLoads::Set(nullptr); }
    } uninstalling;
    loads->missing.insert(IdLoader::RankingClassIdLoader::GetClassIconName("class_A"));
    // Past the refresh's 30 s with room to spare.
    ASSERT_TRUE(AdvanceWhenNoCallOut(45));
    Tap(view->buttonUpdate->Owner());
    auto* overlay = Zavel::Common::Loading::LoadingManager::Instance();
    ASSERT_TRUE(Pump([&] {
        return Logged("ranking/listAll") == 2u && !loads->pending.empty() &&
               overlay->RequestNum() == 1;
    }));
    EXPECT_TRUE(loads->IsHeld(IdLoader::CharaIdLoader::GetRankingCharaImageName("chara_006")));
    ASSERT_EQ(view->ListItems().size(), 1u);
    const UI::UINormalRankingListItem& row = *view->ListItems().front();
    EXPECT_FALSE(row.imageCharaIcon->Enabled());
    // The event tab stays until the pictures are in.
    EXPECT_FALSE(view->buttonTabEvent->IsInteractable());

    // The mascot's template and clip still come from the bundles.
    loads->ReleaseAll();
    ASSERT_TRUE(Pump([&] { return overlay->RequestNum() == 0; }));
    EXPECT_FALSE(view->buttonTabNormal->IsInteractable());
    EXPECT_TRUE(view->buttonTabEvent->IsInteractable());
    EXPECT_TRUE(row.imageCharaIcon->Enabled());
    EXPECT_FALSE(row.imageClassIcon->Enabled());
    const auto mascots = row.imageBlockIcon->Owner()
                             .GetComponentsInChildren<Zavel::Common::Animation::AnimationPlayer>();
    ASSERT_EQ(mascots.size(), 1u);
}

TEST_F(RankingSceneServerTest, ALateCardPictureStaysOffTheBestScoreRowOfTheNextRedraw) {
    ASSERT_NO_FATAL_FAILURE(Play(12345));
    UI::RankingTopView* view = OpenRanking();
    ASSERT_NE(view, nullptr);
    const UI::UIRankingBestScoreItem& best = *view->bestScoreItem;
    ASSERT_TRUE(best.imageIcon->Enabled());

    // The refresh's redraw, the best card's picture held.
    auto loads = std::make_shared<HeldPictures>();
    Common::ChromeLoads::Set(loads);
    struct Uninstalling {
        ~Uninstalling() { Common::ChromeLoads::Set(nullptr); }
    } uninstalling;
    const std::string card = IdLoader::CharaCardIdLoader::GetCardSmallName("chara_card_001_01");
    // Past the refresh's 30 s with room to spare.
    ASSERT_TRUE(AdvanceWhenNoCallOut(45));
    Tap(view->buttonUpdate->Owner());
    ASSERT_TRUE(Pump([&] { return loads->IsHeld(card); }));
    EXPECT_FALSE(best.imageIcon->Enabled());
    // A week on, a new period without a play: the next redraw's record has no card. Its
    // overlay takes the taps, so the refresh goes out as the button sends it.
    ASSERT_TRUE(AdvanceWhenNoCallOut(7 * 24 * 60 * 60));
    RankingSceneController::Instance()->RefreshRankingData();
    ASSERT_TRUE(Pump([&] { return Logged("ranking/listAll") == 3u; }));
    ASSERT_TRUE(Pump([&] { return best.textScore->GetViewText() == "0"; }));

    // The first redraw's pictures arrive only after the second redraw, and are dropped.
    loads->ReleaseAll();
    ASSERT_TRUE(OverlayGone());
    EXPECT_TRUE(best.objIcons->ActiveSelf());
    EXPECT_FALSE(best.imageIcon->Enabled());
    EXPECT_FALSE(best.imageBlock->Enabled());
    const auto shown = best.imageIcon->GetSprite();
    EXPECT_TRUE(!shown || shown->name != card);
}

// Another player's profile, as asked for.
struct RecordingProfiles : Common::Profile::OtherProfilePopupOpener {
    std::vector<std::int32_t> opened;
    void Open(std::int32_t userNo) override { opened.push_back(userNo); }
};

TEST_F(RankingSceneServerTest, TheDetailListsBothPlayersAndOpensTheOthersProfile) {
    auto profiles = std::make_shared<RecordingProfiles>();
    Common::Profile::OtherProfilePopupOpener::Set(profiles);
    // The fixture's player has already played; a second player joins and plays higher.
    ASSERT_NO_FATAL_FAILURE(Play(9000));
    std::int32_t other = 0;
    server.Api().WithPlayer(firstDeviceId, [&](const localserver::Player& p) { other = p.userNo; });
    Register();
    ASSERT_NO_FATAL_FAILURE(Play(15000));
    UI::RankingTopView* top = OpenRanking();
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->ListItems().size(), 1u);
    Tap(top->ListItems().front()->buttonDetail->Owner());
    ASSERT_TRUE(
        Pump([] { return RankingSceneController::Instance()->CurrentView() == ViewType::Detail; }));
    auto* view = engine::SceneObject::FindFirstActive<UI::RankingDetailView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Logged("ranking/rankingDetail"), 1u);
    EXPECT_FALSE(top->Owner().ActiveSelf());
    EXPECT_EQ(view->textTitle->GetViewText(), "ステージ902ランキング クラスA グループ1");

    // Rivals at 500,000 and 20,000, then the two players, then the rivals at 8,000 and 3,000.
    const auto& rows = view->Rows(UI::RankingDetailView::RankArea::TopRank);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_TRUE(rows[2]->IsOwn());
    EXPECT_EQ(rows[2]->textScore->GetViewText(), "15,000");
    EXPECT_FALSE(rows[3]->IsOwn());
    EXPECT_EQ(rows[3]->textScore->GetViewText(), "9,000");
    EXPECT_EQ(rows[0]->textRank->GetViewText(), "");
    EXPECT_EQ(rows[3]->textRank->GetViewText(), "4位");
    EXPECT_EQ(rows[0]->imageRankBase->GetSprite(), rows[0]->spriteRankBase[0]);
    EXPECT_EQ(rows[2]->imageRankBase->GetSprite(), rows[2]->spriteRankBase[2]);
    EXPECT_EQ(rows[5]->imageRankBase->GetSprite(), rows[5]->spriteRankBase.back());
    // Every player's profile icon (the default one: nobody chose another) in its frame, the
    // own frame on the own row; no block, since the server names no card.
    ASSERT_TRUE(Pump([&] { return rows[3]->imageProfileIcon->Enabled(); }));
    EXPECT_EQ(rows[2]->imageProfileIconFrame->GetSprite(), rows[2]->spriteProfileIconFrameMy);
    EXPECT_EQ(rows[3]->imageProfileIconFrame->GetSprite(), rows[3]->spriteProfileIconFrameOther);
    EXPECT_FALSE(rows[3]->imageCharaBlock->Enabled());
    // Each list ends with one blank row: its last bound cell, and no other, shows no player.
    for (const auto& list : view->detailLists) {
        const auto cells = list->BoundCells();
        ASSERT_FALSE(cells.empty());
        const auto blanks = std::count_if(cells.begin(), cells.end(), [](auto* cell) {
            return static_cast<UI::UIRankingDetailListItem*>(cell)->IsEmpty();
        });
        EXPECT_EQ(blanks, 1);
        EXPECT_TRUE(static_cast<UI::UIRankingDetailListItem*>(cells.back())->IsEmpty());
    }

    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* shot = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    harness.StepFrames(1);
    shot->SaveScreenshot(::testing::TempDir() + "zavel_ranking_detail.png");
    using Zavel::TestSupport::ExpectPixel;
    // The gold and bronze medals' corners, and the own row's plate at its right end.
    ExpectPixel(*shot, ScreenAt(rows[0]->imageRankBase->Owner()) + engine::Vec2{-30, 30}, kGold);
    ExpectPixel(*shot, ScreenAt(rows[2]->imageRankBase->Owner()) + engine::Vec2{-30, 30}, kBronze);
    ExpectPixel(*shot, ScreenAt(rows[2]->Owner()) + engine::Vec2{290, -40}, kOwnRow);

    // The own row opens nothing; the other player's opens their profile.
    Tap(rows[2]->Owner());
    Tap(rows[3]->Owner());
    EXPECT_EQ(profiles->opened, std::vector<std::int32_t>{other});
    Common::Profile::OtherProfilePopupOpener::Set(nullptr);

    // Back shows the same top view again.
    auto* footer = engine::SceneObject::FindFirstActive<Common::Footer::Footer>();
    ASSERT_NE(footer, nullptr);
    Tap(footer->leftButton->Owner());
    EXPECT_EQ(RankingSceneController::Instance()->CurrentView(), ViewType::Top);
    EXPECT_TRUE(top->Owner().ActiveSelf());
    EXPECT_EQ(returns, 0);
}

// A view whose answer is lost (the player says no to trying again) leaves the top view as it
// was, and the next tap opens the view: the one-opening-at-a-time guard is let go.
TEST_F(RankingSceneServerTest, AViewWhoseAnswerIsLostOpensOnTheNextTap) {
    ASSERT_NO_FATAL_FAILURE(Play(9000));
    UI::RankingTopView* top = OpenRanking();
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->ListItems().size(), 1u);
    auto* controller = RankingSceneController::Instance();
    const struct {
        const char* path;
        ViewType view;
        std::function<void()> open;
    } cases[] = {
        {"ranking/rankingDetail", ViewType::Detail,
         [&] { Tap(top->ListItems().front()->buttonDetail->Owner()); }},
        {"ranking/rankingHistory", ViewType::History,
         [&] {
             Tap(top->buttonOption->Owner());
             Tap(engine::SceneObject::FindFirstActive<Popup::OptionMenuPopup>()
                     ->buttonHistory->Owner());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        SetFault(std::string(c.path) + "*1=status:500");
        c.open();
        ASSERT_TRUE(Pump([] {
            return framework_test::NewestDialogBody().find("G001500") != std::string::npos;
        })) << framework_test::NewestDialogBody();
        Tap(framework_test::NewestSystemDialog()->buttonBottomLeft->Owner());
        ASSERT_TRUE(OverlayGone());
        EXPECT_EQ(framework_test::NewestSystemDialog(), nullptr);
        EXPECT_EQ(controller->CurrentView(), ViewType::Top);
        EXPECT_TRUE(top->Owner().ActiveSelf());
        EXPECT_EQ(Logged(c.path), 1u);

        c.open();
        ASSERT_TRUE(Pump([&] { return controller->CurrentView() == c.view; }));
        EXPECT_EQ(Logged(c.path), 2u);
        EXPECT_FALSE(top->Owner().ActiveSelf());
        ASSERT_TRUE(OverlayGone());
        auto* footer = engine::SceneObject::FindFirstActive<Common::Footer::Footer>();
        ASSERT_NE(footer, nullptr);
        Tap(footer->leftButton->Owner());
        ASSERT_EQ(controller->CurrentView(), ViewType::Top);
    }
}

// The local server gives no player titles: the view is filled from the app's template with a
// title too wide for its mask, one that fits, and none.
TEST_F(RankingSceneServerTest, AWideTitleRestsScrollsToItsEndAndRepeats) {
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"title_long", "とても長い称号がここに入ってマスクからはみ出すほどの長さになります"},
         {"title_short", "称号"}});
    UI::RankingTopView* top = OpenRanking();
    ASSERT_NE(top, nullptr);
    UI::RankingDetailView* view = nullptr;
    Common::ChromeLoads::Current().Template(
        Dialog::AssetPath(Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingDetail),
        nullptr, [&](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            engine::SceneObject* made = Common::InstantiateTemplate(asset);
            made->SetParent(top->Owner().Parent(), false);
            view = made->GetComponent<UI::RankingDetailView>();
        });
    ASSERT_TRUE(Pump([&] { return view != nullptr; }));
    Protocol::RankingDetailResponse response;
    response.topPlayerDataList.emplace();
    for (const char* title : {"title_long", "title_short", ""}) {
        Protocol::Data::RankingPlayerData player;
        player.userNo = 900;
        player.rank = static_cast<std::int32_t>(response.topPlayerDataList->size() + 1);
        player.titleMsgId = title;
        response.topPlayerDataList->push_back(player);
    }
    view->Init("", response);
    harness.StepFrames(2);
    const auto& rows = view->Rows(UI::RankingDetailView::RankArea::TopRank);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0]->IsTitleScrolling());
    EXPECT_FALSE(rows[1]->IsTitleScrolling());
    EXPECT_FALSE(rows[2]->IsTitleScrolling());

    engine::SceneObject& title = rows[0]->textTitle->Owner();
    const float start = title.GetTransform().LocalPosition().x;
    const float shift = engine::RectTransform::Of(title).GetRect().width -
                        engine::RectTransform::Of(*title.Parent()).GetRect().width;
    ASSERT_GT(shift, 0);
    // Still for 3 s, then 50 units a second to the end, still 3 s more, then from the start
    // (frames of 1/60 s).
    const auto run = [&](double seconds) { harness.StepFrames(static_cast<int>(seconds * 60)); };
    const double moving = shift / UI::UIRankingDetailListItem::TitleScrollSpeed;
    run(2.9);
    EXPECT_FLOAT_EQ(title.GetTransform().LocalPosition().x, start);
    run(0.1 + moving / 2);
    EXPECT_NEAR(title.GetTransform().LocalPosition().x, start - shift / 2, 3);
    run(moving / 2 + 1);
    EXPECT_NEAR(title.GetTransform().LocalPosition().x, start - shift, 0.5);
    run(2.5);
    EXPECT_NEAR(title.GetTransform().LocalPosition().x, start, 0.5);
    EXPECT_FLOAT_EQ(rows[1]->textTitle->Owner().GetTransform().LocalPosition().x, start);
}

TEST_F(RankingSceneServerTest, TheRewardPopupsMarkReachedThresholdsAndOpenOnTheOwnClass) {
    // Past the first threshold (5,000) and short of the second (10,000, two items).
    ASSERT_NO_FATAL_FAILURE(Play(7000));
    UI::RankingTopView* top = OpenRanking();
    ASSERT_NE(top, nullptr);
    Tap(top->bestScoreItem->buttonReward->Owner());
    auto* scores = engine::SceneObject::FindFirstActive<Popup::BestScoreRewardPopup>();
    ASSERT_NE(scores, nullptr);
    const auto& rows = scores->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->textTargetScore->GetViewText(), "5,000点");
    EXPECT_EQ(rows[0]->textItemCount->GetViewText(), "ジェム×5");
    EXPECT_EQ(rows[2]->textItemCount->GetViewText(), "コイン×500");
    EXPECT_EQ(rows[2]->textTargetScore->GetViewText(), "10,000点");
    EXPECT_EQ(
        (std::vector<bool>{rows[0]->objAchieved->ActiveSelf(), rows[1]->objAchieved->ActiveSelf(),
                           rows[2]->objAchieved->ActiveSelf()}),
        (std::vector<bool>{true, false, false}));
    {
        auto owned = std::make_unique<engine::SoftwareBackend>();
        engine::SoftwareBackend* shot = owned.get();
        engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
        harness.StepFrames(1);
        shot->SaveScreenshot(::testing::TempDir() + "zavel_ranking_score_rewards.png");
        using Zavel::TestSupport::ExpectPixel;
        // The reached mark's corner on the first row; the plain row where the second has none.
        const engine::Vec2 corner{-34, 24};
        ExpectPixel(*shot, ScreenAt(*rows[0]->objAchieved) + corner, kAchieved);
        ExpectPixel(*shot, ScreenAt(*rows[1]->objAchieved) + corner, kRewardRow);
    }
    Tap(scores->buttonOk->Owner());
    EXPECT_EQ(engine::SceneObject::FindFirstActive<Popup::BestScoreRewardPopup>(), nullptr);

    // The server places every player in class A.
    ASSERT_EQ(top->ListItems().size(), 1u);
    Tap(top->ListItems().front()->buttonReward->Owner());
    Popup::CharaRankingRewardPopup* ranks = nullptr;
    ASSERT_TRUE(Pump([&] {
        ranks = engine::SceneObject::FindFirstActive<Popup::CharaRankingRewardPopup>();
        return ranks != nullptr;
    }));
    EXPECT_EQ(Logged("ranking/rewardList"), 1u);
    using ClassType = Popup::CharaRankingRewardPopup::ClassType;
    EXPECT_EQ(ranks->CurrentClass(), ClassType::class_A);
    EXPECT_EQ(ranks->textInfo->GetViewText(), "ステージ902ランキング");
    const auto& classA = ranks->List(ClassType::class_A).Rows();
    ASSERT_EQ(classA.size(), 2u);
    EXPECT_EQ(classA[0]->textRank->GetViewText(), "1位");
    EXPECT_EQ(classA[1]->textRank->GetViewText(), "2～10位");
    EXPECT_EQ(ranks->List(ClassType::class_A).Owner().Parent(), ranks->objListRoot.Get());
    EXPECT_FALSE(ranks->buttonClassTabA->Interactable());
    {
        auto owned = std::make_unique<engine::SoftwareBackend>();
        engine::SoftwareBackend* shot = owned.get();
        engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
        harness.StepFrames(1);
        shot->SaveScreenshot(::testing::TempDir() + "zavel_ranking_rank_rewards.png");
        using Zavel::TestSupport::ExpectPixel;
        // Another class's tab plate beside its label, and the first range's gold panel.
        ExpectPixel(*shot, ScreenAt(ranks->buttonClassTabS->Owner()) + engine::Vec2{-70, 0},
                    kTabOther);
        ExpectPixel(*shot, ScreenAt(classA[0]->Owner()) + engine::Vec2{-250, 50},
                    {0.95f, 0.82f, 0.35f, 1});
    }
    Tap(ranks->buttonClassTabS->Owner());
    EXPECT_EQ(ranks->CurrentClass(), ClassType::class_S);
    EXPECT_EQ(ranks->List(ClassType::class_S).Owner().Parent(), ranks->objListRoot.Get());
    EXPECT_EQ(ranks->List(ClassType::class_A).Owner().Parent(), ranks->objListRootHide.Get());
    EXPECT_TRUE(ranks->buttonClassTabA->Interactable());
    EXPECT_EQ(ranks->List(ClassType::class_S).Rows().front()->textRank->GetViewText(), "1位");
    Tap(ranks->buttonOk->Owner());
    EXPECT_EQ(engine::SceneObject::FindFirstActive<Popup::CharaRankingRewardPopup>(), nullptr);
}

// Answers the server never gives: a class left out, two ids of one class, more ranges than
// panels; and the classes of the ids, an event ranking's empty one included.
TEST_F(RankingSceneServerTest, ARewardAnswerMissingAClassStillGivesEveryTabAList) {
    using Popup::CharaRankingRewardPopup;
    using ClassType = CharaRankingRewardPopup::ClassType;
    struct Case {
        const char* id;
        ClassType type;
    };
    for (const Case& c : {Case{"class_S", ClassType::class_S}, Case{"class_A", ClassType::class_A},
                          Case{"class_B", ClassType::class_B}, Case{"", ClassType::class_B},
                          Case{"class_01", ClassType::class_B}}) {
        EXPECT_EQ(CharaRankingRewardPopup::ClassOf(c.id), c.type) << c.id;
    }
    ASSERT_NE(OpenRanking(), nullptr);
    Protocol::RankingRewardListResponse response;
    response.rewardDatas.emplace();
    std::vector<Protocol::Data::RankingRewardData> six(6);
    for (std::size_t i = 0; i < six.size(); ++i) {
        six[i].rankMin = six[i].rankMax = static_cast<std::int32_t>(i + 1);
    }
    response.rewardDatas->Set("class_S", six);
    // Both name class B: the first is kept.
    response.rewardDatas->Set("class_B", {six[0]});
    response.rewardDatas->Set("unknown", six);
    auto* popup = CharaRankingRewardPopup::Create(response, "ranking_name_902", "");
    EXPECT_EQ(popup->CurrentClass(), ClassType::class_B);
    EXPECT_EQ(popup->List(ClassType::class_B).Rows().size(), 1u);
    EXPECT_TRUE(popup->List(ClassType::class_A).Rows().empty());
    Tap(popup->buttonClassTabA->Owner());
    EXPECT_EQ(popup->CurrentClass(), ClassType::class_A);
    EXPECT_EQ(popup->List(ClassType::class_A).Owner().Parent(), popup->objListRoot.Get());
    // Four panels: the fourth and every later range take the last.
    const auto& rows = popup->List(ClassType::class_S).Rows();
    ASSERT_EQ(rows.size(), 6u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->imagePanel->GetSprite(),
                  rows[i]->spritePanels[std::min<std::size_t>(i, 3)])
            << "row " << i;
    }
}

TEST_F(RankingSceneServerTest, TheJoinToggleAsksTheServerAndSlidesOnlyAfterTheResult) {
    ASSERT_NO_FATAL_FAILURE(Play(12345));
    UI::RankingTopView* top = OpenRanking();
    ASSERT_NE(top, nullptr);
    Tap(top->buttonOption->Owner());
    auto* menu = engine::SceneObject::FindFirstActive<Popup::OptionMenuPopup>();
    ASSERT_NE(menu, nullptr);
    using ToggleState = Popup::OptionMenuPopup::ToggleState;
    const auto knobAt = [&](Popup::OptionMenuPopup& popup, ToggleState state) {
        return popup.buttonRankingJoin->Owner().GetTransform().LocalPosition() ==
               popup.offsetTogglePos[static_cast<std::size_t>(state)]
                   ->GetTransform()
                   .LocalPosition();
    };
    // Taking part: the knob rests where the template put it, no slide.
    EXPECT_TRUE(knobAt(*menu, ToggleState::On));
    EXPECT_TRUE(menu->buttonRankingJoin->Interactable());
    EXPECT_EQ(menu->textHistory->GetViewText(), "ランキング履歴");

    Tap(menu->buttonRankingJoin->Owner());
    ASSERT_EQ(framework_test::NewestDialogBody(), "ランキングへの参加をやめますか？");
    Tap(framework_test::NewestSystemDialog()->buttonBottomRight->Owner());
    ASSERT_TRUE(Pump([&] { return Logged("ranking/rankingJoin") == 1u; }));
    ASSERT_TRUE(Pump(
        [&] { return framework_test::NewestDialogBody() == "ランキングへの参加をやめました"; }));
    // The redraw's pictures load under the overlay, which takes the taps until they are in.
    ASSERT_TRUE(OverlayGone());
    // The controller follows the answer, the toggle only the result dialog's OK.
    auto* controller = RankingSceneController::Instance();
    EXPECT_FALSE(controller->IsJoinRanking());
    EXPECT_TRUE(top->ListItems().empty());
    EXPECT_TRUE(top->EventListItems().empty());
    EXPECT_EQ(top->textInfo->GetViewText(), "ランキングに参加していません");
    EXPECT_EQ(menu->JoinToggleState(), ToggleState::On);
    harness.Tap(0, ScreenAt(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
    for (int frame = 0; frame < kReleaseFrames && menu->JoinToggleState() == ToggleState::On;
         ++frame) {
        harness.StepFrames(1);
    }
    EXPECT_EQ(menu->JoinToggleState(), ToggleState::Off);
    // Sliding: a tap on the knob is not taken.
    EXPECT_FALSE(menu->buttonRankingJoin->Interactable());
    harness.Tap(0, ScreenAt(menu->buttonRankingJoin->Owner()));
    harness.StepFrames(kReleaseFrames);
    EXPECT_EQ(framework_test::NewestDialogBody(), "");
    EXPECT_TRUE(knobAt(*menu, ToggleState::Off));
    EXPECT_TRUE(menu->buttonRankingJoin->Interactable());
    Tap(menu->buttonClose->Owner());
    EXPECT_EQ(engine::SceneObject::FindFirstActive<Popup::OptionMenuPopup>(), nullptr);

    // Opened again by one who does not take part: the knob slides to Off at once.
    Tap(top->buttonOption->Owner());
    menu = engine::SceneObject::FindFirstActive<Popup::OptionMenuPopup>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->JoinToggleState(), ToggleState::Off);
    EXPECT_TRUE(knobAt(*menu, ToggleState::Off));
    // And back in: the rows come back from the answer already held.
    Tap(menu->buttonRankingJoin->Owner());
    ASSERT_EQ(framework_test::NewestDialogBody(), "ランキングに参加しますか？");
    Tap(framework_test::NewestSystemDialog()->buttonBottomRight->Owner());
    EXPECT_TRUE(DialogSays("ランキングに参加しました"));
    EXPECT_TRUE(controller->IsJoinRanking());
    EXPECT_EQ(top->ListItems().size(), 1u);
    EXPECT_EQ(top->EventListItems().size(), 2u);
    EXPECT_EQ(Logged("ranking/listAll"), 1u);
}

TEST_F(RankingSceneServerTest, TheHistoryStacksUnderACharactersHistoryAndBackUnstacksThem) {
    constexpr double kWeek = 7 * 24 * 3600;
    ASSERT_NO_FATAL_FAILURE(Play(12345));
    ASSERT_TRUE(AdvanceWhenNoCallOut(kWeek));
    UI::RankingTopView* top = OpenRanking();
    ASSERT_NE(top, nullptr);
    // The pick-up notice from the menu: nothing is picked up, so no heading.
    Tap(top->buttonOption->Owner());
    Tap(engine::SceneObject::FindFirstActive<Popup::OptionMenuPopup>()->buttonPickup->Owner());
    auto* notice = engine::SceneObject::FindFirstActive<Popup::RankingNoticePopup>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->noticeList->Items().empty());
    EXPECT_FALSE(notice->objPickupHeader->ActiveSelf());
    Tap(notice->buttonOk->Owner());
    EXPECT_EQ(engine::SceneObject::FindFirstActive<Popup::RankingNoticePopup>(), nullptr);

    Tap(top->buttonOption->Owner());
    Tap(engine::SceneObject::FindFirstActive<Popup::OptionMenuPopup>()->buttonHistory->Owner());
    auto* controller = RankingSceneController::Instance();
    ASSERT_TRUE(Pump([&] { return controller->CurrentView() == ViewType::History; }));
    EXPECT_EQ(engine::SceneObject::FindFirstActive<Popup::OptionMenuPopup>(), nullptr);
    auto* history = engine::SceneObject::FindFirstActive<History::RankingHistoryView>();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->textTitle->GetViewText(), "ランキング履歴");
    // One ranking and the blank row.
    EXPECT_EQ(history->List().ItemModels().size(), 2u);
    harness.StepFrames(2);
    History::UIRankingHistoryListItem* row = nullptr;
    for (auto* cell :
         history->Owner().GetComponentsInChildren<History::UIRankingHistoryListItem>()) {
        if (cell->DataIndex == 0 && !cell->IsEmpty()) {
            row = cell;
        }
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->textRankingName->GetViewText(), "ステージ902ランキング");
    EXPECT_EQ(row->textRank->GetViewText(), "3位");
    EXPECT_EQ(row->textScore->GetViewText(), "12,345点");

    Tap(row->Owner());
    ASSERT_TRUE(Pump([&] { return controller->CurrentView() == ViewType::CharaHistory; }));
    EXPECT_EQ(Logged("ranking/rankingCharaHistory"), 1u);
    auto* periods = engine::SceneObject::FindFirstActive<History::RankingCharaHistoryView>();
    ASSERT_NE(periods, nullptr);
    EXPECT_EQ(periods->textTitle->GetViewText(), "ステージ902ランキングの履歴");
    EXPECT_FALSE(history->Owner().ActiveSelf());
    harness.StepFrames(2);
    const auto cells = periods->Owner().GetComponentsInChildren<History::UICharaHistoryListItem>();
    const auto first =
        std::find_if(cells.begin(), cells.end(), [](auto* cell) { return cell->DataIndex == 0; });
    ASSERT_NE(first, cells.end());
    EXPECT_EQ((*first)->textRank->GetViewText(), "3位");

    auto* footer = engine::SceneObject::FindFirstActive<Common::Footer::Footer>();
    ASSERT_NE(footer, nullptr);
    Tap(footer->leftButton->Owner());
    EXPECT_EQ(controller->CurrentView(), ViewType::History);
    EXPECT_EQ(engine::SceneObject::FindFirstActive<History::RankingHistoryView>(), history);
    EXPECT_TRUE(history->Owner().ActiveSelf());
    Tap(footer->leftButton->Owner());
    EXPECT_EQ(controller->CurrentView(), ViewType::Top);
    EXPECT_TRUE(top->Owner().ActiveSelf());
    EXPECT_EQ(engine::SceneObject::FindFirstActive<History::RankingHistoryView>(), nullptr);

    // The event history has a button of its own in the menu; its rows lead nowhere.
    Tap(top->buttonOption->Owner());
    auto* menu = engine::SceneObject::FindFirstActive<Popup::OptionMenuPopup>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->buttonEventHistory->Owner().ActiveInHierarchy());
    EXPECT_EQ(menu->textEventHistory->GetViewText(), "イベント履歴");
    Tap(menu->buttonEventHistory->Owner());
    ASSERT_TRUE(Pump([&] { return controller->CurrentView() == ViewType::History; }));
    EXPECT_EQ(engine::SceneObject::FindFirstActive<Popup::OptionMenuPopup>(), nullptr);
    const auto histories = server.Log().EntriesFor("ranking/rankingHistory");
    ASSERT_EQ(histories.size(), 2u);
    ASSERT_TRUE(histories[1].body && histories[1].body->Find("rankingType"));
    const auto* kind = histories[1].body->Find("rankingType")->As<std::string>();
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(*kind, "Event");
    history = engine::SceneObject::FindFirstActive<History::RankingHistoryView>();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->textTitle->GetViewText(), "イベントランキング履歴");
    EXPECT_EQ(&history->List(), history->eventHistoryList.Get());
    // Both event rankings' closed week and the blank row.
    EXPECT_EQ(history->List().ItemModels().size(), 3u);
    harness.StepFrames(2);
    History::UIRankingHistoryListItem* eventRow = nullptr;
    for (auto* cell :
         history->Owner().GetComponentsInChildren<History::UIRankingHistoryListItem>()) {
        if (cell->DataIndex == 0 && !cell->IsEmpty()) {
            eventRow = cell;
        }
    }
    ASSERT_NE(eventRow, nullptr);
    EXPECT_EQ(eventRow->textScore->GetViewText(), "12,345点");
    Tap(eventRow->Owner());
    EXPECT_EQ(controller->CurrentView(), ViewType::History);
    EXPECT_EQ(Logged("ranking/rankingCharaHistory"), 1u);
    Tap(footer->leftButton->Owner());
    EXPECT_EQ(controller->CurrentView(), ViewType::Top);
    EXPECT_EQ(returns, 0);
}

// The local server gives no EX ranking: the lists are the app's popup fed by hand.
TEST_F(RankingSceneServerTest, TheTargetListPutsThisWeeksCharactersFirstWithSeparators) {
    ASSERT_NE(OpenRanking(), nullptr);
    using Data = Protocol::Data::RankingExTargetCharaData;
    const auto chara = [](const char* name, bool isWeekly) {
        Data data;
        data.charaNameMsgId = name;
        data.isWeeksExChara = isWeekly;
        return data;
    };
    struct Case {
        std::vector<Data> list;
        std::vector<std::string> entries;  // headline texts, "-" for a separator, names
    };
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"chara_a", "A"}, {"chara_b", "B"}, {"chara_c", "C"}, {"chara_d", "D"}});
    const std::string weekly = "今週の対象キャラクター";
    const std::string target = "対象キャラクター";
    for (const Case& c :
         {Case{{chara("chara_a", true), chara("chara_b", true), chara("chara_c", true)},
               {weekly, "A", "-", "B", "-", "C"}},
          Case{{chara("chara_a", false), chara("chara_b", true), chara("chara_c", false),
                chara("chara_d", true)},
               {weekly, "B", "-", "D", target, "A", "-", "C"}},
          Case{{chara("chara_a", false)}, {target, "A"}}, Case{{}, {}}}) {
        auto* popup = Popup::ExTargetCharaPopup::Open(c.list);
        std::vector<std::string> shown;
        for (const auto& entry : popup->Entries()) {
            if (auto* item = entry->GetComponent<Popup::UITargetCharaListItem>()) {
                shown.push_back(item->textCharaName->GetViewText());
            } else if (auto* text = entry->GetComponent<UI::RankingTopView::UIText>()) {
                shown.push_back(text->GetViewText());
            } else {
                shown.push_back("-");
            }
        }
        EXPECT_EQ(shown, c.entries) << c.list.size() << " characters";
        Tap(popup->buttonOk->Owner());
    }
}

TEST(RankingHistoryPeriodTextTest, TheEndShowsItsYearOnlyInAnotherYear) {
    using Zavel::Common::Utility::DateTime;
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"G_ranking_main_0017", "{0}～{1}"},
         {"G_system_datetime_format_yyyyMMdd", "yyyy/MM/dd"},
         {"G_system_datetime_format_MMdd", "MM/dd"}});
    struct Case {
        const char* start;
        const char* end;
        const char* shown;
    };
    for (const Case& c :
         {Case{"2023-12-25T05:00:00Z", "2024-01-07T04:59:00Z", "2023/12/25～2024/01/07"},
          Case{"2024-01-01T05:00:00Z", "2024-01-14T04:59:00Z", "2024/01/01～01/14"}}) {
        History::HistoryItemModel model(Protocol::Data::RankingHistoryData{});
        model.HistoryData->startTime = DateTime::Parse(c.start);
        model.HistoryData->endTime = DateTime::Parse(c.end);
        EXPECT_EQ(model.CreatePeriodText(), c.shown) << c.start;
    }
}

TEST(RankingDetailPlaceTest, TheAroundListOpensAtTheOwnRowsShare) {
    using Protocol::Data::RankingPlayerData;
    const auto players = [](std::size_t count) {
        std::vector<RankingPlayerData> list(count);
        for (std::size_t i = 0; i < count; ++i) {
            list[i].userNo = static_cast<std::int32_t>(100 + i);
        }
        return list;
    };
    struct Case {
        std::size_t count;
        std::int32_t own;
        float position;
    };
    for (const Case& c : {Case{21, 110, 0.5f}, Case{21, 100, 1}, Case{21, 120, 0}, Case{1, 100, 1},
                          Case{0, 100, 1}, Case{5, 7, 1}}) {
        EXPECT_FLOAT_EQ(UI::DetailOpeningPosition(players(c.count), c.own), c.position)
            << c.count << " players, own " << c.own;
    }
}

TEST(RankingDetailPlaceTest, MedalsByRankClampAtBothEnds) {
    struct Case {
        std::int32_t rank;
        std::size_t medal;
    };
    for (const Case& c :
         {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, 3}, Case{99, 3}, Case{0, 0}, Case{-5, 0}}) {
        EXPECT_EQ(UI::MedalIndex(c.rank, 4), c.medal) << "rank " << c.rank;
    }
}

TEST(RankingPeriodTextTest, TheEndShowsItsYearOnlyInAnotherYear) {
    using Zavel::Common::Utility::DateTime;
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"G_ranking_main_0025", "{0}～{1}"},
         {"G_system_datetime_format_yyyyMMdd_HHmm", "yyyy/MM/dd HH:mm"}});
    struct Case {
        const char* start;
        const char* limit;
        const char* shown;
    };
    for (const Case& c :
         {Case{"2026-03-01T05:00:00Z", "2026-03-08T04:59:00Z", "2026/03/01 05:00～03/08 04:59"},
          Case{"2026-12-28T05:00:00Z", "2027-01-04T04:59:00Z",
               "2026/12/28 05:00～2027/01/04 04:59"}}) {
        EXPECT_EQ(RankingPeriodText(*DateTime::Parse(c.start), *DateTime::Parse(c.limit)), c.shown)
            << c.start;
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Ranking
