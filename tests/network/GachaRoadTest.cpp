// The gacha's road in the booted app against the local server, by taps at screen points: the
// footer menu's gacha button, the selection popup's chara button, the Gacha scene, a ten-draw
// paid in gems and confirmed, its cards, and back to a main view rebuilt from a fresh list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Loading/LoadingManager.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ShopAndScreenIdLoaders.h"
#include "Common/Transition/TransitionAnimator.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/CharaCard/CharaCardDetailPopup.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/Gacha/GachaScene.h"
#include "Scenes/Gacha/Performance/FlickChecker.h"
#include "Scenes/Gacha/Performance/GachaResultPerformance.h"
#include "Scenes/Gacha/Performance/TapChecker.h"
#include "Scenes/Gacha/Result/CharaCardIcon.h"
#include "Scenes/Gacha/Result/CharaCardImage.h"
#include "Scenes/Gacha/Result/GachaResultPanel.h"
#include "Scenes/Gacha/Result/UICharaGachaResult.h"
#include "Scenes/Gacha/Result/UICharaGachaResultPanel.h"
#include "Scenes/Gacha/Result/UISceneGachaResultPanel.h"
#include "Scenes/Gacha/UI/GachaBanner.h"
#include "Scenes/Gacha/UI/GachaBannerScroll.h"
#include "Scenes/Gacha/UI/GachaFooter.h"
#include "Scenes/Gacha/UI/GachaPlayButton.h"
#include "Scenes/Gacha/UI/GachaSelectionPopup.h"
#include "Scenes/Gacha/UI/GachaTicketCountPanel.h"
#include "Scenes/Gacha/UI/OwnItemHeader.h"
#include "Scenes/Gacha/UI/UICharaGachaPanel.h"
#include "Scenes/Gacha/UI/UIGachaMainView.h"
#include "Scenes/Gacha/UI/UISceneGachaPanel.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StandInScenes.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/software_backend.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/gacha/GachaScreenshot.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/content_assets.h"
#include "tests/support/log_capture.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::Gacha {
namespace {

using Zavel::Common::Dialog::ButtonReplaceDialog;
using Zavel::Common::UIComponents::UIButton;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;

constexpr int kReleaseFrames = 20;
constexpr std::int64_t kGems = 5000;
// The lineup's banner pictures' colours.
constexpr engine::Color kCharaBanner{230 / 255.f, 90 / 255.f, 120 / 255.f, 1};
constexpr engine::Color kSceneBanner{70 / 255.f, 140 / 255.f, 220 / 255.f, 1};
constexpr engine::Color kTicketBanner{90 / 255.f, 190 / 255.f, 110 / 255.f, 1};
constexpr engine::Color kBackdrop{0.98f, 0.93f, 0.82f, 1};

// The server on a copy of the fixtures whose new players hold enough gems for a ten-draw, and
// the coins given.
localserver::ServerOptions RichPlayers(std::int64_t coins) {
    const std::filesystem::path fixtures = std::filesystem::path(::testing::TempDir()) /
                                           ("gacha_road_fixtures_" + std::to_string(coins));
    std::filesystem::remove_all(fixtures);
    std::filesystem::copy(ZAVEL_LOCALSERVER_FIXTURES, fixtures,
                          std::filesystem::copy_options::recursive);
    std::string text = *engine::ReadAllText(fixtures / "new_player.json");
    const std::string from = "\"freeFuboGem\": 50";
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos);
    text.replace(at, from.size(), "\"freeFuboGem\": " + std::to_string(kGems));
    const std::string coinsFrom = "\"freeFuboCoin\": 1000";
    const auto coinsAt = text.find(coinsFrom);
    EXPECT_NE(coinsAt, std::string::npos);
    text.replace(coinsAt, coinsFrom.size(), "\"freeFuboCoin\": " + std::to_string(coins));
    engine::WriteAllText(fixtures / "new_player.json", text);
    localserver::ServerOptions options = Zavel::TestSupport::ServerOnTestKeys();
    options.fixtureFolder = fixtures;
    return options;
}

class GachaRoadTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    explicit GachaRoadTest(std::int64_t coins = 1000) : LocalServerFixture(RichPlayers(coins)) {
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
        for (AssetBundleItem item :
             {AssetBundleItem::Scenes__Common__FooterMenu__UITemplates__FooterMenu,
              AssetBundleItem::Scenes__Common__Footer__UITemplates__Footer,
              AssetBundleItem::Scenes__Common__CharaCard__UITemplates__DetailCharacterCard,
              AssetBundleItem::Scenes__Common__Header__UITemplates__Header,
              AssetBundleItem::Scenes__Gacha__UITemplates__GachaSelectionDialog,
              AssetBundleItem::Scenes__Gacha__UITemplates__GachaMain,
              AssetBundleItem::Scenes__Gacha__UITemplates__GachaCharaResult,
              AssetBundleItem::Scenes__Gacha__UITemplates__GachaSceneResult,
              AssetBundleItem::Scenes__Gacha__UITemplates__GachaCharaAnime,
              AssetBundleItem::Scenes__Gacha__UITemplates__GachaSceneAnime}) {
            chrome_test::ChromeFixture::ShelveTemplate(shelf, Common::Dialog::AssetPath(item));
        }
        // The lineup's banners, as the content server holds them.
        for (const char* gacha : {"gacha_0001", "gacha_0002", "gacha_0003"}) {
            Zavel::TestSupport::ShelveContentPicture(
                shelf, Zavel::Common::Resource::AssetBundle::Loader::IdLoader::GachaIdLoader::
                           GetMainBannerName(gacha));
        }
    }

    // The object's centre on the screen (the scene's canvas stands before a camera).
    static engine::Vec2 ScreenPoint(engine::SceneObject& target) {
        const auto corners = engine::RectTransform::Of(target).WorldCorners();
        return target.GetComponentInParent<engine::Canvas>()->WorldToScreen(
            (corners[0] + corners[2]) * 0.5f);
    }
    void Tap(engine::SceneObject& target) {
        harness.Tap(0, ScreenPoint(target));
        harness.StepFrames(kReleaseFrames);
    }
    template <class T>
    static T* Find() {
        return engine::SceneObject::FindFirstActive<T>();
    }
    static ButtonReplaceDialog* Dialog() { return framework_test::NewestSystemDialog(); }
    std::size_t Logged(const char* path) { return server.Log().EntriesFor(path).size(); }
    // The lottery's answer comes in real time with the clock standing; the machine's fade, the
    // performance and the screen's opening on the result then run on the clock. The machine
    // opens with a flick as a drag across the screen, and taps go through the cards.
    bool DrawShown() {
        if (!Pump([] { return Find<Performance::GachaResultPerformance>() != nullptr; }) ||
            !harness.StepUntil([] { return Find<Performance::FlickChecker>() != nullptr; },
                               kReleaseFrames * 20)) {
            return false;
        }
        const engine::Vec2 from = ScreenPoint(Find<Performance::FlickChecker>()->Owner());
        harness.TouchDown(0, from);
        harness.StepFrames(1);
        for (int step = 1; step <= 5; ++step) {
            harness.TouchMove(0, from + engine::Vec2{60.0f * static_cast<float>(step), 0});
            harness.StepFrames(1);
        }
        harness.TouchUp(0, from + engine::Vec2{300, 0});
        harness.StepFrames(1);
        return harness.StepUntil(
            [this] {
                if (auto* tap = Find<Performance::TapChecker>()) {
                    harness.Tap(0, ScreenPoint(tap->Owner()));
                }
                return Find<Result::UIGachaResult>() != nullptr &&
                       !Zavel::Common::Transition::TransitionAnimator::Instance()
                            ->ActiveTransition();
            },
            kReleaseFrames * 100);
    }
    // The result's cards once they have all come up.
    std::vector<engine::Ref<engine::SceneObject>> ShownCards() {
        harness.StepFrames(kReleaseFrames * 3);
        std::vector<engine::Ref<engine::SceneObject>> shown;
        for (const auto& card : Find<Result::UIGachaResult>()->ActivePanel()->CardList()) {
            if (card->ActiveInHierarchy()) {
                shown.push_back(card);
            }
        }
        return shown;
    }
    // The result's way back: its footer's left button.
    static engine::SceneObject& BackButton() {
        return Find<Result::UIGachaResult>()
            ->Owner()
            .GetComponentInChildren<Common::Footer::Footer>()
            ->leftButton->Owner();
    }
    // The footer menu's gacha button, then the popup's type button: the scene's main view.
    UI::UIGachaMainView* OpenGacha(engine::Ref<UIButton> UI::GachaSelectionPopup::*typeButton) {
        engine::Ref<Common::Footer::FooterMenu> menu = Common::Footer::FooterMenu::Open(
            {}, [this] { ++returns; }, nullptr, nullptr);
        harness.StepFrames(kReleaseFrames);
        Tap(menu->gachaButton->Owner());
        if (!Pump([] { return Find<UI::GachaSelectionPopup>() != nullptr; })) {
            return nullptr;
        }
        auto* popup = Find<UI::GachaSelectionPopup>();
        EXPECT_TRUE(popup->closeButton->Owner().ActiveSelf());
        Tap(((*popup).*typeButton)->Owner());
        if (!PumpUntilSceneOpen(SceneBuildIndex::Gacha)) {
            return nullptr;
        }
        return Find<UI::UIGachaMainView>();
    }
    // The chara gacha's ten-draw, confirmed, until its ten cards are up; the main view behind.
    UI::UIGachaMainView* DrawTenCharaCards() {
        auto* view = OpenGacha(&UI::GachaSelectionPopup::charaGachaButton);
        if (!view) {
            return nullptr;
        }
        Tap(view->charaPanel->playButtonMulti->button->Owner());
        if (!Dialog()) {
            return nullptr;
        }
        Tap(Dialog()->buttonBottomRight->Owner());
        return DrawShown() && ShownCards().size() == 10u ? view : nullptr;
    }
    void Shot(const std::string& name, const std::function<void(engine::SoftwareBackend&)>& check) {
        gacha_test::Shot(harness, name, check);
    }
    static bool Near(engine::Color c, engine::Color expected) {
        return gacha_test::Near(c, expected);
    }

    Zavel::TestSupport::BundleShelf shelf;
    int returns = 0;
};

TEST_F(GachaRoadTest, ATenDrawPaidInGemsFromTheFooterMenuAndBack) {
    auto* view = OpenGacha(&UI::GachaSelectionPopup::charaGachaButton);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Logged("gacha/list"), 1u);
    EXPECT_EQ(view->ActiveGachaType(), UI::UIGachaMainView::GachaType::character);
    ASSERT_NE(view->ActiveGachaData(), nullptr);
    EXPECT_EQ(view->ActiveGachaData()->gachaId, "gacha_0001");
    EXPECT_EQ(view->gachaNameText->GetViewText(), "キャラガチャ");
    const UI::UICharaGachaPanel& chara = *view->charaPanel;
    // The single paid in the player's three tickets, the multi in gems, the daily in paid gems.
    EXPECT_EQ(chara.playButtonSingle->priceText->GetViewText(), "チケット1枚");
    EXPECT_EQ(chara.playButtonMulti->drawText->GetViewText(), "10回引く");
    EXPECT_EQ(chara.playButtonMulti->priceText->GetViewText(), "ジェム3,000");
    EXPECT_EQ(chara.playButtonDaily->drawText->GetViewText(), "1日1回引く");
    Shot("zavel_gacha_main.png", [](engine::SoftwareBackend& shot) {
        // The chara gacha's rose banner left of the name, and the three buttons' plates side
        // by side above their labels, the backdrop between them (screen origin lower-left).
        EXPECT_TRUE(Near(shot.PixelAt(130, 748), kCharaBanner));
        for (const int x : {35, 235, 435}) {
            EXPECT_TRUE(Near(shot.PixelAt(x, 466), Common::Dialog::TemplateParts::OkColor)) << x;
        }
        EXPECT_TRUE(Near(shot.PixelAt(220, 466), kBackdrop));
        // The one gacha's page dot, lit, between the banner and the flick hint.
        EXPECT_TRUE(Near(shot.PixelAt(320, 601), {0.95f, 0.75f, 0.3f, 1}));
    });

    Tap(chara.playButtonMulti->button->Owner());
    ButtonReplaceDialog* confirm = Dialog();
    ASSERT_NE(confirm, nullptr);
    EXPECT_NE(confirm->textBody->GetViewText().find("キャラガチャを10回"), std::string::npos);
    EXPECT_NE(confirm->textBody->GetViewText().find("★4以上が1枚確定"), std::string::npos)
        << "the fixed-rare note of a multi";
    Tap(confirm->buttonBottomRight->Owner());
    ASSERT_TRUE(DrawShown());
    harness.StepFrames(2);
    EXPECT_EQ(Logged("gacha/lottery"), 1u);
    const auto sent = server.Log().EntriesFor("gacha/lottery")[0].body;
    ASSERT_TRUE(sent);
    EXPECT_EQ(localserver::TextAt(*sent, "paymentType"), "multi");
    EXPECT_EQ(localserver::IntegerAt(*sent, "amount"), 10);
    EXPECT_EQ(Zavel::Common::User::UserManager::Instance().UserData()->GetTotalFuboGem(),
              kGems - 3000)
        << "the server's price";
    EXPECT_EQ(ShownCards().size(), 10u);
    auto* result = Find<Result::UICharaGachaResult>();
    ASSERT_NE(result, nullptr);
    auto* panel = static_cast<Result::UICharaGachaResultPanel*>(result->ActivePanel());
    EXPECT_EQ(panel, result->multiResultPanel.Get());
    EXPECT_FALSE(view->Owner().ActiveInHierarchy()) << "the main view waits behind the cards";
    // The held gems follow the server's charge; 2,000 is twice the single price and more.
    EXPECT_TRUE(panel->playButtonSingle->Owner().ActiveInHierarchy());
    EXPECT_TRUE(panel->playButtonMulti->Owner().ActiveInHierarchy());
    const engine::Vec2 firstCard = ScreenPoint(panel->cardIconList[0]->cardImage->Owner());
    const engine::Vec2 lastCard = ScreenPoint(panel->cardIconList[9]->cardImage->Owner());
    Shot("zavel_gacha_result.png", [&](engine::SoftwareBackend& shot) {
        // The first and the last card's plates, where the main view's banner stood before.
        const engine::Color plate{0.93f, 0.45f, 0.55f, 1};
        EXPECT_TRUE(Near(shot.PixelAt(static_cast<int>(firstCard.x), static_cast<int>(firstCard.y)),
                         plate));
        EXPECT_TRUE(
            Near(shot.PixelAt(static_cast<int>(lastCard.x), static_cast<int>(lastCard.y)), plate));
        EXPECT_FALSE(Near(shot.PixelAt(130, 748), kCharaBanner));
    });
    // A card's tap opens its details as the server holds them; closing them leaves the result.
    Tap(panel->cardIconList[0]->detailButton->Owner());
    ASSERT_TRUE(Pump([] { return Find<Common::CharaCard::CharaCardDetailPopup>() != nullptr; }));
    auto* detail = Find<Common::CharaCard::CharaCardDetailPopup>();
    harness.StepFrames(kReleaseFrames);
    Tap(detail->closeButton->Owner());
    ASSERT_TRUE(Pump([] { return Find<Common::CharaCard::CharaCardDetailPopup>() == nullptr; }));
    harness.StepFrames(kReleaseFrames);

    const engine::Vec2 back = ScreenPoint(BackButton());
    harness.Tap(0, back);
    harness.StepFrames(kReleaseFrames);
    harness.Tap(0, back);  // a second tap while the list comes back does nothing
    harness.StepFrames(kReleaseFrames);
    ASSERT_TRUE(Pump([] { return Find<Result::UIGachaResult>() == nullptr; }));
    harness.StepFrames(2);
    EXPECT_EQ(Logged("gacha/list"), 2u);
    EXPECT_EQ(Logged("gacha/lottery"), 1u);
    ASSERT_TRUE(view->Owner().ActiveInHierarchy());
    EXPECT_EQ(view->ActiveGachaData()->gachaId, "gacha_0001");
    // The header holds the gems the server left, and the tickets the single is paid with.
    EXPECT_EQ(view->ownItemHeader->freeGemText->GetViewText(), std::to_string(kGems - 3000));
    EXPECT_EQ(view->ownItemHeader->ticketText->GetViewText(), "3");

    // The server has the last word: a client that believes it holds more is refused, shown
    // why, and brought back to a main view of the server's balances, nothing merged.
    chrome_test::ChromeFixture::SetBalance(0, 99999);
    harness.StepFrames(1);
    Tap(chara.playButtonMulti->button->Owner());
    ASSERT_NE(Dialog(), nullptr);
    Tap(Dialog()->buttonBottomRight->Owner());
    ASSERT_TRUE(Pump([this] { return Logged("gacha/lottery") == 2; }));
    ASSERT_TRUE(Pump([] {
        return Dialog() != nullptr && Dialog()->textBody->GetViewText() == "ジェムが足りません";
    }));
    harness.StepFrames(kReleaseFrames);
    EXPECT_EQ(Find<Result::UIGachaResult>(), nullptr);
    Tap(Dialog()->buttonBottomCenter->Owner());
    ASSERT_TRUE(Pump([this] { return Logged("gacha/list") == 3; }));
    harness.StepFrames(2);
    EXPECT_TRUE(view->Owner().ActiveInHierarchy());
    EXPECT_EQ(Zavel::Common::User::UserManager::Instance().UserData()->GetTotalFuboGem(),
              kGems - 3000);
    ASSERT_TRUE(Pump([] { return Dialog() == nullptr; }));
    harness.StepFrames(kReleaseFrames);  // the dialog's backdrop fades out

    // No request left under way: its overlay would take the tap.
    ASSERT_TRUE(
        Pump([] { return Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0; }));
    harness.StepFrames(2);
    Tap(view->gachaFooter->backButton->Owner());
    EXPECT_EQ(returns, 1) << "the pack carries the caller's way back";
}

TEST_F(GachaRoadTest, WithoutItsTemplateTheSelectionOpensNothingAndSaysSoOnce) {
    // As on a device whose content lacks the popup.
    shelf.index->entries.erase(Zavel::TestSupport::BundleShelf::KeyOf(Common::Dialog::AssetPath(
        AssetBundleItem::Scenes__Gacha__UITemplates__GachaSelectionDialog)));
    Zavel::TestSupport::LogCapture log;
    engine::Ref<Common::Footer::FooterMenu> menu = Common::Footer::FooterMenu::Open(
        {}, [this] { ++returns; }, nullptr, nullptr);
    harness.StepFrames(kReleaseFrames);
    Tap(menu->gachaButton->Owner());
    ASSERT_TRUE(Pump([this] { return Logged("gacha/bannerList") == 1u; }));
    ASSERT_TRUE(
        Pump([] { return Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0; }));
    harness.StepFrames(kReleaseFrames);
    EXPECT_EQ(Find<UI::GachaSelectionPopup>(), nullptr);
    EXPECT_EQ(log.Count("hold no template"), 1);
    EXPECT_EQ(SceneManager::Instance()->ActiveScene(), SceneBuildIndex::Splash)
        << "the player stays where they were";
    EXPECT_EQ(returns, 0);
}

TEST_F(GachaRoadTest, TheResultsPlayAgainDrawsOnceMoreAndShowsTheOneCardLarge) {
    auto* view = DrawTenCharaCards();
    ASSERT_NE(view, nullptr);
    auto* panel = Find<Result::UICharaGachaResult>()->ActivePanel();
    EXPECT_EQ(panel->playButtonSingle->priceText->GetViewText(), "ジェム300");
    // The result's buttons offer the draw once more, by the counts the server priced.
    EXPECT_EQ(panel->playButtonSingle->drawText->GetViewText(), "もう1回引く");
    EXPECT_EQ(panel->playButtonMulti->drawText->GetViewText(), "もう10回引く");

    Tap(panel->playButtonSingle->button->Owner());
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_NE(Dialog()->textBody->GetViewText().find("キャラガチャを1回"), std::string::npos);
    Tap(Dialog()->buttonBottomRight->Owner());
    ASSERT_TRUE(Pump([this] { return Logged("gacha/lottery") == 2; }));
    ASSERT_TRUE(DrawShown());
    const auto cards = ShownCards();
    auto* again = Find<Result::UICharaGachaResult>();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(again->ActivePanel(), again->singleResultPanel.Get());
    EXPECT_EQ(cards[0].Get(), &again->singleResultPanel->cardImage->Owner());
    EXPECT_EQ(again->singleResultPanel->playButtonMulti->drawText->GetViewText(), "もう10回引く")
        << "the new screen's own buttons";
    const engine::Vec2 block =
        ScreenPoint(again->singleResultPanel->cardImage->charaBlockImage->Owner());
    Shot("zavel_gacha_result_single.png", [&](engine::SoftwareBackend& shot) {
        // The block's plate beside the large card.
        EXPECT_TRUE(Near(shot.PixelAt(static_cast<int>(block.x), static_cast<int>(block.y)),
                         {0.93f, 0.45f, 0.55f, 1}));
    });
    EXPECT_EQ(Zavel::Common::User::UserManager::Instance().UserData()->GetTotalFuboGem(),
              kGems - 3000 - 300);
    EXPECT_EQ(Logged("gacha/list"), 1u) << "a play-again goes straight to the next draw";

    Tap(BackButton());
    ASSERT_TRUE(Pump([] { return Find<Result::UIGachaResult>() == nullptr; }));
    harness.StepFrames(2);
    EXPECT_EQ(Logged("gacha/list"), 2u);
    EXPECT_TRUE(view->Owner().ActiveInHierarchy());
}

TEST_F(GachaRoadTest, ARefusedPlayAgainEndsOnTheMainViewWithTheCardsGone) {
    auto* view = DrawTenCharaCards();
    ASSERT_NE(view, nullptr);
    // The client believes it holds enough for another ten; the server's 2,000 do not.
    chrome_test::ChromeFixture::SetBalance(0, 99999);
    harness.StepFrames(1);
    Tap(Find<Result::UICharaGachaResult>()->ActivePanel()->playButtonMulti->button->Owner());
    ASSERT_NE(Dialog(), nullptr);
    Tap(Dialog()->buttonBottomRight->Owner());
    ASSERT_TRUE(Pump([] {
        return Dialog() != nullptr && Dialog()->textBody->GetViewText() == "ジェムが足りません";
    }));
    harness.StepFrames(kReleaseFrames);
    Tap(Dialog()->buttonBottomCenter->Owner());
    ASSERT_TRUE(Pump([] { return Find<Result::UIGachaResult>() == nullptr; }));
    harness.StepFrames(2);
    EXPECT_EQ(Logged("gacha/list"), 2u);
    EXPECT_TRUE(view->Owner().ActiveInHierarchy());
    EXPECT_EQ(Zavel::Common::User::UserManager::Instance().UserData()->GetTotalFuboGem(),
              kGems - 3000);
}

TEST_F(GachaRoadTest, TheSceneButtonOpensTheSceneGachasWithTheMultiCutToTheCoinsHeld) {
    auto* view = OpenGacha(&UI::GachaSelectionPopup::sceneGachaButton);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ActiveGachaType(), UI::UIGachaMainView::GachaType::scene);
    EXPECT_EQ(view->ActiveGachaData()->gachaId, "gacha_0002");
    // A new player's 1,000 coins buy one draw of the cuttable 9,000-coin ten-draw.
    const UI::UISceneGachaPanel& scene = *view->scenePanel;
    EXPECT_EQ(scene.playButtonMulti->drawText->GetViewText(), "1回引く");
    EXPECT_EQ(scene.playButtonMulti->priceText->GetViewText(), "コイン900");
    EXPECT_EQ(scene.playButtonSingle->priceText->GetViewText(), "コイン1,000");
    Tap(scene.playButtonMulti->button->Owner());
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_NE(Dialog()->textBody->GetViewText().find("シーンガチャを1回"), std::string::npos);
    Tap(Dialog()->buttonBottomLeft->Owner());
    harness.StepFrames(2);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Logged("gacha/lottery"), 0u) << "No sends nothing";
}

TEST_F(GachaRoadTest, TheSceneCarouselPagesByDragAndArrowAndItsButtonsFollow) {
    auto* view = OpenGacha(&UI::GachaSelectionPopup::sceneGachaButton);
    ASSERT_NE(view, nullptr);
    UI::GachaBannerScroll& scroll = *view->sceneBannerScroll;
    ASSERT_TRUE(scroll.Owner().ActiveInHierarchy());
    EXPECT_FALSE(view->charaBannerScroll->Owner().ActiveInHierarchy());
    // The fixture's two scene gachas on a loop of four banners; the sale's end under its own.
    ASSERT_EQ(scroll.BannerList().size(), 4u);
    const auto& first = *scroll.BannerList()[0];
    EXPECT_EQ(first.GachaId(), "gacha_0002");
    EXPECT_EQ(scroll.BannerList()[1]->GachaId(), "gacha_0003");
    EXPECT_EQ(first.salesEndText->GetViewText(), "2030/12/31 14:59まで");
    EXPECT_FALSE(scroll.BannerList()[1]->salesEndText->Owner().ActiveSelf());
    EXPECT_EQ(view->ActiveGachaData()->gachaId, "gacha_0002");
    const UI::UISceneGachaPanel& scene = *view->scenePanel;
    EXPECT_TRUE(scene.playButtonMulti->Owner().ActiveSelf());
    // The scene opens without waiting for its banners' pictures, which a loaded machine brings
    // later: the shot below needs them in.
    ASSERT_TRUE(Pump([&scroll] {
        for (const auto& banner : scroll.BannerList()) {
            if (!banner->bannerImage->GetSprite()) {
                return false;
            }
        }
        return true;
    }));

    // Half the carousel's width dragged to the left brings the ticket gacha in, and its
    // buttons with it.
    const engine::Vec2 from = ScreenPoint(scroll.Owner());
    harness.TouchDown(0, from);
    harness.StepFrames(1);
    for (int step = 1; step <= 4; ++step) {
        harness.TouchMove(0, from - engine::Vec2{80.0f * static_cast<float>(step), 0});
        harness.StepFrames(1);
    }
    harness.TouchUp(0, from - engine::Vec2{320, 0});
    harness.StepFrames(kReleaseFrames);
    EXPECT_FALSE(scroll.IsSliding());
    ASSERT_NE(scroll.GetSelectedBanner(), nullptr);
    EXPECT_EQ(scroll.GetSelectedBanner()->GachaId(), "gacha_0003");
    EXPECT_NEAR(scroll.GetSelectedBanner()->ScrollPos, 0.5f, 0.01f);
    EXPECT_EQ(view->ActiveGachaData()->gachaId, "gacha_0003");
    EXPECT_EQ(view->gachaNameText->GetViewText(), "チケットガチャ");
    // Paid in tickets only, and none held: nothing to press.
    EXPECT_FALSE(scene.playButtonSingle->Owner().ActiveSelf());
    EXPECT_FALSE(scene.playButtonMulti->Owner().ActiveSelf());
    // The ticket gacha's green banner in the centre, the scene gacha's blue one to its left
    // (screen origin lower-left; the carousel's centre 180 above the screen's).
    Shot("zavel_gacha_carousel.png", [](engine::SoftwareBackend& shot) {
        EXPECT_TRUE(Near(shot.PixelAt(200, 820), kTicketBanner));
        EXPECT_TRUE(Near(shot.PixelAt(60, 825), kSceneBanner));
    });

    // The right arrow slides the next banner in: the scene gacha again, on the loop's far side.
    const UI::GachaBanner* next = nullptr;
    for (const auto& banner : scroll.BannerList()) {
        if (std::fabs(banner->ScrollPos - 0.75f) < 0.02f) {
            next = banner.Get();
        }
    }
    ASSERT_NE(next, nullptr);
    Tap(scroll.rightArrow->Owner());
    harness.StepFrames(30);
    EXPECT_EQ(view->ActiveGachaData()->gachaId, "gacha_0002");
    EXPECT_EQ(scroll.GetSelectedBanner(), next);
    EXPECT_TRUE(scene.playButtonMulti->Owner().ActiveSelf());
    EXPECT_EQ(scene.playButtonMulti->priceText->GetViewText(), "コイン900");
}

class GachaTicketRoadTest : public GachaRoadTest {
protected:
    GachaTicketRoadTest() : GachaRoadTest(10000) {}
};

TEST_F(GachaTicketRoadTest, ASceneTenDrawEarnsATicketAndMovesToTheTicketsGacha) {
    auto* view = OpenGacha(&UI::GachaSelectionPopup::sceneGachaButton);
    ASSERT_NE(view, nullptr);
    const UI::UISceneGachaPanel& scene = *view->scenePanel;
    EXPECT_EQ(scene.playButtonMulti->priceText->GetViewText(), "コイン9,000");
    EXPECT_EQ(scene.playButtonSingle->priceText->GetViewText(), "コイン1,000")
        << "no ticket method";
    EXPECT_EQ(scene.ticketCountPanel->ticketCountText->GetViewText(), "あと10回でチケット獲得");
    Tap(scene.playButtonMulti->button->Owner());
    ASSERT_NE(Dialog(), nullptr);
    Tap(Dialog()->buttonBottomRight->Owner());
    ASSERT_TRUE(DrawShown());
    harness.StepFrames(2);
    EXPECT_EQ(ShownCards().size(), 10u);
    auto* panel =
        static_cast<Result::UISceneGachaResultPanel*>(Find<Result::UIGachaResult>()->ActivePanel());
    // 1,000 coins are left: the multi is cut to the one draw they buy, and says so.
    EXPECT_EQ(panel->playButtonSingle->drawText->GetViewText(), "もう1回引く");
    EXPECT_EQ(panel->playButtonMulti->drawText->GetViewText(), "もう1回引く");
    EXPECT_EQ(panel->playButtonMulti->priceText->GetViewText(), "コイン900");
    auto* ticket = panel->ticketCountPanelWithMoveGachaButton.Get();
    ASSERT_TRUE(ticket->Owner().ActiveSelf()) << "ten draws earn the reward ticket";
    EXPECT_FALSE(panel->ticketCountPanel->Owner().ActiveSelf());
    Tap(ticket->moveGachaButton->Owner());
    ASSERT_TRUE(Pump([] { return Find<Result::UIGachaResult>() == nullptr; }));
    harness.StepFrames(2);
    ASSERT_NE(view->ActiveGachaData(), nullptr);
    EXPECT_EQ(view->ActiveGachaData()->gachaId, "gacha_0003");
    // The won ticket pays for a single; the gacha has no multi.
    ASSERT_TRUE(scene.playButtonSingle->Owner().ActiveSelf());
    EXPECT_TRUE(scene.playButtonSingle->button->IsInteractable());
    EXPECT_EQ(scene.playButtonSingle->priceText->GetViewText(), "チケット1枚");
    EXPECT_FALSE(scene.playButtonMulti->Owner().ActiveSelf());
    // Drawn with it: one ticket-paid lottery, and no ticket left to offer another.
    Tap(scene.playButtonSingle->button->Owner());
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_NE(Dialog()->textBody->GetViewText().find("チケット1枚"), std::string::npos);
    Tap(Dialog()->buttonBottomRight->Owner());
    ASSERT_TRUE(Pump([this] { return Logged("gacha/lottery") == 2; }));
    const auto sent = server.Log().EntriesFor("gacha/lottery")[1].body;
    ASSERT_TRUE(sent);
    EXPECT_EQ(localserver::TextAt(*sent, "gachaId"), "gacha_0003");
    EXPECT_EQ(localserver::TextAt(*sent, "paymentType"), "ticket");
}

}  // namespace
}  // namespace Zavel::Scenes::Gacha
