// The detail page in the booted app against the local server, by taps at screen points: from
// the footer menu into the Gacha scene, its detail button for the chara gacha, its banner, the
// odds and cards the server draws from, closed, then the scene gacha's page, and the main view
// after.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "App/AppTemplates.h"
#include "Common/Data/GlobalDataManager.h"
#include "Common/Loading/LoadingManager.h"
#include "Common/Network/Http/Protocol/TitleInfoRequest.h"
#include "Common/Network/Http/Protocol/TitleInfoResponse.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ShopAndScreenIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/Resource/AssetBundle/Loader/Loader/ItemIconLoader.h"
#include "Common/Transition/TransitionAnimator.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/Gacha/Detail/GachaContentTable.h"
#include "Scenes/Gacha/Detail/GachaContentTableRow.h"
#include "Scenes/Gacha/Detail/GachaDetail.h"
#include "Scenes/Gacha/Detail/GachaRarityTable.h"
#include "Scenes/Gacha/Detail/HeaderElement.h"
#include "Scenes/Gacha/Detail/ImageElement.h"
#include "Scenes/Gacha/Detail/TextElement.h"
#include "Scenes/Gacha/GachaScene.h"
#include "Scenes/Gacha/SpriteCache/GachaSpriteManager.h"
#include "Scenes/Gacha/UI/GachaFooter.h"
#include "Scenes/Gacha/UI/GachaPlayButton.h"
#include "Scenes/Gacha/UI/GachaSelectionPopup.h"
#include "Scenes/Gacha/UI/UICharaGachaPanel.h"
#include "Scenes/Gacha/UI/UIGachaMainView.h"
#include "Scenes/Gacha/UI/UISceneGachaPanel.h"
#include "Scenes/StandInScenes.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/gacha/GachaScreenshot.h"
#include "tests/network/BoardArtShelf.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/content_assets.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::Gacha {
namespace {

using Zavel::Common::UIComponents::UIButton;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;

constexpr int kReleaseFrames = 20;
// The detail page's look (its template's placeholder colours).
constexpr engine::Color kHeaderPlate{0.93f, 0.45f, 0.55f, 1};
constexpr engine::Color kStars{0.95f, 0.7f, 0.1f, 1};
constexpr engine::Color kBgmMark{0.35f, 0.6f, 0.9f, 1};
// The lineup's detail banners (content pictures).
constexpr engine::Color kCharaBanner{0xE8 / 255.f, 0x6A / 255.f, 0x3A / 255.f, 1};
constexpr engine::Color kSceneBanner{0x3A / 255.f, 0x7C / 255.f, 0xD8 / 255.f, 1};

// The cards of the chara and the scene gacha's lineups (content/server/gacha.json).
constexpr const char* kCharaLineup[] = {"chara_card_001_01", "chara_card_002_01",
                                        "chara_card_003_01", "chara_card_004_01",
                                        "chara_card_005_01"};
constexpr const char* kSceneLineup[] = {"scene001", "scene002", "scene003",
                                        "scene004", "scene005", "scene006"};

class GachaDetailRoadTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    GachaDetailRoadTest() {
        // A scene still open when an earlier test's app ended left its pictures cached.
        SpriteCache::GachaSpriteManager::Destroy();
        engine::Screen::SetSize(640, 1136);
        engine::Runtime& runtime = harness.GetRuntime();
        Zavel::App::AppTemplates::Register(runtime.Templates());
        runtime.Scenes().Register(static_cast<int>(SceneBuildIndex::Splash), "Splash", [] {
            engine::SceneObject::Create("BareScene")->AddComponent<framework_test::BareScene>();
        });
        GachaScene::Register(runtime.Scenes());
        StandInScenes::Register(runtime.Scenes());
        Register();
        harness.Boot();
        harness.StepFrames(2);
        // The item definitions the title scene keeps: which gems and coins are the paid ones.
        const auto info = Call<Zavel::Common::Network::Http::Protocol::TitleInfoRequest,
                               Zavel::Common::Network::Http::Protocol::TitleInfoResponse>(
            {"", "android", host->AppVersion()});
        if (info && info->commonItemDefinition) {
            Zavel::Common::Data::GlobalDataManager::Instance().SetGetDisplayItemDatas(
                *info->commonItemDefinition);
        }
        for (AssetBundleItem item :
             {AssetBundleItem::Scenes__Common__FooterMenu__UITemplates__FooterMenu,
              AssetBundleItem::Scenes__Common__Footer__UITemplates__Footer,
              AssetBundleItem::Scenes__Common__Header__UITemplates__Header,
              AssetBundleItem::Scenes__Gacha__UITemplates__GachaSelectionDialog,
              AssetBundleItem::Scenes__Gacha__UITemplates__GachaMain,
              AssetBundleItem::Scenes__Gacha__UITemplates__GachaDetail}) {
            chrome_test::ChromeFixture::ShelveTemplate(shelf, Common::Dialog::AssetPath(item));
        }
        Zavel::TestSupport::ShelveContentPicture(shelf, "Ids/Item/gacha_ticket_01_S");
        for (const char* gacha : {"gacha_0001", "gacha_0002", "gacha_0003"}) {
            Zavel::TestSupport::ShelveContentPicture(
                shelf, Zavel::Common::Resource::AssetBundle::Loader::IdLoader::GachaIdLoader::
                           GetMainBannerName(gacha));
        }
        for (const char* banner : {"gacha_chara", "gacha_scene"}) {
            Zavel::TestSupport::ShelveContentPicture(
                shelf, std::string("Scenes/Gacha/UITexturesGachaDetailBanner/") + banner);
        }
        // The lineups' cards as the first download leaves them: their small pictures, and the
        // chara cards' blocks of the board art.
        namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;
        for (const char* card : kCharaLineup) {
            Zavel::TestSupport::ShelveContentPicture(
                shelf, IdLoader::CharaCardIdLoader::GetCardSmallName(card));
        }
        for (const char* card : kSceneLineup) {
            Zavel::TestSupport::ShelveContentPicture(
                shelf, IdLoader::SceneCardIdLoader::GetCardSmallName(card));
        }
        Zavel::TestSupport::ShelveBoardArt(shelf);
        // The rows' small card icons and the frames the content holds.
        using Zavel::Common::Network::Http::Protocol::Data::ItemType;
        using Zavel::Common::Resource::AssetBundle::Loader::Loader::ItemIconLoader;
        for (const ItemType type : {ItemType::chara_card, ItemType::scene_card}) {
            chrome_test::ChromeFixture::ShelveTemplate(shelf, ItemIconLoader::SmallIconPath(type));
        }
        Zavel::TestSupport::ShelveContentPicture(
            shelf, "Ids/Loader/CharaCardFrames/CommonIconS_cha_cardframe_rank_low");
        using SceneFrame =
            Zavel::Common::Resource::AssetBundle::Loader::Loader::SceneCardFrameLoader;
        for (int rarity = 1; rarity <= 5; ++rarity) {
            Zavel::TestSupport::ShelveContentPicture(
                shelf, SceneFrame::GetFrameSpriteName(SceneFrame::FrameType::S, rarity));
        }
    }

    ~GachaDetailRoadTest() override {
        Zavel::Common::Data::GlobalDataManager::Instance().SetGetDisplayItemDatas(std::nullopt);
    }

    static engine::Vec2 ScreenPoint(engine::SceneObject& target) {
        const auto corners = engine::RectTransform::Of(target).WorldCorners();
        return target.GetComponentInParent<engine::Canvas>()->WorldToScreen(
            (corners[0] + corners[2]) * 0.5f);
    }
    // A tap once nothing covers the screen: no loading cover, no scene change.
    bool TapWhenUncovered(engine::SceneObject& target) {
        if (!Pump([] {
                return Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0 &&
                       !Zavel::Common::Transition::TransitionAnimator::Instance()
                            ->ActiveTransition();
            })) {
            return false;
        }
        harness.StepFrames(kReleaseFrames);
        harness.Tap(0, ScreenPoint(target));
        harness.StepFrames(kReleaseFrames);
        return true;
    }
    template <class T>
    static T* Find() {
        return engine::SceneObject::FindFirstActive<T>();
    }
    UI::UIGachaMainView* OpenCharaGacha() {
        engine::Ref<Common::Footer::FooterMenu> menu = Common::Footer::FooterMenu::Open(
            {}, [] {}, nullptr, nullptr);
        harness.StepFrames(kReleaseFrames);
        if (!TapWhenUncovered(menu->gachaButton->Owner()) ||
            !Pump([] { return Find<UI::GachaSelectionPopup>() != nullptr; })) {
            return nullptr;
        }
        harness.StepFrames(kReleaseFrames);
        if (!TapWhenUncovered(Find<UI::GachaSelectionPopup>()->charaGachaButton->Owner()) ||
            !PumpUntilSceneOpen(SceneBuildIndex::Gacha)) {
            return nullptr;
        }
        return Find<UI::UIGachaMainView>();
    }
    // The detail button's page once it is fully shown and the cover has gone.
    Detail::GachaDetail* OpenDetail(UI::UIGachaMainView& view) {
        if (!TapWhenUncovered(view.gachaDetailButton->Owner()) || !Pump([] {
                auto* page = Find<Detail::GachaDetail>();
                return page && page->canvasGroup->Alpha() == 1 &&
                       Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0;
            })) {
            return nullptr;
        }
        harness.StepFrames(kReleaseFrames);
        return Find<Detail::GachaDetail>();
    }
    std::vector<std::string> DetailAsks() {
        std::vector<std::string> ids;
        for (const auto& entry : server.Log().EntriesFor("gacha/detailElement")) {
            ids.push_back(entry.body ? localserver::TextAt(*entry.body, "gachaId").value_or("")
                                     : "");
        }
        return ids;
    }
    // The shown banner of the page's first block, by its picture's name and size.
    static std::string Banner(engine::SceneObject& block) {
        auto* element = block.GetComponent<Detail::ImageElement>();
        if (!element || !block.ActiveSelf() || !element->image->GetSprite()) {
            return "";
        }
        const auto size = engine::RectTransform::Of(block).SizeDelta();
        const std::string& name = element->image->GetSprite()->name;
        return name.substr(name.rfind('/') + 1) + " " + std::to_string(static_cast<int>(size.x)) +
               "x" + std::to_string(static_cast<int>(size.y));
    }
    // The page's blocks made from the answer (its eight templates come first).
    static std::vector<engine::SceneObject*> Blocks(Detail::GachaDetail& page) {
        std::vector<engine::SceneObject*> blocks;
        for (std::size_t i = 8; i < page.content->ChildCount(); ++i) {
            blocks.push_back(page.content->Child(i));
        }
        return blocks;
    }
    // The shown rarity rows as "stars width: share", top down.
    static std::vector<std::string> RarityRows(Detail::GachaRarityTable& table) {
        std::vector<std::string> rows;
        for (const auto& row : table.rarityRows) {
            if (row->Owner().ActiveSelf()) {
                rows.push_back(
                    std::to_string(static_cast<int>(row->starImage->GetSprite()->rect.width)) +
                    ":" + row->text->GetViewText());
            }
        }
        return rows;
    }
    void Shot(const std::string& name, const std::function<void(engine::SoftwareBackend&)>& check) {
        gacha_test::Shot(harness, name, check);
    }
    static bool Near(engine::Color c, engine::Color expected) {
        return gacha_test::Near(c, expected);
    }
    static engine::Color PixelAt(engine::SoftwareBackend& shot, engine::Vec2 at) {
        return shot.PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    Zavel::TestSupport::BundleShelf shelf;
};

TEST_F(GachaDetailRoadTest, TheDetailButtonShowsTheOddsTheServerDrawsByAndClosesBackToTheView) {
    UI::UIGachaMainView* view = OpenCharaGacha();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->ActiveGachaData()->gachaId, "gacha_0001");
    // The play buttons' icons: the single paid in the player's tickets shows the ticket's
    // picture, the daily in paid gems the template's own mark.
    const auto& chara = *view->charaPanel;
    ASSERT_TRUE(Pump([&chara] {
        const auto& sprite = chara.playButtonSingle->itemIconImage->GetSprite();
        return sprite && sprite->name.find("gacha_ticket_01") != std::string::npos &&
               chara.playButtonDaily->Owner().ActiveInHierarchy();
    }));
    const engine::Vec2 ticketAt = ScreenPoint(chara.playButtonSingle->itemIconImage->Owner());
    const engine::Vec2 paidGemAt = ScreenPoint(chara.playButtonDaily->itemIconImage->Owner());
    const engine::Vec2 detailAt = ScreenPoint(view->gachaDetailButton->Owner());
    Shot("zavel_gacha_main_icons.png", [&](engine::SoftwareBackend& shot) {
        EXPECT_TRUE(Near(PixelAt(shot, ticketAt), {210 / 255.f, 50 / 255.f, 60 / 255.f, 1}));
        EXPECT_TRUE(Near(PixelAt(shot, paidGemAt), {0.85f, 0.3f, 0.85f, 1}));
        // The detail button's plate beside its label.
        EXPECT_TRUE(Near(PixelAt(shot, detailAt + engine::Vec2{-40, 0}), {0.3f, 0.3f, 0.38f, 1}));
    });

    Detail::GachaDetail* page = OpenDetail(*view);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(DetailAsks(), std::vector<std::string>{"gacha_0001"});
    EXPECT_EQ(page->frameHeader->GetViewText(), "ガチャ詳細");
    const auto blocks = Blocks(*page);
    ASSERT_EQ(blocks.size(), 5u);
    // The banner the lineup names, at its picture's own size, above the gacha's name.
    EXPECT_EQ(Banner(*blocks[0]), "gacha_chara 540x180");
    EXPECT_EQ(blocks[1]->GetComponent<Detail::HeaderElement>()->text->GetViewText(),
              "キャラガチャ");
    EXPECT_NE(blocks[2]->GetComponent<Detail::TextElement>()->text->GetViewText().find("★4以上"),
              std::string::npos);
    // The lineup's weights 30, 170 and 800 of 1,000, highest rarity first (five stars of 20
    // with gaps of 4 are 116 wide).
    auto& rarity = *blocks[3]->GetComponent<Detail::GachaRarityTable>();
    EXPECT_EQ(RarityRows(rarity), (std::vector<std::string>{"116:3.0%", "92:17.0%", "68:80.0%"}));
    // Each rarity's share split among its cards, the special-music card marked.
    auto& cards = *blocks[4]->GetComponent<Detail::GachaContentTable>();
    EXPECT_EQ(cards.headerText->GetViewText(), "出現するキャラカード");
    ASSERT_EQ(cards.contentTableRows.size(), 5u);
    auto row = [&cards](std::size_t i) {
        return static_cast<Detail::CharaCardTableRow*>(cards.contentTableRows[i].Get());
    };
    EXPECT_EQ(row(0)->cardNameText->GetViewText(), "キャラ5");
    EXPECT_EQ(row(0)->ratioText->GetViewText(), "3.000%");
    EXPECT_TRUE(row(0)->bgmIconImage->Owner().ActiveSelf());
    EXPECT_EQ(row(1)->ratioText->GetViewText(), "8.500%");
    EXPECT_FALSE(row(1)->bgmIconImage->Owner().ActiveSelf());
    EXPECT_EQ(row(4)->cardNameText->GetViewText(), "キャラ2");
    EXPECT_EQ(row(4)->ratioText->GetViewText(), "40.000%");

    const engine::Vec2 bannerAt = ScreenPoint(*blocks[0]);
    const engine::Vec2 bannerEdgeAt = bannerAt + engine::Vec2{-260, 80};
    const engine::Vec2 headerAt = ScreenPoint(*blocks[1]) + engine::Vec2{-200, 0};
    const engine::Vec2 starAt =
        ScreenPoint(rarity.rarityRows[0]->starImage->Owner()) + engine::Vec2{-48, 0};
    const engine::Vec2 gapAt =
        ScreenPoint(rarity.rarityRows[0]->starImage->Owner()) + engine::Vec2{-36, 0};
    const engine::Vec2 bgmAt = ScreenPoint(row(0)->bgmIconImage->Owner()) + engine::Vec2{-20, 0};
    // Left of the card's initial, clear of the frame and of the block in the icon's corner.
    const engine::Vec2 firstIconAt = ScreenPoint(*row(0)->iconPos) + engine::Vec2{-25, 25};
    const engine::Vec2 secondIconAt = ScreenPoint(*row(1)->iconPos) + engine::Vec2{-25, 25};
    Shot("zavel_gacha_detail.png", [&](engine::SoftwareBackend& shot) {
        // The banner at its middle and near its corner, the heading's plate, the first star
        // of the five-star row and the gap after it, and the special-music mark of the first
        // card.
        EXPECT_TRUE(Near(PixelAt(shot, bannerAt), kCharaBanner));
        EXPECT_TRUE(Near(PixelAt(shot, bannerEdgeAt), kCharaBanner));
        EXPECT_TRUE(Near(PixelAt(shot, headerAt), kHeaderPlate));
        EXPECT_TRUE(Near(PixelAt(shot, starAt), kStars));
        EXPECT_FALSE(Near(PixelAt(shot, gapAt), kStars));
        EXPECT_TRUE(Near(PixelAt(shot, bgmAt), kBgmMark));
        // The rows' small card pictures: chara_card_005_01's indigo, chara_card_003_01's magenta.
        EXPECT_TRUE(
            Near(PixelAt(shot, firstIconAt), {0x6A / 255.f, 0x4A / 255.f, 0xD8 / 255.f, 1}));
        EXPECT_TRUE(
            Near(PixelAt(shot, secondIconAt), {0xC8 / 255.f, 0x3A / 255.f, 0x8A / 255.f, 1}));
    });

    ASSERT_TRUE(TapWhenUncovered(page->closeButton->Owner()));
    ASSERT_TRUE(Pump([] { return Find<Detail::GachaDetail>() == nullptr; }));

    // The scene gacha's page: four rarities, a row past the template's three, each card in the
    // row of its own rarity.
    ASSERT_TRUE(TapWhenUncovered(view->gachaFooter->switchButton->Owner()));
    harness.StepFrames(60);  // the switch's clip runs on the clock
    ASSERT_EQ(view->ActiveGachaType(), UI::UIGachaMainView::GachaType::scene);
    ASSERT_EQ(view->ActiveGachaData()->gachaId, "gacha_0002");
    page = OpenDetail(*view);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(DetailAsks(), (std::vector<std::string>{"gacha_0001", "gacha_0002"}));
    const auto sceneBlocks = Blocks(*page);
    ASSERT_EQ(sceneBlocks.size(), 5u);
    EXPECT_EQ(Banner(*sceneBlocks[0]), "gacha_scene 540x180");
    const engine::Vec2 sceneBannerAt = ScreenPoint(*sceneBlocks[0]);
    EXPECT_EQ(RarityRows(*sceneBlocks[3]->GetComponent<Detail::GachaRarityTable>()),
              (std::vector<std::string>{"116:0.5%", "92:19.5%", "68:50.0%", "44:30.0%"}));
    auto& scenes = *sceneBlocks[4]->GetComponent<Detail::GachaContentTable>();
    EXPECT_EQ(scenes.headerText->GetViewText(), "出現するシーンカード");
    ASSERT_EQ(scenes.contentTableRows.size(), 6u);
    auto* first = static_cast<Detail::SceneCardTableRow*>(scenes.contentTableRows[0].Get());
    EXPECT_EQ(first->cardNameText->GetViewText(), "満月の湖");
    EXPECT_EQ(first->ratioText->GetViewText(), "0.250%");
    const engine::Vec2 sceneIconAt = ScreenPoint(*first->iconPos) + engine::Vec2{-25, 25};
    Shot("zavel_gacha_detail_scene.png", [&](engine::SoftwareBackend& shot) {
        EXPECT_TRUE(Near(PixelAt(shot, sceneBannerAt), kSceneBanner));
        // The first row's small picture, scene005's violet.
        EXPECT_TRUE(
            Near(PixelAt(shot, sceneIconAt), {0xB0 / 255.f, 0x60 / 255.f, 0xC0 / 255.f, 1}));
    });

    // Each card's icon wears the frame of the rarity the rest of the game gives it: scene003
    // the fourth's, scene001 the third's. The page is dragged to its end to show their rows.
    struct FramedRow {
        std::size_t row;
        const char* name;
        const char* ratio;
        engine::Color frame;
        engine::Color picture;
    };
    const FramedRow framed[] = {
        {2,
         "星降る丘",
         "9.750%",
         {0xAA / 255.f, 0x5A / 255.f, 0xC8 / 255.f, 1},
         {0xD0 / 255.f, 0xB0 / 255.f, 0x40 / 255.f, 1}},
        {4,
         "夕焼けの帰り道",
         "50.000%",
         {0x50 / 255.f, 0x82 / 255.f, 0xD2 / 255.f, 1},
         {0xE0 / 255.f, 0x70 / 255.f, 0x50 / 255.f, 1}},
    };
    const engine::Vec2 dragFrom = ScreenPoint(scenes.contentTableRows[0]->Owner());
    for (int drag = 0; drag < 3; ++drag) {
        harness.TouchDown(0, dragFrom);
        harness.StepFrames(1);
        for (int step = 1; step <= 8; ++step) {
            harness.TouchMove(0, dragFrom + engine::Vec2{0, 40.f * step});
            harness.StepFrames(1);
        }
        harness.TouchUp(0, dragFrom + engine::Vec2{0, 320});
        harness.StepFrames(90);  // the page's own glide on the manual clock
    }
    EXPECT_GT(engine::RectTransform::Of(*page->content).AnchoredPosition().y, 300)
        << "the drags moved the page on";
    std::vector<std::pair<engine::Vec2, engine::Vec2>> framedAt;
    for (const FramedRow& f : framed) {
        auto* row = static_cast<Detail::SceneCardTableRow*>(scenes.contentTableRows[f.row].Get());
        EXPECT_EQ(row->cardNameText->GetViewText(), f.name);
        EXPECT_EQ(row->ratioText->GetViewText(), f.ratio);
        // Just inside the icon's left edge, on the frame's rim, and the picture inside it.
        const auto corners = engine::RectTransform::Of(*row->iconPos).WorldCorners();
        auto* canvas = row->iconPos->GetComponentInParent<engine::Canvas>();
        const engine::Vec2 low = canvas->WorldToScreen(corners[0]);
        const engine::Vec2 high = canvas->WorldToScreen(corners[2]);
        framedAt.emplace_back(engine::Vec2{low.x + (high.x - low.x) * 0.03f, (low.y + high.y) / 2},
                              ScreenPoint(*row->iconPos) + engine::Vec2{-25, 25});
    }
    Shot("zavel_gacha_detail_scene_rows.png", [&](engine::SoftwareBackend& shot) {
        for (std::size_t i = 0; i < framedAt.size(); ++i) {
            SCOPED_TRACE(framed[i].name);
            EXPECT_TRUE(Near(PixelAt(shot, framedAt[i].first), framed[i].frame));
            EXPECT_TRUE(Near(PixelAt(shot, framedAt[i].second), framed[i].picture));
        }
    });

    ASSERT_TRUE(TapWhenUncovered(page->closeButton->Owner()));
    ASSERT_TRUE(Pump([] { return Find<Detail::GachaDetail>() == nullptr; }));
    // The main view is as it was, its buttons live.
    EXPECT_TRUE(view->Owner().ActiveInHierarchy());
    EXPECT_EQ(view->ActiveGachaData()->gachaId, "gacha_0002");
    EXPECT_TRUE(view->scenePanel->playButtonSingle->button->IsInteractable());
}

}  // namespace
}  // namespace Zavel::Scenes::Gacha
