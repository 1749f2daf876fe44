// The ranking detail's two lists on their recycled cells: against the local server, by taps and
// drags at screen points, a top list longer than its cells rebinds them as a finger drags it to
// its end; the surrounding players' list opens at the own row's share of the list; a picture
// that arrives after its cell was rebound stays off the new row.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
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
#include "Common/UIComponents/UICellRecycleScrollView/UICellRecycleScrollView.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/ColorConstants.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/Common/Profile/OtherProfilePopupOpener.h"
#include "Scenes/Ranking/RankingScene.h"
#include "Scenes/Ranking/RankingSceneController.h"
#include "Scenes/Ranking/UI/DetailListItemModel.h"
#include "Scenes/Ranking/UI/RankingDetailView.h"
#include "Scenes/Ranking/UI/RankingTopView.h"
#include "Scenes/Ranking/UI/UINormalRankingListItem.h"
#include "Scenes/Ranking/UI/UIRankingDetailList.h"
#include "Scenes/Ranking/UI/UIRankingDetailListItem.h"
#include "Scenes/StandInScenes.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/text/number_format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "tests/chrome/ChromeFixture.h"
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
using Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView;
using RankArea = UI::RankingDetailView::RankArea;

constexpr int kDetailReleaseFrames = 20;
// As the template authors them: the own row's plate and the first medal.
constexpr engine::Color kDetailOwnRow{1.0f, 0.93f, 0.7f, 1};
constexpr engine::Color kDetailGold{0.95f, 0.78f, 0.2f, 1};
// The fixture's four rivals of the normal ranking, and twelve in their place: with the two
// players the top list's ten players and its blank row outnumber the cells a list makes.
constexpr const char* kFixtureRivals = "\"rivalScores\": [500000, 20000, 8000, 3000]";
constexpr const char* kTwelveRivals =
    "\"rivalScores\": [500000, 300000, 200000, 100000, 50000, 8000, 7000, 6000, 5000, 4000, "
    "3000, 2000]";
// The top ten with the own player at 15,000 and the other at 9,000.
const std::vector<std::int64_t> kTopScores{500000, 300000, 200000, 100000, 50000,
                                           15000,  9000,   8000,   7000,   6000};
constexpr std::size_t kOwnIndex = 5;
constexpr std::size_t kOtherIndex = 6;

// The rank's text beside its medal: none for the first three.
std::string RankText(std::size_t index) {
    return index < 3 ? "" : std::to_string(index + 1) + "位";
}

// Another player's profile, as asked for.
struct ProfilesAskedFor : Common::Profile::OtherProfilePopupOpener {
    std::vector<std::int32_t> opened;
    void Open(std::int32_t userNo) override { opened.push_back(userNo); }
};

class RankingDetailListTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    RankingDetailListTest()
        : LocalServerFixture(PatchedFixtures("detail_rivals_" + std::to_string(::getpid()),
                                             "puzzle.json", kFixtureRivals, kTwelveRivals)) {
        PrepareAppInBareScene();
        RankingScene::Register(harness.GetRuntime().Scenes());
        StandInScenes::Register(harness.GetRuntime().Scenes());
        for (const auto item :
             {Dialog::AssetBundleItem::Scenes__Common__FooterMenu__UITemplates__FooterMenu,
              Dialog::AssetBundleItem::Scenes__Common__Footer__UITemplates__Footer,
              Dialog::AssetBundleItem::Scenes__Common__Header__UITemplates__Header,
              Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingTop,
              Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingDetail}) {
            chrome_test::ChromeFixture::ShelveTemplate(shelf, Dialog::AssetPath(item));
        }
        for (const std::string& picture :
             {IdLoader::CharaIdLoader::GetRankingCharaImageName("chara_001"),
              IdLoader::RankingClassIdLoader::GetClassIconName("class_A"),
              IdLoader::CharaCardIdLoader::GetCardSmallName("chara_card_001_01"),
              IdLoader::ProfileIconIdLoader::GetPath("")}) {
            Zavel::TestSupport::ShelveContentPicture(shelf, picture);
        }
        firstDeviceId = Register();
        harness.Boot();
        harness.StepFrames(2);
    }

    ~RankingDetailListTest() override {
        Common::Profile::OtherProfilePopupOpener::Set(nullptr);
        Common::ChromeLoads::Set(nullptr);
    }

    // One play of the ranking's stage, finished through the server's own calls.
    void PlayRankingStage(std::int64_t score) {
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

    // From the footer menu's ranking button, once the rows' pictures are in.
    UI::RankingTopView* EnterRanking() {
        auto* menu = Common::Footer::FooterMenu::Open(
            {}, [] {}, nullptr, nullptr);
        harness.StepFrames(kDetailReleaseFrames);
        TapAt(menu->rankingButton->Owner());
        if (!PumpUntilSceneOpen(SceneBuildIndex::Ranking) || !CoverGone()) {
            return nullptr;
        }
        return engine::SceneObject::FindFirstActive<UI::RankingTopView>();
    }

    bool CoverGone() {
        return Pump(
            [] { return Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0; });
    }

    void TapAt(engine::SceneObject& object) {
        harness.Tap(0, ScreenAt(object));
        harness.StepFrames(kDetailReleaseFrames);
    }

    // A finger pressed at the list's centre and moved `distance` points up the screen in
    // steps, then lifted; the frames after it let the list come to rest.
    void DragUp(engine::ScrollRect& list, float distance) {
        const engine::Vec2 from = ScreenAt(list.Owner());
        harness.TouchDown(0, from);
        harness.StepFrames(1);
        constexpr int kSteps = 10;
        for (int step = 1; step <= kSteps; ++step) {
            harness.TouchMove(0,
                              from + engine::Vec2{0, distance * static_cast<float>(step) / kSteps});
            harness.StepFrames(1);
        }
        harness.TouchUp(0, from + engine::Vec2{0, distance});
        harness.StepUntil([&] { return list.Velocity() == engine::Vec2{}; }, 600);
        harness.StepFrames(2);
    }

    // The view from the app's template on the Ranking scene's canvas, filled with `response`,
    // once both lists have bound their cells.
    UI::RankingDetailView* DetailOf(const Protocol::RankingDetailResponse& response) {
        auto* top = engine::SceneObject::FindFirstActive<UI::RankingTopView>();
        UI::RankingDetailView* view = nullptr;
        Common::ChromeLoads::Current().Template(
            Dialog::AssetPath(Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingDetail),
            nullptr, [&](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
                engine::SceneObject* made = Common::InstantiateTemplate(asset);
                made->SetParent(top->Owner().Parent(), false);
                view = made->GetComponent<UI::RankingDetailView>();
            });
        if (!Pump([&] { return view != nullptr; })) {
            return nullptr;
        }
        bool ready = false;
        view->Init("", response, [&] { ready = true; });
        return Pump([&] { return ready; }) ? view : nullptr;
    }

    static std::int32_t OwnUserNo() {
        return Zavel::Common::User::UserManager::Instance().UserData()->UserNo();
    }

    // `count` players ranked in order, each with an icon and a block of their own; every
    // other one carries a title too wide for its mask.
    static std::vector<Protocol::Data::RankingPlayerData> Players(int count, int ownAt) {
        std::vector<Protocol::Data::RankingPlayerData> players;
        for (int i = 0; i < count; ++i) {
            Protocol::Data::RankingPlayerData player;
            player.userNo = i == ownAt ? OwnUserNo() : 5000 + i;
            player.rank = i + 1;
            player.score = 900000 - i * 1000;
            player.playerName = "プレイヤー" + std::to_string(i + 1);
            player.titleMsgId = i % 2 == 0 ? "title_wide" : "";
            const std::string number = std::to_string(1000 + i);
            player.profileIconId = "p_icon_test_" + number;
            player.fuboIconId = "chara_card_" + number + "_01";
            players.push_back(std::move(player));
        }
        return players;
    }

    static UICellRecycleScrollView& CellsOf(const UI::RankingDetailView& view, RankArea area) {
        return *view.detailLists[static_cast<std::size_t>(area)]
                    ->Owner()
                    .GetComponent<UICellRecycleScrollView>();
    }

    // Whether the cell lies wholly inside its list's viewport on the screen.
    static bool ShowsWhole(const UI::RankingDetailView& view, RankArea area,
                           engine::SceneObject& cell) {
        const auto box = [](engine::SceneObject& object) {
            const auto corners = engine::RectTransform::Of(object).WorldCorners();
            auto* canvas = object.GetComponentInParent<engine::Canvas>();
            return std::pair{canvas->WorldToScreen(corners[0]), canvas->WorldToScreen(corners[2])};
        };
        const auto [cellLow, cellHigh] = box(cell);
        const auto [listLow, listHigh] = box(view.lists[static_cast<std::size_t>(area)]->Owner());
        return cellLow.y >= listLow.y - 0.5f && cellHigh.y <= listHigh.y + 0.5f;
    }

    Zavel::TestSupport::BundleShelf shelf;
    std::string firstDeviceId;
};

TEST_F(RankingDetailListTest, ATopListLongerThanItsCellsRebindsThemAsAFingerDragsItToItsEnd) {
    auto profiles = std::make_shared<ProfilesAskedFor>();
    Common::Profile::OtherProfilePopupOpener::Set(profiles);
    // The first player plays lower; a second one, the own, plays higher.
    ASSERT_NO_FATAL_FAILURE(PlayRankingStage(9000));
    std::int32_t other = 0;
    server.Api().WithPlayer(firstDeviceId, [&](const localserver::Player& p) { other = p.userNo; });
    Register();
    ASSERT_NO_FATAL_FAILURE(PlayRankingStage(15000));
    UI::RankingTopView* top = EnterRanking();
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->ListItems().size(), 1u);
    TapAt(top->ListItems().front()->buttonDetail->Owner());
    ASSERT_TRUE(
        Pump([] { return RankingSceneController::Instance()->CurrentView() == ViewType::Detail; }));
    auto* view = engine::SceneObject::FindFirstActive<UI::RankingDetailView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(CoverGone());

    // Ten players and the blank row on fewer cells than that.
    const UI::UIRankingDetailList& list = *view->detailLists[0];
    ASSERT_EQ(list.ItemModels().size(), kTopScores.size() + 1);
    const auto& cells = CellsOf(*view, RankArea::TopRank).Cells();
    ASSERT_LT(cells.size(), list.ItemModels().size());
    const std::set<const void*> madeCells = [&] {
        std::set<const void*> made;
        for (const auto& cell : cells) {
            made.insert(cell.Get());
        }
        return made;
    }();
    // Every cell that shows a player shows the one of its place, and the own row is marked.
    const auto expectRowsOfTheirPlaces = [&] {
        for (UI::UIRankingDetailListItem* row : view->Rows(RankArea::TopRank)) {
            const auto index = static_cast<std::size_t>(row->DataIndex);
            ASSERT_LT(index, kTopScores.size());
            SCOPED_TRACE(::testing::Message() << "row " << index);
            EXPECT_EQ(row->textScore->GetViewText(),
                      engine::FormatNumber(kTopScores[index], "0,#"));
            EXPECT_EQ(row->textRank->GetViewText(), RankText(index));
            EXPECT_EQ(row->IsOwn(), index == kOwnIndex);
            EXPECT_EQ(row->imageItemBase->GetSprite(), row->spriteItemBase[index == kOwnIndex]);
            EXPECT_TRUE(row->imageItemBase->Owner().ActiveSelf());
        }
    };
    {
        SCOPED_TRACE("as opened");
        expectRowsOfTheirPlaces();
        EXPECT_EQ(view->Rows(RankArea::TopRank).front()->DataIndex, 0);
    }

    DragUp(*view->lists[0], 700);
    {
        SCOPED_TRACE("dragged to the end");
        expectRowsOfTheirPlaces();
        // The same cells, now down to the tenth player and the blank row.
        std::set<const void*> after;
        for (const auto& cell : cells) {
            after.insert(cell.Get());
        }
        EXPECT_EQ(after, madeCells);
        const auto rows = view->Rows(RankArea::TopRank);
        ASSERT_FALSE(rows.empty());
        EXPECT_GT(rows.front()->DataIndex, 0);
        EXPECT_EQ(rows.back()->DataIndex, static_cast<std::int32_t>(kTopScores.size()) - 1);
    }
    const auto bound = list.BoundCells();
    ASSERT_FALSE(bound.empty());
    auto* blank = static_cast<UI::UIRankingDetailListItem*>(bound.back());
    EXPECT_EQ(blank->DataIndex, static_cast<std::int32_t>(kTopScores.size()));
    EXPECT_TRUE(blank->IsEmpty());
    EXPECT_FALSE(blank->imageItemBase->Owner().ActiveSelf());

    // The picture: the blank row's place shows the view's blue, the own row its plate.
    const auto rows = view->Rows(RankArea::TopRank);
    const auto own = std::find_if(rows.begin(), rows.end(), [](auto* row) { return row->IsOwn(); });
    ASSERT_NE(own, rows.end());
    {
        auto owned = std::make_unique<engine::SoftwareBackend>();
        engine::SoftwareBackend* shot = owned.get();
        engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
        harness.StepFrames(1);
        shot->SaveScreenshot(::testing::TempDir() + "zavel_ranking_detail_recycled.png");
        using Zavel::TestSupport::ExpectPixel;
        ExpectPixel(*shot, ScreenAt(blank->Owner()), Common::ColorConstants::BackgroundBlue);
        ExpectPixel(*shot, ScreenAt((*own)->Owner()) + engine::Vec2{290, -40}, kDetailOwnRow);
    }

    // A rebound cell opens the player it shows now; the own row opens nothing.
    const auto otherRow =
        std::find_if(rows.begin(), rows.end(), [](auto* row) { return row->DataIndex == 6; });
    ASSERT_NE(otherRow, rows.end());
    TapAt((*own)->Owner());
    TapAt((*otherRow)->Owner());
    EXPECT_EQ(profiles->opened, std::vector<std::int32_t>{other});

    // The other tab in front, on its orange; back on the first tab the list is where it was left.
    const float place = view->lists[0]->VerticalNormalizedPosition();
    TapAt(view->buttonTabMyRank->Owner());
    EXPECT_EQ(view->ShownTab(), RankArea::MyRank);
    EXPECT_EQ(view->detailLists[1]->Owner().Parent(), view->offsetShowPos.Get());
    EXPECT_EQ(view->imageBgUnder->GetColor(), Common::ColorConstants::BackgroundOrange);
    EXPECT_FALSE(view->buttonTabMyRank->IsInteractable());
    // Around the own place: two above, two below.
    const auto around = view->Rows(RankArea::MyRank);
    ASSERT_EQ(around.size(), 5u);
    EXPECT_TRUE(around[2]->IsOwn());
    TapAt(view->buttonTabTopRank->Owner());
    EXPECT_EQ(view->ShownTab(), RankArea::TopRank);
    EXPECT_EQ(view->imageBgUnder->GetColor(), Common::ColorConstants::BackgroundBlue);
    EXPECT_FLOAT_EQ(view->lists[0]->VerticalNormalizedPosition(), place);
}

TEST_F(RankingDetailListTest, TheSurroundingListOpensAtTheOwnRowsShareOfTheList) {
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"title_wide", "とても長い称号がここに入ってマスクからはみ出すほどの長さになります"}});
    ASSERT_NE(EnterRanking(), nullptr);
    struct Case {
        const char* name;
        int count;
        int ownAt;  // -1: the own player is not listed
        float position;
    };
    for (const Case& c : {Case{"own in the middle of 21", 21, 10, 0.5f},
                          Case{"own first of 21", 21, 0, 1}, Case{"own last of 21", 21, 20, 0},
                          Case{"own alone", 1, 0, 1}, Case{"own not listed", 21, -1, 1}}) {
        SCOPED_TRACE(c.name);
        Protocol::RankingDetailResponse response;
        response.topPlayerDataList = Players(3, -1);
        response.surroundingPlayerDataList = Players(c.count, c.ownAt);
        UI::RankingDetailView* view = DetailOf(response);
        ASSERT_NE(view, nullptr);
        EXPECT_NEAR(view->lists[1]->VerticalNormalizedPosition(), c.position, 0.01f);
        const auto rows = view->Rows(RankArea::MyRank);
        ASSERT_FALSE(rows.empty());
        const auto own =
            std::find_if(rows.begin(), rows.end(), [](auto* row) { return row->IsOwn(); });
        if (c.ownAt < 0) {
            EXPECT_EQ(own, rows.end());
            EXPECT_EQ(rows.front()->DataIndex, 0);
        } else {
            ASSERT_NE(own, rows.end());
            EXPECT_EQ((*own)->DataIndex, c.ownAt);
            // Shown there, were the tab in front: the hidden list keeps its place beside it.
            TapAt(view->buttonTabMyRank->Owner());
            EXPECT_TRUE(ShowsWhole(*view, RankArea::MyRank, (*own)->Owner()));
        }
        engine::SceneObject::Destroy(&view->Owner());
        harness.StepFrames(1);
    }

    // A missing or empty list shows no row, not even the blank one; the other tab keeps its
    // players.
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing" : "empty");
        Protocol::RankingDetailResponse response;
        response.topPlayerDataList = Players(3, -1);
        if (!missing) {
            response.surroundingPlayerDataList.emplace();
        }
        UI::RankingDetailView* view = DetailOf(response);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->detailLists[1]->BoundCells().empty());
        EXPECT_EQ(view->Rows(RankArea::TopRank).size(), 3u);
        engine::SceneObject::Destroy(&view->Owner());
        harness.StepFrames(1);
    }
}

// Sprites held until the test hands them over, the newest first, each named by its path.
class PicturesHeldBack : public Common::ChromeLoads {
public:
    void Sprite(const std::string& path, LoadChecker* checker,
                Callback<const engine::Sprite> callback) override {
        if (checker) {
            checker->LoadStart();
        }
        held.push_back({path, checker, std::move(callback)});
    }
    void HandOverNewestFirst() {
        for (auto it = held.rbegin(); it != held.rend(); ++it) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = it->path;
            it->callback(sprite);
            if (it->checker) {
                it->checker->LoadFinish();
            }
        }
        held.clear();
    }

private:
    struct Held {
        std::string path;
        LoadChecker* checker;
        Callback<const engine::Sprite> callback;
    };
    std::vector<Held> held;
};

TEST_F(RankingDetailListTest, APictureThatArrivesAfterItsCellWasReboundStaysOffTheNewRow) {
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"title_wide", "とても長い称号がここに入ってマスクからはみ出すほどの長さになります"}});
    ASSERT_NE(EnterRanking(), nullptr);
    auto loads = std::make_shared<PicturesHeldBack>();
    Common::ChromeLoads::Set(loads);
    Protocol::RankingDetailResponse response;
    response.topPlayerDataList = Players(40, -1);
    UI::RankingDetailView* view = DetailOf(response);
    ASSERT_NE(view, nullptr);
    // Past the first titles' rest, so that they move when the list is dragged.
    harness.StepFrames(200);
    ASSERT_TRUE(view->Rows(RankArea::TopRank).front()->IsTitleScrolling());

    // Far down the list, every cell rebound at least once; then every picture asked for comes
    // in, the late ones last.
    DragUp(*view->lists[0], 1500);
    const auto rows = view->Rows(RankArea::TopRank);
    ASSERT_FALSE(rows.empty());
    ASSERT_GT(rows.front()->DataIndex, static_cast<std::int32_t>(rows.size()));
    loads->HandOverNewestFirst();
    harness.StepFrames(2);
    // Where the cells' template holds its title.
    const float titleStart = CellsOf(*view, RankArea::TopRank)
                                 .cellBase->GetComponent<UI::UIRankingDetailListItem>()
                                 ->textTitle->Owner()
                                 .GetTransform()
                                 .LocalPosition()
                                 .x;
    for (UI::UIRankingDetailListItem* row : rows) {
        const auto& player = *row->ItemModel()->PlayerData;
        SCOPED_TRACE(::testing::Message() << "row " << row->DataIndex);
        ASSERT_TRUE(row->imageProfileIcon->Enabled());
        EXPECT_EQ(row->imageProfileIcon->GetSprite()->name,
                  IdLoader::ProfileIconIdLoader::GetPath(player.profileIconId));
        ASSERT_TRUE(row->imageCharaBlock->Enabled());
        EXPECT_EQ(row->imageCharaBlock->GetSprite()->name,
                  IdLoader::CharaCardIdLoader::GetBlockBaseName(player.fuboIconId));
        // The title of this binding only: a row without one shows none, standing at its start,
        // where the cell's earlier player's title was moving.
        EXPECT_EQ(row->textTitle->GetViewText().empty(), player.titleMsgId.empty());
        EXPECT_EQ(row->IsTitleScrolling(), !player.titleMsgId.empty());
        if (player.titleMsgId.empty()) {
            EXPECT_FLOAT_EQ(row->textTitle->Owner().GetTransform().LocalPosition().x, titleStart);
        }
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Ranking
