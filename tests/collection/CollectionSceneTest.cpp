// The collection scene in the app against the local server, by taps at screen points: the
// footer menu's collection button enters it on the server's collections; the carousel opens
// on the main deck's collection, else the saved one, else the first; the arrows page it, and
// only a collection the player owns a card of changes the picture and the saved collection;
// the hide button leaves only the picture; the footer's switch keeps the chara-card side
// while the scene-card side has nothing to show; back stores the browsing position and
// leaves. The picture as drawn shows only the
// name frame on its card's cover side.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/CharaCardDetailData.h"
#include "Common/Network/Http/Protocol/Data/CharaCollectionData.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UISelectableScrollList/UISelectableScrollList.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Collection/CharaCard/CharaCardImage.h"
#include "Scenes/Collection/CharaCard/CharaCardItem.h"
#include "Scenes/Collection/CharaCard/CharaCardMenu.h"
#include "Scenes/Collection/CharaCard/CharaCardNameFrame.h"
#include "Scenes/Collection/CharaCard/UsePointGauge.h"
#include "Scenes/Collection/CollectionFooter.h"
#include "Scenes/Collection/CollectionSaveData.h"
#include "Scenes/Collection/CollectionScene.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StandInScenes.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/expect_pixel.h"
#include "tests/support/log_capture.h"

namespace Zavel::Scenes::Collection {
namespace {

namespace Dialog = Zavel::Scenes::Common::Dialog;
using CharaCard::CharaCardItem;
using CharaCard::CharaCardMenu;
using Zavel::Common::SavePrefs::SaveKey;
using Zavel::Common::SavePrefs::SavePrefs;

// The fixture's collections in the answer's order; a new player owns only the first one's
// card, whose cover leaves the right side free.
constexpr const char* kSceneFirst = "collection_chara_001";
// The paging test walks from the third collection through this one to the first and back, so the
// three ids must stay neighbours in the server's answer.
constexpr const char* kSceneSecond = "collection_chara_002";
constexpr const char* kThird = "collection_chara_003";
constexpr const char* kSceneOwnedCard = "chara_card_001_01";
// Stepped between opening the footer menu and tapping it: a tap goes to the button's screen point,
// so the menu has to be in place by then.
constexpr int kSceneMenuOpenFrames = 40;
// Long enough for a page's glide and the picture's fade.
constexpr int kSceneSettleFrames = 90;
// As the templates author them (CollectionTemplates.cpp).
constexpr engine::Color kScenePicture{0.98f, 0.95f, 0.88f, 1};
// Compared with drawn pixels in the picture test, so a change of a template's colour has to be
// repeated here.
constexpr engine::Color kNameFrame{0.3f, 0.25f, 0.45f, 1};
constexpr engine::Color kUnowned{0.45f, 0.45f, 0.5f, 1};

// Boots the app once per test, since gtest builds a new fixture for each. The saved preferences
// are the state the carousel's opening depends on, so a test that relies on a key sets or deletes
// it before it calls Enter.
class CollectionSceneTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    CollectionSceneTest() {
        PrepareAppInBareScene();
        CollectionScene::Register(harness.GetRuntime().Scenes());
        StandInScenes::Register(harness.GetRuntime().Scenes());
        // The footer menu is the way in, and the other two are the scene's own parts. Templates
        // are shelved before Boot, ahead of the first frame that could ask for one.
        for (const auto item :
             {Dialog::AssetBundleItem::Scenes__Common__FooterMenu__UITemplates__FooterMenu,
              Dialog::AssetBundleItem::Scenes__Collection__UITemplates__CharaCardMenu,
              Dialog::AssetBundleItem::Scenes__Collection__UITemplates__CollectionFooter}) {
            chrome_test::ChromeFixture::ShelveTemplate(shelf, Dialog::AssetPath(item));
        }
        Register();
        harness.Boot();
        harness.StepFrames(2);
    }

    // From the footer menu's collection button, as the home opens it.
    CollectionScene* Enter() {
        // The second argument is the way back: it runs when the player leaves the collection, and
        // `returns` counts it.
        auto* menu = Common::Footer::FooterMenu::Open(
            {}, [this] { ++returns; }, nullptr, nullptr);
        harness.StepFrames(kSceneMenuOpenFrames);
        Tap(menu->collectionButton->Owner());
        // A scene that never opens gives null instead of a crash, so each caller asserts on the
        // result before using it.
        if (!PumpUntilSceneOpen(SceneBuildIndex::Collection)) {
            return nullptr;
        }
        harness.StepFrames(kSceneSettleFrames);
        return engine::SceneObject::FindFirstActive<CollectionScene>();
    }

    void TapAndSettle(engine::SceneObject& object) {
        Tap(object);
        harness.StepFrames(kSceneSettleFrames);
    }

    // The item at the carousel's centre.
    static const CharaCardItem* Centred(const CharaCardMenu& menu) {
        // The list knows its selection as a plain object, so the item is found by comparing
        // owners. The result is null when nothing is selected or the selected object belongs to no
        // item.
        const engine::RectTransform* selected = menu.scrollList->SelectedObject();
        for (const auto& item : menu.Items()) {
            if (selected && &item->Owner() == &selected->Owner()) {
                return item.Get();
            }
        }
        return nullptr;
    }
    // An empty text stands for no centred item, so a comparison with a real id fails instead of
    // following a null pointer.
    static std::string CentredId(const CharaCardMenu& menu) {
        const CharaCardItem* item = Centred(menu);
        return item ? item->Collection()->collectionId : "";
    }
    // An empty text means that the front image holds no card data, which the paging test expects
    // while no owned card has been shown.
    static std::string ShownCard(const CharaCardMenu& menu) {
        const auto* card = menu.FrontImage()->DisplayCardData();
        return card ? card->charaCardId : "";
    }
    static std::string SavedCollection() {
        const auto saved = SavePrefs::Get<CollectionSaveData>(SaveKey::Collection);
        return saved ? saved->charaCollectionId : "<none>";
    }

    Zavel::TestSupport::BundleShelf shelf;
    int returns = 0;
};

// Each case goes in and out of the scene once in the same running app. The table sets main card
// and saved id apart, so the first case has both and proves which one wins.
TEST_F(CollectionSceneTest, TheCarouselOpensOnTheMainCardElseTheSavedElseTheFirstCollection) {
    const struct {
        const char* why;
        std::optional<std::string> mainCard;
        std::optional<std::string> saved;
        const char* centred;
    } cases[] = {
        {"the main card's collection over the saved one", kSceneOwnedCard, kThird, kSceneFirst},
        {"the saved collection without a main card", std::nullopt, kThird, kThird},
        {"the first without either", std::nullopt, std::nullopt, kSceneFirst},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A key left from the case before would decide the next one, so an absent value is deleted
        // and not merely left unset.
        if (c.mainCard) {
            SavePrefs::Set(SaveKey::MainDeckCharaCardId, *c.mainCard);
        } else {
            SavePrefs::DeleteKey(SaveKey::MainDeckCharaCardId);
        }
        if (c.saved) {
            CollectionSaveData save;
            save.charaCollectionId = *c.saved;
            save.Save();
        } else {
            SavePrefs::DeleteKey(SaveKey::Collection);
        }
        CollectionScene* scene = Enter();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->CharaCardMenu(), nullptr);
        // Stops here if the fixture's answer changes, as the expected ids assume its five
        // collections.
        ASSERT_EQ(scene->CharaCardMenu()->Items().size(), 5u)
            << "the five chara collections of the fixture";
        EXPECT_EQ(CentredId(*scene->CharaCardMenu()), c.centred);
        // The counter runs on through the cases, from 0 to 3, so the difference is checked and not
        // the total.
        const int before = returns;
        TapAndSettle(scene->Footer()->backButton->Owner());
        EXPECT_EQ(returns, before + 1) << "back leads to where the player came from";
        // Opening alone must not move the saved id. In the first case the carousel stands on the
        // first collection, yet the third stays saved; in the last case the record written on the
        // way out has an empty id.
        EXPECT_EQ(SavedCollection(), c.saved.value_or("")) << "stored as it was";
    }
}

TEST_F(CollectionSceneTest, OnlyACollectionWithAnOwnedCardChangesThePictureAndTheSavedOne) {
    // A main card would win over the saved id, and the test has to start on a collection without
    // an owned card.
    SavePrefs::DeleteKey(SaveKey::MainDeckCharaCardId);
    CollectionSaveData save;
    save.charaCollectionId = kThird;
    save.Save();
    CollectionScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    CharaCardMenu& menu = *scene->CharaCardMenu();
    ASSERT_EQ(CentredId(menu), kThird);
    EXPECT_EQ(ShownCard(menu), "") << "nothing owned: no picture";
    // With no card to show, the gauge must read zero and not keep a text from its template.
    EXPECT_EQ(menu.FrontImage()->usePointGauge->usePointNumberText->GetViewText(), "0");
    EXPECT_TRUE(Centred(menu)->unownedImage->ActiveSelf());

    // One step left, from the third collection to the second: the centre moves while the picture
    // stays empty.
    TapAndSettle(menu.leftArrowButton->Owner());
    EXPECT_EQ(CentredId(menu), kSceneSecond);
    EXPECT_EQ(ShownCard(menu), "") << "still nothing owned";
    // The first owned card on the way, and so the first picture since the scene opened.
    TapAndSettle(menu.leftArrowButton->Owner());
    EXPECT_EQ(CentredId(menu), kSceneFirst);
    EXPECT_EQ(ShownCard(menu), kSceneOwnedCard);
    // Back on an unowned collection, the centre and the picture part: the carousel stands on the
    // second while the first one's card stays in view.
    TapAndSettle(menu.rightArrowButton->Owner());
    EXPECT_EQ(CentredId(menu), kSceneSecond);
    EXPECT_EQ(ShownCard(menu), kSceneOwnedCard) << "an unowned card never takes the picture";

    TapAndSettle(scene->Footer()->backButton->Owner());
    // The carousel was left on the second collection, so this shows that the saved id follows the
    // picture and not the centre.
    EXPECT_EQ(SavedCollection(), kSceneFirst) << "the last owned collection shown";
}

TEST_F(CollectionSceneTest, ThePictureShowsTheNameOnItsCoverSideAndTheSwitchKeepsTheSide) {
    SavePrefs::Set(SaveKey::MainDeckCharaCardId, std::string(kSceneOwnedCard));
    CollectionScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    CharaCardMenu& menu = *scene->CharaCardMenu();
    // Everything below measures this card's picture, so the test ends here if another one or none
    // is shown.
    ASSERT_EQ(ShownCard(menu), kSceneOwnedCard);
    EXPECT_TRUE(menu.FrontImage()->charaNameFrameR->Owner().ActiveSelf());
    EXPECT_FALSE(menu.FrontImage()->charaNameFrameL->Owner().ActiveSelf());

    // The render system takes ownership of the backend. The plain pointer kept beside it reads the
    // pixels and is good for as long as `render` lives.
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* shot = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    // One frame has to be drawn after the backend is attached, or there would be nothing to read.
    harness.StepFrames(1);
    shot->SaveScreenshot(::testing::TempDir() + "zavel_collection_chara_menu.png");
    using Zavel::TestSupport::ExpectPixel;
    // Between the two name pictures on the right frame's plate; the same place mirrored on
    // the left shows the picture; the next collection's item is the unowned silhouette.
    const engine::Vec2 right =
        ScreenAt(menu.FrontImage()->charaNameFrameR->Owner()) + engine::Vec2{14, 0};
    // The axis for the mirrored point. With the centre at x 640 and the frame's point at x 900,
    // the mirrored x is 2 * 640 - 900 = 380.
    const engine::Vec2 centre = ScreenAt(menu.FrontImage()->charaCardImage->Owner());
    ExpectPixel(*shot, right, kNameFrame);
    ExpectPixel(*shot, {2 * centre.x - right.x, right.y}, kScenePicture);
    // An offset of 200 to the right leaves the centred item and lands on its neighbour, the second
    // collection's.
    ExpectPixel(*shot, ScreenAt(Centred(menu)->Owner()) + engine::Vec2{200, 0}, kUnowned);

    TapAndSettle(menu.hideMenuButton->Owner());
    EXPECT_FALSE(menu.scrollList->Owner().ActiveSelf()) << "only the picture remains";
    // Asserted because the next tap needs this button on screen; without it the menu could not be
    // brought back.
    ASSERT_TRUE(menu.showMenuButton->Owner().ActiveSelf());
    TapAndSettle(menu.showMenuButton->Owner());
    EXPECT_TRUE(menu.scrollList->Owner().ActiveSelf());
    EXPECT_FALSE(menu.showMenuButton->Owner().ActiveSelf());

    CollectionFooter& footer = *scene->Footer();
    TapAndSettle(footer.switchButton->Owner());
    // The mode changes even though the visible side does not, so the mode alone is no sign of what
    // is on screen.
    EXPECT_EQ(footer.CurrentMode(), CollectionFooter::Mode::SceneCollection);
    EXPECT_TRUE(menu.Owner().ActiveInHierarchy()) << "the scene-card side has nothing to show";
    TapAndSettle(footer.switchButton->Owner());
    EXPECT_EQ(footer.CurrentMode(), CollectionFooter::Mode::CharaCollection);
    EXPECT_TRUE(menu.Owner().ActiveInHierarchy());
    // A switch there and back must not lose the card that was shown before it.
    EXPECT_EQ(ShownCard(menu), kSceneOwnedCard);
}

TEST_F(CollectionSceneTest, AFooterWithoutItsClipsReportsEachMissingClipOnce) {
    CollectionScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    CollectionFooter& footer = *scene->Footer();
    // A player of its own, so that no clip of the template's reaches it.
    footer.animationPlayer = engine::SceneObject::Create("BareClips", &footer.Owner())
                                 ->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    // Capture begins after the player is swapped and before Initialize, so the counts cover what
    // the footer reports with the bare player.
    Zavel::TestSupport::LogCapture log;
    // Counts the lines that equal the whole message. A text that merely contains the clip's name
    // does not count.
    const auto reports = [&log](const std::string& clip) {
        int count = 0;
        for (const auto& line : log.lines) {
            count += line.condition == "the collection footer has no clip " + clip ? 1 : 0;
        }
        return count;
    };
    // The callbacks do nothing here, as the test looks at the mode and at the log.
    footer.Initialize([](CollectionFooter::Mode) {}, [] {});
    // Three taps go to the scene side, back, and to the scene side again. One direction is taken
    // twice, which is what tells a single report from a report at each tap.
    for (int i = 0; i < 3; ++i) {
        TapAndSettle(footer.switchButton->Owner());
    }
    // The odd number of taps ends on the scene side, so a missing clip does not stop the switch
    // itself.
    EXPECT_EQ(footer.CurrentMode(), CollectionFooter::Mode::SceneCollection);
    EXPECT_EQ(reports("switch_scene"), 1);
    EXPECT_EQ(reports("switch_chara"), 1) << "a second missing clip is reported too";
}

}  // namespace
}  // namespace Zavel::Scenes::Collection
