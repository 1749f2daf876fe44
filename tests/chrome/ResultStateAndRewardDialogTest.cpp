/*
 * Checks how a reward earned through use points becomes a dialog, and how the steps of a result
 * sequence are driven. A reward's kind selects a message, which is filled with the scene's name,
 * the points and, for some kinds, a quantity or a title. Open shows that text in a dialog and runs
 * the callback on OK; for a kind without text it opens nothing and runs the callback at once, so
 * the sequence continues either way. The state test calls the start, update and end hooks through
 * the base type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/UsePointUpResultDialog.h"
#include "Scenes/Common/PuzzleResult/Popup/SceneCardUsePointUpResultDialog.h"
#include "Scenes/Common/PuzzleResult/State/PuzzleResultStateBase.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"

using Zavel::Common::Network::Http::Protocol::Data::ItemData;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;
using Zavel::Scenes::Common::Dialog::UsePointUpResultDialog;
using Zavel::Scenes::Common::PuzzleResult::Popup::SceneCardUsePointUpResultDialog;
using Zavel::Scenes::Common::PuzzleResult::State::PuzzleResultStateBase;

namespace {

// Builds a reward whose item is present; a test for a missing item has to fill in the data itself,
// as `noItem` does below.
SceneCardUsePointUpResultDialog::RewardData Reward(ItemType type, std::int32_t usePoint,
                                                   std::int32_t qty, const char* itemId = "") {
    SceneCardUsePointUpResultDialog::RewardData reward;
    reward.usePoint = usePoint;
    reward.itemData.emplace();
    reward.itemData->itemType = type;
    reward.itemData->itemId = itemId;
    reward.itemData->qty = qty;
    return reward;
}

// Loads are held by the recorder until a test releases them, so a test can also see whether any
// were requested at all.
struct SceneCardRewardDialogTest : chrome_test::ChromeFixture {
    Zavel::TestSupport::BundleShelf shelf;
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();

    SceneCardRewardDialogTest() {
        // The placeholders are kept visible in these short formats, so a swapped or missing
        // argument shows in the compared text: {0} is the scene, {1} the points, {2} the quantity
        // or title.
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_SceneCard_UsePoint_ItemGet_Title", "熟練度ボーナス"},
            {"G_SceneCard_UsePoint_ItemGet_001", "gem:{0}/{1}/{2}"},
            {"G_SceneCard_UsePoint_ItemGet_002", "title:{0}/{1}/{2}"},
            {"G_SceneCard_UsePoint_ItemGet_003", "icon:{0}/{1}"},
            {"G_SceneCard_UsePoint_ItemGet_004", "heart:{0}/{1}/{2}"},
            {"scene_name_7", "夏の思い出"},
            {"title_0042", "伝説の勇者"},
        });
        ShelveTemplate(
            shelf,
            AssetPath(
                AssetBundleItem::
                    Scenes__Common__Dialog__UsePointUpResultDialog__UITemplates__UsePointUpResultDialog));
    }
    // Restores normal loading for the tests that follow, since the recorder is not tied to one
    // fixture object.
    ~SceneCardRewardDialogTest() override { chrome_test::RecordingLoads::Uninstall(); }
};

}  // namespace

TEST_F(SceneCardRewardDialogTest, TheMainTextFollowsTheRewardKind) {
    struct Case {
        const char* name;
        SceneCardUsePointUpResultDialog::RewardData reward;
        std::optional<std::string> text;
    };
    // Only the points are set and the item stays absent, so MainText has to test for it before
    // reading its kind.
    SceneCardUsePointUpResultDialog::RewardData noItem;
    noItem.usePoint = 5;
    // The title case looks up its item id as a message: "title_0042" becomes 伝説の勇者 and fills {2},
    // where gems and hearts put their quantity. Coins and the absent item give no text at all, not
    // an empty one.
    const std::vector<Case> cases = {
        {"gems", Reward(ItemType::gem, 10, 50), "gem:夏の思い出/10/50"},
        {"hearts", Reward(ItemType::heart, 20, 3), "heart:夏の思い出/20/3"},
        {"an icon has no quantity", Reward(ItemType::profile_icon, 30, 1, "icon_0001"),
         "icon:夏の思い出/30"},
        {"a title names itself by its item id",
         Reward(ItemType::profile_title, 40, 1, "title_0042"), "title:夏の思い出/40/伝説の勇者"},
        {"coins have no text", Reward(ItemType::coin, 50, 100), std::nullopt},
        {"no item", noItem, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SceneCardUsePointUpResultDialog::MainText("夏の思い出", c.reward), c.text);
    }
}

TEST_F(SceneCardRewardDialogTest, TheDialogShowsTheRewardWithoutSubTextAndOkRunsTheCallback) {
    int ok = 0;
    // Takes the scene's message id and resolves it, whereas MainText above was given the finished
    // name. The texts are checked before any frame or release, so Open has to set them itself.
    engine::Ref<UsePointUpResultDialog> dialog = SceneCardUsePointUpResultDialog::Open(
        "scene_0007", 4, "scene_name_7", Reward(ItemType::heart, 20, 3), [&] { ++ok; });
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->titleText->GetText(), "熟練度ボーナス");
    EXPECT_EQ(dialog->mainText->GetText(), "heart:夏の思い出/20/3");
    EXPECT_FALSE(dialog->subText->Owner().ActiveSelf());
    h.StepFrames(1);
    // Opening the dialog and letting a frame pass must not count as an answer; only the tap does.
    EXPECT_EQ(ok, 0);
    Tap(chrome_test::CentreOf(dialog->okButton->Owner()), chrome_test::kReleaseFrames);
    EXPECT_EQ(ok, 1);
    // The reference turns false once the dialog is destroyed, so this shows that OK closed it as
    // well as running the callback.
    EXPECT_FALSE(dialog);
    // Loads still held are answered after the dialog has gone, so a late answer must not rely on
    // it.
    loads->ReleaseAll();
}

TEST_F(SceneCardRewardDialogTest, AnUnknownRewardKindShowsNothingAndTheResultGoesOn) {
    int ok = 0;
    EXPECT_EQ(SceneCardUsePointUpResultDialog::Open("scene_0007", 4, "scene_name_7",
                                                    Reward(ItemType::prop, 20, 1), [&] { ++ok; }),
              nullptr);
    // No frame is stepped before this check: the callback runs inside Open itself. Without that
    // call a sequence waiting for the dialog would stop here.
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(Zavel::Common::Dialog::Implement::DialogManager::DialogManager::Instance()
                    .Dialogs()
                    .empty());
    // The kind is decided before anything is requested, so no load is left waiting for a dialog
    // that does not exist.
    EXPECT_TRUE(loads->pending.empty());
}

namespace {

// A step that only counts its frames, as most steps of a result sequence do.
struct CountingState : PuzzleResultStateBase {
    int frames = 0;
    void UpdateState() override { ++frames; }
};

// Overrides nothing, so it can be created only while the base gives each hook a body; a pure
// virtual hook would stop this from compiling.
struct PlainState : PuzzleResultStateBase {};

}  // namespace

TEST(ResultStateTest, AStateRunsOnlyWhatItOverrides) {
    std::vector<std::unique_ptr<PuzzleResultStateBase>> steps;
    steps.push_back(std::make_unique<PlainState>());
    steps.push_back(std::make_unique<CountingState>());
    // Both steps are driven the same way through the base pointer, and the plain one simply has to
    // pass through.
    for (auto& step : steps) {
        step->StartState();
        step->UpdateState();
        step->UpdateState();
        step->EndState();
    }
    // The cast is valid because the second step was created as a CountingState. Two updates were
    // made, and neither the start nor the end may add to the count.
    EXPECT_EQ(static_cast<CountingState&>(*steps[1]).frames, 2);
}
