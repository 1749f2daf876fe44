/*
 * Checks the count dialog and the point-up result dialog at the moments when their content
 * arrives: in time, late, and after the dialog has closed. Two stages are held back by hand: loads
 * wait in RecordingLoads until ReleaseAll, and card picture completions wait in HeldCardIcons
 * until a test calls them. A card icon passes both in that order: its template loads, it is
 * attached hidden, and the picture completion then shows it. Both hooks are installed through
 * static calls, so the fixture sets them before a test and takes them out afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/ItemGetCountDialog.h"
#include "Scenes/Common/Dialog/UsePointUpCardIcons.h"
#include "Scenes/Common/Dialog/UsePointUpResultDialog.h"
#include "engine/ui/image.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"

using Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;
using Zavel::Scenes::Common::Dialog::ItemGetCountDialog;
using Zavel::Scenes::Common::Dialog::UsePointUpCardIcons;
using Zavel::Scenes::Common::Dialog::UsePointUpResultDialog;

namespace {

// Screen points of the two dialogs' OK buttons.
constexpr engine::Vec2 kCountOk{320, 358};
// A fixed point, so moving the button in the dialog's template makes the tap miss and the close
// checks fail.
constexpr engine::Vec2 kPointUpOk{320, 378};

// Holds each icon's completion until the test runs it.
struct HeldCardIcons : UsePointUpCardIcons {
    // One line of text per request, such as "chara_0001 grade 2" or "scene_0001 rarity 3", so that
    // a test can compare the id and the grade or rarity at once.
    std::vector<std::string> asked;
    // Filled in step with asked, so the same index in both lists belongs to the same request.
    std::vector<std::function<void()>> completions;
    void UpdateCharaCardIcon(engine::SceneObject&, const std::string& charaCardId,
                             CharaCardFrameGrade frameGrade,
                             std::function<void()> onComplete) override {
        // The grade is written as the enum's number; rank_high comes out as 2.
        asked.push_back(charaCardId + " grade " + std::to_string(static_cast<int>(frameGrade)));
        completions.push_back(std::move(onComplete));
    }
    void UpdateSceneCardIcon(engine::SceneObject&, const std::string& sceneCardId,
                             std::int32_t rarity, std::function<void()> onComplete) override {
        asked.push_back(sceneCardId + " rarity " + std::to_string(rarity));
        completions.push_back(std::move(onComplete));
    }
};

// Shelves both dialog templates and installs the two hooks before the test body runs, so that a
// dialog opened by a test finds its template and has its loads held.
struct CountAndPointUpDialogTest : chrome_test::ChromeFixture {
    Zavel::TestSupport::BundleShelf shelf;
    // Initialised after the base has booted the app and before a test can open a dialog, so the
    // dialog's load requests are caught.
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
    // Shared with UsePointUpCardIcons, while the test keeps its own handle for reading the
    // requests and running the completions.
    std::shared_ptr<HeldCardIcons> icons = std::make_shared<HeldCardIcons>();

    CountAndPointUpDialogTest() {
        ShelveTemplate(
            shelf,
            AssetPath(
                AssetBundleItem::
                    Scenes__Common__Dialog__ItemGetCountDialog__UITemplates__ItemGetCountDialog));
        ShelveTemplate(
            shelf,
            AssetPath(
                AssetBundleItem::
                    Scenes__Common__Dialog__UsePointUpResultDialog__UITemplates__UsePointUpResultDialog));
        UsePointUpCardIcons::Set(icons);
    }
    ~CountAndPointUpDialogTest() override {
        // Both hooks outlive this fixture unless removed, and would then reach into later tests.
        // Setting null brings back the app's own icons, which the last test here makes use of.
        UsePointUpCardIcons::Set(nullptr);
        chrome_test::RecordingLoads::Uninstall();
    }
    // Compares the exact names of root objects and does not look at their children. An icon made
    // for a dialog that is gone would have no parent, so it would turn up here.
    static bool AnyRootNamed(const std::string& name) {
        for (engine::SceneObject* root : engine::SceneObject::LoadedRoots()) {
            if (root->Name() == name) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace

TEST_F(CountAndPointUpDialogTest, ACountDialogShowsBothCountsAndTheIconOnceItArrives) {
    int ok = 0;
    // Held as a Ref, because it turns false once the dialog is destroyed, which is how the close
    // is checked after the tap.
    engine::Ref<ItemGetCountDialog> dialog = ItemGetCountDialog::Create(
        "獲得", "コインを手に入れた", "100", "150", ItemType::coin, "coin", [&] { ++ok; });
    EXPECT_EQ(dialog->titleText->GetText(), "獲得");
    EXPECT_EQ(dialog->bodyText->GetText(), "コインを手に入れた");
    EXPECT_EQ(dialog->beforeCountText->GetText(), "100");
    EXPECT_EQ(dialog->afterCountText->GetText(), "150");
    // The whole list is compared, so a second request would fail the test too. The item's type and
    // the id "coin" lead to this path.
    EXPECT_EQ(loads->PendingPaths(), std::vector<std::string>{"Ids/Item/coin_S"});
    // The completions run inside this call, so the sprite can be checked without stepping a frame.
    loads->ReleaseAll();
    ASSERT_NE(dialog->itemImage->GetSprite(), nullptr);
    EXPECT_EQ(dialog->itemImage->GetSprite()->name, "Ids/Item/coin_S");

    h.StepFrames(1);
    Tap(kCountOk, chrome_test::kReleaseFrames);
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(dialog);
}

TEST_F(CountAndPointUpDialogTest, ACountIconArrivingAfterItsDialogClosedIsDropped) {
    engine::Ref<ItemGetCountDialog> dialog =
        ItemGetCountDialog::Create("獲得", "", "1", "2", ItemType::coin, "coin", nullptr);
    h.StepFrames(1);
    Tap(kCountOk, chrome_test::kReleaseFrames);
    // Must hold before going on: with the dialog still open, the release below would not be a late
    // arrival.
    ASSERT_FALSE(dialog) << "OK closes without a callback too";
    // The icon's load was left pending through the close. Its completion now finds no dialog, and
    // the test passes by getting through this call and the next frame unharmed.
    loads->ReleaseAll();
    h.StepFrames(1);
}

TEST_F(CountAndPointUpDialogTest, ACardIconShowsOnlyOnceItsPicturesAreIn) {
    struct Case {
        const char* name;
        // A function, so that the dialog is opened inside the loop, after the lists of the
        // previous case have been cleared.
        std::function<UsePointUpResultDialog*()> open;
        const char* iconTemplate;
        const char* asked;
    };
    const Case cases[] = {
        {"chara card",
         [] {
             return UsePointUpResultDialog::CreateCharaCardType("使用ポイント", "chara_0001",
                                                                CharaCardFrameGrade::rank_high,
                                                                "上がった", std::nullopt, nullptr);
         },
         "CharaCardS", "chara_0001 grade 2"},
        {"scene card",
         [] {
             return UsePointUpResultDialog::CreateSceneCardType(
                 "使用ポイント", "scene_0001", 3, "上がった", std::string("あと2回"), nullptr);
         },
         "SceneCardS", "scene_0001 rarity 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared because the checks below compare the whole list and take the completion at index
        // 0.
        icons->asked.clear();
        icons->completions.clear();
        UsePointUpResultDialog* dialog = c.open();
        // The image component itself stays off for a card; the icon goes in as a child of its
        // object.
        EXPECT_FALSE(dialog->itemImage->Enabled());
        // Stops the test before index 0 is read from an empty list.
        ASSERT_EQ(loads->PendingPaths().size(), 1u);
        EXPECT_NE(loads->PendingPaths()[0].find(c.iconTemplate), std::string::npos);
        // Ends the first stage: the template is now a child of itemImage, while its pictures are
        // still being held.
        loads->ReleaseAll();
        ASSERT_EQ(dialog->itemImage->Owner().ChildCount(), 1u);
        engine::SceneObject* icon = dialog->itemImage->Owner().Child(0);
        EXPECT_FALSE(icon->ActiveSelf()) << "hidden until its pictures are in";
        EXPECT_EQ(icons->asked, std::vector<std::string>{c.asked});
        // Ends the second stage, and nothing else happens between the two visibility checks, so
        // the completion is what shows the icon.
        icons->completions.at(0)();
        EXPECT_TRUE(icon->ActiveSelf());
        // Removes this dialog and lets a frame pass, so that the next case opens on its own.
        engine::SceneObject::Destroy(&dialog->Owner());
        h.StepFrames(1);
    }
}

TEST_F(CountAndPointUpDialogTest, APointUpDialogHidesAnAbsentSubTextAndOkCloses) {
    int ok = 0;
    engine::Ref<UsePointUpResultDialog> dialog = UsePointUpResultDialog::CreateCharaCardType(
        "使用ポイント", "chara_0001", CharaCardFrameGrade::rank_low, "上がった", std::string(""),
        [&] { ++ok; });
    EXPECT_FALSE(dialog->subText->Owner().ActiveSelf());
    EXPECT_EQ(dialog->mainText->GetText(), "上がった");
    h.StepFrames(1);
    Tap(kPointUpOk, chrome_test::kReleaseFrames);
    EXPECT_EQ(ok, 1);
    ASSERT_FALSE(dialog);
    // The icon template was still loading when the dialog closed. On this late arrival no pictures
    // may be requested and no icon may be left at the root.
    loads->ReleaseAll();
    h.StepFrames(1);
    EXPECT_TRUE(icons->asked.empty()) << "a late icon template is dropped";
    EXPECT_FALSE(AnyRootNamed("CharaCardS"));
}

TEST_F(CountAndPointUpDialogTest, APictureCompletionAfterTheCloseDoesNothing) {
    UsePointUpResultDialog* dialog = UsePointUpResultDialog::CreateSceneCardType(
        "使用ポイント", "scene_0001", 1, "上がった", std::nullopt, nullptr);
    // Lets the template in while the dialog is open, so that only the picture completion remains
    // for after the close.
    loads->ReleaseAll();
    ASSERT_EQ(icons->completions.size(), 1u);
    engine::SceneObject::Destroy(&dialog->Owner());
    h.StepFrames(1);
    // The icon went with the dialog, so this completion outlives what it was meant to show and
    // must leave no trace.
    icons->completions[0]();
    h.StepFrames(1);
    EXPECT_FALSE(AnyRootNamed("SceneCardS"));
}

// The app's own icons: the card's small picture (and a chara card's mascot block) in the small
// frame, from downloaded content; the icon shows once they are in.
TEST_F(CountAndPointUpDialogTest, TheAppsCardIconsShowTheCardsPicturesOnceTheyAreIn) {
    using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
    using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::SceneCardIdLoader;
    // Replaces the held icons from the fixture, so the completions are no longer in the test's
    // hands.
    UsePointUpCardIcons::Set(nullptr);
    // The paths come from the loaders themselves, so what is shelved follows their naming.
    const std::string charaPicture = CharaCardIdLoader::GetCardSmallName("chara_0001");
    const std::string scenePicture = SceneCardIdLoader::GetCardSmallName("scene_0001");
    for (const std::string& path : {charaPicture, scenePicture}) {
        shelf.Add(path, Zavel::TestSupport::SpriteEntries(path + ".png", 8, shelf.Scratch()));
    }
    struct Case {
        const char* name;
        std::function<UsePointUpResultDialog*()> open;
    };
    const Case cases[] = {
        {"chara card",
         [] {
             return UsePointUpResultDialog::CreateCharaCardType("使用ポイント", "chara_0001",
                                                                CharaCardFrameGrade::rank_low,
                                                                "上がった", std::nullopt, nullptr);
         }},
        {"scene card",
         [] {
             return UsePointUpResultDialog::CreateSceneCardType("使用ポイント", "scene_0001", 1,
                                                                "上がった", std::nullopt, nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsePointUpResultDialog* dialog = c.open();
        // The icon's template still waits in RecordingLoads and has to be released by hand.
        loads->ReleaseAll();
        ASSERT_EQ(dialog->itemImage->Owner().ChildCount(), 1u);
        engine::SceneObject* icon = dialog->itemImage->Owner().Child(0);
        // The pictures come from the shelf and take frames to arrive, so this waits for the icon
        // to become active instead of running a completion.
        ASSERT_TRUE(Zavel::TestSupport::StepUntilLoaded(h, [&] { return icon->ActiveSelf(); }));
        // The shelved picture is 8 texels wide; the template's plate is not.
        const auto* picture =
            icon->GetComponentsInChildren<engine::Image>().at(0)->GetSprite().get();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->rect.width, 8);
        engine::SceneObject::Destroy(&dialog->Owner());
        h.StepFrames(1);
    }
}
