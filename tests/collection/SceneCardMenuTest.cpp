// The collection's scene-card side in the app against the local server, by taps at screen
// points: the footer's switch shows it once the server's chapters have come; two chapters
// fill the carousel with eight items tilted in turn, each with its counts, badge and "new"
// mark; the preview above fades through the owned cards of the chapter in focus every three
// seconds, drawn with the card's picture. A chapter's achievements pay once through the
// server, and every repeat of the chapter recounts its badge. A chapter opens as a run of its
// cards, filtered, sorted and favourited; opened with new cards it is reported on leaving.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "Common/Json/JsonValue.h"
#include "Common/Network/Http/Protocol/Data/SceneCollectionData.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UISelectableScrollList/UISelectableScrollList.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Collection/CharaCard/CharaCardMenu.h"
#include "Scenes/Collection/CollectionFooter.h"
#include "Scenes/Collection/CollectionSaveData.h"
#include "Scenes/Collection/CollectionScene.h"
#include "Scenes/Collection/SceneCard/Achievement/SceneCardRewardItem.h"
#include "Scenes/Collection/SceneCard/Achievement/SceneCardRewardPopup.h"
#include "Scenes/Collection/SceneCard/ChapterItem.h"
#include "Scenes/Collection/SceneCard/ChapterTitle.h"
#include "Scenes/Collection/SceneCard/Collection/RadioButton.h"
#include "Scenes/Collection/SceneCard/Collection/SceneCardCollection.h"
#include "Scenes/Collection/SceneCard/Collection/SceneCardFlavor.h"
#include "Scenes/Collection/SceneCard/Collection/SceneCardImage.h"
#include "Scenes/Collection/SceneCard/Collection/SceneCardItem.h"
#include "Scenes/Collection/SceneCard/Collection/SceneCardPreview.h"
#include "Scenes/Collection/SceneCard/Collection/SceneCardScroll.h"
#include "Scenes/Collection/SceneCard/Collection/ToggleButton.h"
#include "Scenes/Collection/SceneCard/RewardNumBadge.h"
#include "Scenes/Collection/SceneCard/SceneCardMenu.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StandInScenes.h"
#include "engine/core/random.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/support/content_assets.h"
#include "tests/framework/NewestDialog.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/expect_pixel.h"
#include "tests/support/step_frames_until.h"

namespace Zavel::Scenes::Collection::SceneCard {
namespace {

namespace Dialog = Zavel::Scenes::Common::Dialog;
using Achievement::SceneCardRewardItem;
using Achievement::SceneCardRewardPopup;

// The fixture's chapters: a new player owns scene001 and scene002 of the first one's three
// cards, none of the second's; the first pays at 1, 2 and 3 cards, the second at none.
constexpr const char* kFirst = "chapter_001";
constexpr const char* kSecond = "chapter_002";
constexpr const char* kReceive = "collection/receiveSceneCardCollectionReward";
constexpr int kMenuOpenFrames = 40;
constexpr int kSettleFrames = 60;
// The placeholder art's plain colours (content/assetbundle/Ids).
constexpr engine::Color kFirstBookmark{0x6a / 255.f, 0x8c / 255.f, 0xc8 / 255.f, 1};
constexpr engine::Color kFirstTitle{0x3a / 255.f, 0x4e / 255.f, 0x8a / 255.f, 1};
constexpr engine::Color kScene001{0xe0 / 255.f, 0x70 / 255.f, 0x50 / 255.f, 1};
constexpr engine::Color kScene002{0x50 / 255.f, 0x90 / 255.f, 0xd0 / 255.f, 1};

class SceneCardMenuTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    SceneCardMenuTest() {
        PrepareAppInBareScene();
        CollectionScene::Register(harness.GetRuntime().Scenes());
        StandInScenes::Register(harness.GetRuntime().Scenes());
        for (const auto item :
             {Dialog::AssetBundleItem::Scenes__Common__FooterMenu__UITemplates__FooterMenu,
              Dialog::AssetBundleItem::Scenes__Collection__UITemplates__CharaCardMenu,
              Dialog::AssetBundleItem::Scenes__Collection__UITemplates__CollectionFooter,
              Dialog::AssetBundleItem::Scenes__Collection__UITemplates__SceneCardMenu,
              Dialog::AssetBundleItem::Scenes__Collection__UITemplates__SceneCardAchievement,
              Dialog::AssetBundleItem::Scenes__Collection__UITemplates__SceneCardCollection}) {
            chrome_test::ChromeFixture::ShelveTemplate(shelf, Dialog::AssetPath(item));
        }
        for (const char* chapter : {kFirst, kSecond}) {
            ShelvePicture(std::string("Ids/SeriesPartChapter/") + chapter + "/pan_slot_" + chapter);
            ShelvePicture(std::string("Ids/SeriesPartChapter/") + chapter + "/scn_title_" +
                          chapter);
        }
        for (const char* card : {"scene001", "scene002"}) {
            ShelvePicture(std::string("Ids/SceneCard/") + card + "/scn_cardL_" + card);
        }
        Register();
        harness.Boot();
        harness.StepFrames(2);
    }

    void ShelvePicture(const std::string& assetPath) {
        Zavel::TestSupport::ShelveContentPicture(shelf, assetPath);
    }

    // From the footer menu's collection button, then the footer's switch once the chapters
    // have come.
    SceneCardMenu* EnterSceneSide() {
        auto* footerMenu = Zavel::Scenes::Common::Footer::FooterMenu::Open(
            {}, [this] { ++returns; }, nullptr, nullptr);
        harness.StepFrames(kMenuOpenFrames);
        Tap(footerMenu->collectionButton->Owner());
        if (!PumpUntilSceneOpen(SceneBuildIndex::Collection)) {
            return nullptr;
        }
        scene = engine::SceneObject::FindFirstActive<CollectionScene>();
        SceneCardMenu* menu = scene ? scene->SceneCardMenu() : nullptr;
        if (!menu || !Until([&] { return menu->IsInitialized(); })) {
            return nullptr;
        }
        harness.StepFrames(kSettleFrames);
        Tap(scene->Footer()->switchButton->Owner());
        if (!Until([&] { return menu->Owner().ActiveInHierarchy(); })) {
            return nullptr;
        }
        harness.StepFrames(kSettleFrames);
        return menu;
    }

    static ChapterItem* Centred(const SceneCardMenu& menu) {
        const engine::RectTransform* selected = menu.scrollList->SelectedObject();
        for (const auto& item : menu.Items()) {
            if (selected && &item->Owner() == &selected->Owner()) {
                return item.Get();
            }
        }
        return nullptr;
    }
    static std::string Badge(const ChapterItem& item) {
        return item.rewardNumBadge->Owner().ActiveSelf()
                   ? item.rewardNumBadge->rewardCountText->GetText()
                   : "hidden";
    }
    static std::string Shown(const SceneCardMenu& menu) {
        return menu.DisplaySceneCard() ? menu.DisplaySceneCard()->sceneCardId : "none";
    }
    // Steps frames on the clock until the condition holds, for at most 10 s of real time:
    // fades, clips and the preview's timer run on the frames' time.
    bool Until(const std::function<bool()>& condition) {
        return Zavel::TestSupport::StepFramesUntil(harness, condition);
    }

    // The preview's next change: a little over its three seconds on the unscaled clock.
    void NextPreviewTick() { harness.StepFrames(3 * 60 + 10); }

    SceneCardRewardPopup* OpenAchievements(ChapterItem& item) {
        Tap(item.rewardListButton->Owner());
        SceneCardRewardPopup* popup = nullptr;
        Until([&] {
            popup = engine::SceneObject::FindFirstActive<SceneCardRewardPopup>();
            return popup != nullptr;
        });
        harness.StepFrames(5);
        return popup;
    }
    std::size_t Logged(const char* path) { return server.Log().EntriesFor(path).size(); }

    // A tap on a chapter's bookmark, and its screen once its run is built.
    Collection::SceneCardCollection* OpenChapter(SceneCardMenu& menu, ChapterItem& item) {
        Tap(item.chapterButton->Owner());
        Collection::SceneCardCollection* view = nullptr;
        Until([&] {
            view = menu.CollectionView();
            return view && view->Owner().ActiveInHierarchy() &&
                   view->sceneCardScroll->IsInitialized() && !menu.Owner().ActiveSelf() &&
                   view->SelectedSceneCardItem() != nullptr;
        });
        harness.StepFrames(kSettleFrames);
        return view;
    }
    static Collection::ToggleButton& ToggleOf(Collection::RadioButton& radio,
                                              const std::string& id) {
        for (const auto& toggle : radio.Toggles()) {
            if (toggle->id == id) {
                return *toggle;
            }
        }
        throw std::runtime_error("no toggle " + id);
    }
    void TapAndSettle(engine::SceneObject& object) {
        Tap(object);
        harness.StepFrames(kSettleFrames);
    }
    static std::string Run(const Collection::SceneCardCollection& view) {
        std::string ids;
        for (const auto* card : view.NowSceneCardList()) {
            ids += (ids.empty() ? "" : ",") + card->sceneCardId;
        }
        return ids;
    }
    static std::string Focused(const Collection::SceneCardCollection& view) {
        return view.SelectedSceneCard() ? view.SelectedSceneCard()->sceneCardId : "none";
    }

    Zavel::TestSupport::BundleShelf shelf;
    CollectionScene* scene = nullptr;
    int returns = 0;
};

TEST_F(SceneCardMenuTest, TwoChaptersFillTheCarouselAndThePreviewFadesThroughTheOwnedCards) {
    engine::Random::SeedShared(7);
    SceneCardMenu* menu = EnterSceneSide();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(scene->CharaCardMenu()->Owner().ActiveInHierarchy());
    ASSERT_EQ(menu->Items().size(), 8u) << "two chapters repeat to at least six";
    for (std::size_t i = 0; i < menu->Items().size(); ++i) {
        SCOPED_TRACE(i);
        const ChapterItem& item = *menu->Items()[i];
        const bool isFirst = i % 2 == 0;
        EXPECT_EQ(item.Owner().Name(), isFirst ? kFirst : kSecond);
        const float tilt = item.Owner().GetTransform().LocalEulerAngles().z;
        EXPECT_NEAR(std::remainder(tilt - (i % 2 == 1 ? 3.0f : -3.0f), 360.0f), 0, 0.01f);
        EXPECT_EQ(item.collectCount->GetText(), isFirst ? "2/3" : "0/3");
        EXPECT_EQ(Badge(item), isFirst ? "2" : "hidden");
        EXPECT_EQ(item.newImage->ActiveSelf(), isFirst) << "never shown: its owned cards are new";
    }
    // Two owned cards, shuffled: the preview takes each in turn and starts over.
    ASSERT_EQ(Centred(*menu)->ChapterId(), kFirst);
    const std::string first = Shown(*menu);
    ASSERT_TRUE(first == "scene001" || first == "scene002") << first;
    NextPreviewTick();
    const std::string second = Shown(*menu);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second == "scene001" || second == "scene002") << second;
    NextPreviewTick();
    EXPECT_EQ(Shown(*menu), first);

    harness.StepFrames(kSettleFrames);
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* shot = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    harness.StepFrames(1);
    shot->SaveScreenshot(::testing::TempDir() + "zavel_collection_scene_menu.png");
    using Zavel::TestSupport::ExpectPixel;
    ExpectPixel(*shot, ScreenAt(menu->sceneCardPreview->Owner()),
                first == "scene001" ? kScene001 : kScene002);
    ExpectPixel(*shot, ScreenAt(menu->chapterTitle->Owner()), kFirstTitle);
    ExpectPixel(*shot, ScreenAt(Centred(*menu)->bookmarkImage->Owner()) + engine::Vec2{0, -40},
                kFirstBookmark);

    // The next chapter takes the title at once and the preview at the next tick: it owns
    // nothing, so the preview shows the unowned look.
    Tap(menu->rightArrowButton->Owner());
    ASSERT_TRUE(Until([&] { return Centred(*menu) && Centred(*menu)->ChapterId() == kSecond; }));
    harness.StepFrames(kSettleFrames);
    EXPECT_EQ(menu->DisplayChapterItem()->ChapterId(), kSecond);
    NextPreviewTick();
    EXPECT_EQ(Shown(*menu), "none");
    const auto* shown = menu->sceneCardPreview->ShownImage();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->unownCardImage->Owner().ActiveSelf());
    EXPECT_FALSE(shown->sceneCardImage->Owner().ActiveSelf());

    // Back to the chara-card side and again: the chapters stay as they were.
    Tap(scene->Footer()->switchButton->Owner());
    ASSERT_TRUE(Until([&] { return scene->CharaCardMenu()->Owner().ActiveInHierarchy(); }));
    EXPECT_FALSE(menu->Owner().ActiveInHierarchy());
    harness.StepFrames(kSettleFrames);
    Tap(scene->Footer()->switchButton->Owner());
    ASSERT_TRUE(Until([&] { return menu->Owner().ActiveInHierarchy(); }));
    EXPECT_EQ(menu->Items().size(), 8u);
}

TEST_F(SceneCardMenuTest, TheMenuOpensOnTheChapterOpenedLast) {
    CollectionSaveData saved;
    saved.sceneCollectionChapterId = kSecond;
    saved.Save();
    SceneCardMenu* menu = EnterSceneSide();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(Centred(*menu), nullptr);
    EXPECT_EQ(Centred(*menu)->ChapterId(), kSecond);
    EXPECT_EQ(menu->DisplayChapterItem()->ChapterId(), kSecond);
    EXPECT_EQ(Shown(*menu), "none") << "it owns no card";
}

TEST_F(SceneCardMenuTest, AnAchievementPaysOnceAndEveryRepeatOfItsChapterRecounts) {
    SceneCardMenu* menu = EnterSceneSide();
    ASSERT_NE(menu, nullptr);
    ChapterItem* centred = Centred(*menu);
    ASSERT_NE(centred, nullptr);
    SceneCardRewardPopup* popup = OpenAchievements(*centred);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->GetText(), "第一部 第一章");
    ASSERT_EQ(popup->Items().size(), 3u);
    // Reached at 1 and 2 of the owned 2; 2 of 3 towards the last.
    const struct {
        bool receivable;
        bool gauge;
        const char* condition;
    } rows[] = {{true, false, "シーンカードを1枚集める"},
                {true, false, "シーンカードを2枚集める"},
                {false, true, "シーンカードを3枚集める"}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const SceneCardRewardItem& row = *popup->Items()[i];
        EXPECT_EQ(row.receiveButton->Owner().ActiveSelf(), rows[i].receivable);
        EXPECT_EQ(row.gaugeBlock->ActiveSelf(), rows[i].gauge);
        EXPECT_FALSE(row.gotRewardImage->Owner().ActiveSelf());
        EXPECT_EQ(row.conditionText->GetText(), rows[i].condition);
    }
    const SceneCardRewardItem& towards = *popup->Items()[2];
    EXPECT_EQ(towards.gaugeText->GetText(), "2/3");
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(towards.gaugeImage->Owner()).SizeDelta().x, 200);

    // Two taps in consecutive frames send one receipt.
    SceneCardRewardItem& first = *popup->Items()[0];
    const std::size_t before = Logged(kReceive);
    Tap(first.receiveButton->Owner());
    harness.StepFrames(1);
    Tap(first.receiveButton->Owner());
    ASSERT_TRUE(
        Until([] { return framework_test::NewestDialogBody() == "達成報酬を受け取りました"; }));
    EXPECT_EQ(Logged(kReceive), before + 1);
    EXPECT_TRUE(first.gotRewardImage->Owner().ActiveSelf());
    EXPECT_FALSE(first.receiveButton->Owner().ActiveSelf());
    for (const auto& item : menu->Items()) {
        EXPECT_EQ(Badge(*item), item->ChapterId() == kFirst ? "1" : "hidden") << "every repeat";
    }
    Tap(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner());
    harness.StepFrames(10);
    Tap(popup->closeButton->Owner());
    harness.StepFrames(10);

    // Opened again, from another repeat of the chapter, the row shows what the server paid.
    ChapterItem* repeat = menu->Items()[2].Get();
    ASSERT_EQ(repeat->ChapterId(), kFirst);
    popup = OpenAchievements(*repeat);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Items()[0]->gotRewardImage->Owner().ActiveSelf());
    EXPECT_FALSE(popup->Items()[0]->receiveButton->Owner().ActiveSelf());
    EXPECT_TRUE(popup->Items()[1]->receiveButton->Owner().ActiveSelf());
}

TEST_F(SceneCardMenuTest, AChapterOpensItsRunThatFiltersSortsAndFavouritesOnTheServer) {
    SceneCardMenu* menu = EnterSceneSide();
    ASSERT_NE(menu, nullptr);
    Collection::SceneCardCollection* view = OpenChapter(*menu, *Centred(*menu));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->chapterNameText->GetText(), "第一部 第一章");
    EXPECT_EQ(view->ownCardNumText->GetText(), "所持数 2/3");
    EXPECT_EQ(Run(*view), "scene001,scene002,scene003");
    EXPECT_EQ(Focused(*view), "scene001");
    EXPECT_EQ(view->chapterSceneNumText->GetText(), "No.1");
    EXPECT_TRUE(view->newImage->ActiveSelf()) << "a chapter never shown: owned cards are new";
    ASSERT_EQ(view->Items().size(), 3u);
    EXPECT_EQ(view->Items()[1]->cardNumberText->GetText(), "No.2");

    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* shot = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    harness.StepFrames(1);
    shot->SaveScreenshot(::testing::TempDir() + "zavel_collection_scene_run.png");
    using Zavel::TestSupport::ExpectPixel;
    ExpectPixel(*shot, ScreenAt(view->sceneCardPreview->Owner()), kScene001);
    // The next card of the run, below the focused one, shows its own picture.
    ExpectPixel(*shot, ScreenAt(view->Items()[1]->Owner()), kScene002);

    // A tap two places down glides there and announces only that card.
    TapAndSettle(view->Items()[2]->Owner());
    EXPECT_EQ(Focused(*view), "scene003");
    EXPECT_FALSE(view->favoriteButton->IsInteractable()) << "not owned";
    EXPECT_TRUE(view->noBgImage->Owner().ActiveSelf());
    EXPECT_FALSE(view->newImage->ActiveSelf());

    // Owned only: the focused card is left out, so the run starts at its first.
    TapAndSettle(ToggleOf(*view->filterRadioButton, "Own").Owner());
    EXPECT_EQ(Run(*view), "scene001,scene002");
    EXPECT_EQ(Focused(*view), "scene001");
    // By date got, newest first: both came at registration, so by number, downwards; with
    // every card, the one not owned after them.
    TapAndSettle(ToggleOf(*view->sortTypeRadioButton, "GetDate").Owner());
    TapAndSettle(view->sortButton->Owner());
    EXPECT_FALSE(view->sortButton->IsOn());
    EXPECT_EQ(Run(*view), "scene002,scene001");
    TapAndSettle(ToggleOf(*view->filterRadioButton, "All").Owner());
    EXPECT_EQ(Run(*view), "scene002,scene001,scene003");

    // The favourite is the server's; under Favorite an unmarked card stays until the next
    // change.
    const std::string marked = Focused(*view);
    ASSERT_NE(marked, "scene003");
    TapAndSettle(view->favoriteButton->Owner());
    ASSERT_TRUE(Until([&] { return view->favoriteOnImage->ActiveSelf(); }));
    EXPECT_EQ(Logged("sceneCard/changeFavorite"), 1u);
    TapAndSettle(ToggleOf(*view->filterRadioButton, "Favorite").Owner());
    EXPECT_EQ(Run(*view), marked);
    TapAndSettle(view->favoriteButton->Owner());
    ASSERT_TRUE(Until([&] { return !view->favoriteOnImage->ActiveSelf(); }));
    EXPECT_EQ(Run(*view), marked) << "kept until the next change";
    TapAndSettle(ToggleOf(*view->filterRadioButton, "All").Owner());
    TapAndSettle(ToggleOf(*view->filterRadioButton, "Favorite").Owner());
    EXPECT_EQ(Run(*view), "");
    EXPECT_EQ(Focused(*view), "none");
    EXPECT_FALSE(view->favoriteButton->IsInteractable());
    const auto* empty = view->sceneCardPreview->ShownImage();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->noCardText->GetText(), "お気に入りのシーンカードがありません");
    EXPECT_EQ(view->sceneCardFlavor->flavorText->GetText(), "―");
    // Back to All, the card focused before comes back.
    TapAndSettle(ToggleOf(*view->filterRadioButton, "All").Owner());
    EXPECT_EQ(Focused(*view), marked);

    // Back in the menu the chapter is no longer new, on every repeat; a second opening shows
    // no new card.
    TapAndSettle(view->backButton->Owner());
    ASSERT_TRUE(Until([&] { return menu->Owner().ActiveInHierarchy(); }));
    for (const auto& item : menu->Items()) {
        EXPECT_FALSE(item->newImage->ActiveSelf());
    }
    view = OpenChapter(*menu, *Centred(*menu));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Focused(*view), "scene001");
    EXPECT_FALSE(view->newImage->ActiveSelf());
    TapAndSettle(view->backButton->Owner());
    ASSERT_TRUE(Until([&] { return menu->Owner().ActiveInHierarchy(); }));

    // Leaving reports the chapter once and keeps it as the last opened.
    Tap(scene->Footer()->backButton->Owner());
    ASSERT_TRUE(Until([&] { return returns == 1; }));
    const auto stored = server.Log().EntriesFor("collection/storeDisplayedCollectionIds");
    ASSERT_EQ(stored.size(), 1u);
    const auto* list = stored[0].body ? stored[0].body->Find("chapterIdList") : nullptr;
    const auto* ids = list ? list->As<Zavel::Common::Json::JsonArray>() : nullptr;
    ASSERT_NE(ids, nullptr);
    ASSERT_EQ(ids->size(), 1u);
    EXPECT_EQ(*(*ids)[0].As<std::string>(), kFirst);
    const auto saved = Zavel::Common::SavePrefs::SavePrefs::Get<CollectionSaveData>(
        Zavel::Common::SavePrefs::SaveKey::Collection);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->sceneCollectionChapterId, kFirst);
}

}  // namespace
}  // namespace Zavel::Scenes::Collection::SceneCard
