// The challenge boost dialog against the local server: the offer of a real finish, the price
// the server charges whatever the client holds, a shortage the server refuses, the gem shop
// offered on a short balance, and the cancel; and the cumulative result list's boost run.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/AppTemplates.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/Protocol/ChallengeBoostRequest.h"
#include "Common/Network/Http/Protocol/ChallengeBoostResponse.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameResponse.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRespone.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/HeaderShops.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIAnimationBlocker.h"
#include "Scenes/PuzzleResult/TotalChallengeBoost/UITotalChallengeBoostDialog.h"
#include "Scenes/PuzzleResult/UIComponents/ResultChallengeTemplate.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/wait_until.h"

namespace Zavel::Scenes::PuzzleResult::TotalChallengeBoost {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace Dialog = Zavel::Scenes::Common::Dialog;
using Challenge = UITotalChallengeBoostDialog::StageChallengeData;
using Zavel::Common::Master::Data::StageChallengeMaster;

// Screen point of the agreeing button in the message dialogs. The boost confirmation and the offer
// to visit the shop both take their yes here, so one constant serves both.
constexpr engine::Vec2 kYes{450, 408};

// A shop that tops the balance up while it is open.
struct TopUpShop : Scenes::Common::Header::HeaderShops {
    // The gem balance after a visit. A test sets it before the tap that opens the shop, because
    // the visit begins and ends within that one call.
    std::int64_t topUpTo = 0;
    int opened = 0;
    void OpenFuboGemShopWithClose(std::function<void()> onClose) override {
        ++opened;
        // The balance has to change before onClose runs: the dialog counts again inside that
        // callback and would otherwise show the old shortage.
        chrome_test::ChromeFixture::SetBalance(0, topUpTo);
        onClose();
    }
};

// Holds what the dialog and the result list leave behind: the callbacks write to boosted and
// cancels, and the tests compare those with the balance and the texts on screen.
class ChallengeBoostServerTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    ChallengeBoostServerTest() {
        PrepareAppInBareScene();
        Register();
        harness.Boot();
        harness.StepFrames(2);
        // The dialog is built from this template, so its bundle has to be on the shelf before a
        // test calls Open.
        chrome_test::ChromeFixture::ShelveTemplate(
            shelf,
            Dialog::AssetPath(
                Dialog::AssetBundleItem::
                    Scenes__PuzzleResult__TotalChallengeBoost__UITemplates__TotalChallengeBoostDialog));
        // The texts the tests compare against. The numbered places are filled in by the dialog:
        // with 1.5 for {0}, the first one becomes チャレンジ1.5倍ブースト.
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_puzzleResult_cBonusBoost_004", "チャレンジ{0}倍ブースト"},
            {"G_puzzleResult_cBonusBoost_001", "{0}{1}個で全達成"},
            {"G_puzzleResult_cBonusBoost_002", "{0}{1}個でブースト"},
            {"G_ChallengeBoost_NotEnoughMsg_Gem", "不足"},
            {"G_ChallengeBoost_Confirmation_Msg", "ブーストしますか？"},
            {"G_puzzleSetup_check_006", "ジェムが足りません"},
            {"G_puzzleResult_cBonusBoost_003", "ブーストしました"},
        });
        // The shop is registered globally, outside the fixture, so the destructor takes it out
        // again. Otherwise a later test would reach this one's shop.
        Scenes::Common::Header::HeaderShops::Set(shop);
    }
    ~ChallengeBoostServerTest() override { Scenes::Common::Header::HeaderShops::Set(nullptr); }

    // A finished play of the cumulative stage that erased 40 blocks.
    std::optional<Protocol::PuzzleFinishGameResponse> Finish() {
        // The play has to be started on the same stage before it can be finished. The extra
        // parentheses keep the macro from splitting the call at the comma between the template
        // arguments.
        EXPECT_TRUE((Call<Protocol::PuzzleStartGameRequest, Protocol::PuzzleStartGameRespone>(
            Protocol::PuzzleStartGameRequest("stagemap_901", "stage_901_01", 1, std::nullopt, 0))));
        PassPlayTime();
        // The numbers have to agree with the request below. The scores add up to 1500 + 500 =
        // 2000, and the erase pairs multiply out to 3 x 10 + 5 x 2 = 40 blocks, the sum the star
        // gauges and the list's counter start from.
        std::vector<Protocol::Data::PuzzleResultFuboData> fubos(2);
        fubos[0].fuboId = "chara_card_001_01";
        fubos[0].score = 1500;
        fubos[0].eraseList = {{3, 10}};
        fubos[1].fuboId = "chara002";
        fubos[1].score = 500;
        fubos[1].eraseList = {{5, 2}};
        return Call<Protocol::PuzzleFinishGameRequest, Protocol::PuzzleFinishGameResponse>(
            Protocol::PuzzleFinishGameRequest("stagemap_901", "stage_901_01", 2000, 0, 10, 5, 0, 0,
                                              0, 0, 0, fubos, {}, {}));
    }
    // A first boost leaves the server's 50 gems at 20, below the next offer's 30.
    std::optional<Protocol::PuzzleFinishGameResponse> FinishWithTwentyGemsLeft() {
        // The first finish is needed for its offer, which the boost request then buys for 30 of
        // the 50 gems. The second finish brings a fresh offer, and that is the one returned.
        EXPECT_TRUE(Finish());
        EXPECT_TRUE((Call<Protocol::ChallengeBoostRequest, Protocol::ChallengeBoostResponse>(
            Protocol::ChallengeBoostRequest("stagemap_901", "stage_901_01", 500, 30))));
        return Finish();
    }
    // Picks the star challenges out of the stage's list, in their order, as copies. The list
    // itself must be present; an entry without master data is passed over before its type is read.
    static std::vector<Challenge> Stars(const Protocol::Data::StageData& stage) {
        std::vector<Challenge> stars;
        for (const Challenge& c : *stage.challengeList) {
            if (c.stageChallengeMaster && c.stageChallengeMaster->challengeType ==
                                              StageChallengeMaster::ChallengeType::star) {
                stars.push_back(c);
            }
        }
        return stars;
    }
    // Opens the dialog and returns once it can be tapped. The finish must hold both stage data and
    // an offer, since both are dereferenced here, so the tests assert them first. Without
    // withCancel the dialog gets an empty function in place of a cancel callback.
    UITotalChallengeBoostDialog* Open(const Protocol::PuzzleFinishGameResponse& finish,
                                      bool withCancel = true) {
        UITotalChallengeBoostDialog::Open(
            *finish.stageData, Stars(*finish.stageData), *finish.challengeBoost,
            [this](const std::vector<Challenge>& list) { boosted.push_back(list); },
            withCancel ? std::function<void()>([this] { ++cancels; }) : nullptr);
        auto* dialog = engine::SceneObject::FindFirstActive<UITotalChallengeBoostDialog>();
        // The dialog fades in, and only full alpha together with an interactable group means that
        // it takes taps.
        EXPECT_TRUE(Pump([&] {
            auto* group = dialog->Owner().GetComponent<engine::CanvasGroup>();
            return group->Alpha() == 1 && group->Interactable();
        }));
        return dialog;
    }
    // Steps the frames a release needs after the tap, so the button's handler has run by the time
    // this returns and the callers can check its effect at once.
    void Tap(engine::Vec2 at) {
        harness.Tap(0, at);
        harness.StepFrames(chrome_test::kReleaseFrames);
    }
    void TapCentre(engine::SceneObject& object) { Tap(chrome_test::CentreOf(object)); }
    // The balance the client holds, not one asked from the server. It shows a purchase only after
    // the server's answer has been taken in.
    static std::int64_t Gems() {
        return Zavel::Common::User::UserManager::Instance().UserData()->GetTotalFuboGem();
    }

    // The result's cumulative list after `finish`, its step run; the play was the stage's first.
    UIComponents::UITotalChallengeList* RunResultList(
        const Protocol::PuzzleFinishGameResponse& finish) {
        // The blocker is created from its own template, so this has to be shelved before Create.
        chrome_test::ChromeFixture::ShelveTemplate(
            shelf, Dialog::AssetPath(
                       Dialog::AssetBundleItem::Scenes__Common__PuzzleReslt__AnimationBlocker));
        blocker = Scenes::Common::PuzzleResult::UIComponents::UIAnimationBlocker::Create();
        engine::SceneObject* canvas =
            Scenes::SceneCanvas::Create("Screen", Scenes::SceneCamera::Create({0, 0, 0, 1}));
        // Lets the canvas receive taps; the boost button on the list is tapped through it.
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto* list = UIComponents::BuildResultTotalChallengeList(*canvas, {0, 0});
        // The state before the play is made from the finish answer itself: with each value at "0"
        // and nothing cleared, the list has the whole way from 0 to 40 to animate.
        Protocol::Data::StageData before = *finish.stageData;
        for (Challenge& challenge : *before.challengeList) {
            challenge.challengeConditionDataValue = "0";
            challenge.isCleard = challenge.isNewClear = false;
        }
        list->Init(true, *finish.stageData, before, 0, finish.challengeBoost, blocker.Get());
        // The animation runs as a task over many frames and reports its end through stepChecker,
        // which is a member so that it outlives this call.
        list->StartTask(list->PlayChallengeAnimation(&stepChecker, false));
        EXPECT_TRUE(PumpPlaying([&] { return stepChecker.IsFinish(); }));
        return list;
    }
    // Pump on a running clock, for the animations between the answers.
    bool PumpPlaying(const std::function<bool()>& condition) {
        // Each round steps one frame first and looks afterwards, so the condition sees the state
        // that frame produced. False means the limit ran out.
        return engine::loopback::WaitUntil(
            [&] {
                harness.StepFrames(1);
                return condition();
            },
            10.0);
    }
    static std::string Counter(const UIComponents::UITotalChallengeList& list) {
        return list.userCurrentValueText->currentValueText->GetText();
    }

    Zavel::TestSupport::BundleShelf shelf;
    Zavel::Common::Utility::LoadChecker stepChecker;
    engine::Ref<Scenes::Common::PuzzleResult::UIComponents::UIAnimationBlocker> blocker;
    // Shared with the global registration; the fixture keeps its own hold so that tests can set
    // the balance and read the number of visits.
    std::shared_ptr<TopUpShop> shop = std::make_shared<TopUpShop>();
    // One entry for each call of the dialog's boost callback, holding the challenges it was given.
    // Empty means that no purchase went through.
    std::vector<std::vector<Challenge>> boosted;
    int cancels = 0;
};

TEST_F(ChallengeBoostServerTest, TheServersOfferIsShownAndBoughtAtTheServersPrice) {
    const auto finish = Finish();
    ASSERT_TRUE(finish && finish->stageData && finish->challengeBoost);
    ASSERT_EQ(Gems(), 50);
    UITotalChallengeBoostDialog* dialog = Open(*finish);
    // The factor explains the sums further down: 40 erased blocks x 1.5 = 60.
    EXPECT_EQ(dialog->titleText->GetText(), "チャレンジ1.5倍ブースト");
    EXPECT_EQ(dialog->beforeMoneyItemQty->GetText(), "50");
    // 50 gems less the price of 30.
    EXPECT_EQ(dialog->afterMoneyItemQty->GetText(), "20");
    // 40 of 50 now, 60 after: the first star fills; the second (50 to 300) gets 4 %.
    EXPECT_FLOAT_EQ(dialog->challengeStarList[0]->beforeStarGauge->FillAmount(), 0.8f);
    EXPECT_FLOAT_EQ(dialog->challengeStarList[0]->afterStarGauge->FillAmount(), 1.0f);
    // The second gauge counts from the first star's goal: 60 - 50 = 10 of the 250 blocks between
    // 50 and 300, which is 0.04.
    EXPECT_FLOAT_EQ(dialog->challengeStarList[1]->afterStarGauge->FillAmount(), 0.04f);
    EXPECT_EQ(dialog->challengeStarList[2]->indexText->GetText(), "3");

    // The button only asks. Nothing is bought until the confirmation is answered with yes.
    TapCentre(dialog->boostButton->Owner());
    EXPECT_EQ(framework_test::NewestDialogBody(), "ブーストしますか？");
    Tap(kYes);
    // The purchase is a round trip to the server, so its result has to be waited for.
    ASSERT_TRUE(Pump([&] { return !boosted.empty(); }));
    EXPECT_EQ(Gems(), 20) << "the balance the server's answer brought";
    // The callback's list is not the star-only one Open passed in: it has four entries, and the
    // first star stands at index 1 instead of 0.
    ASSERT_EQ(boosted.front().size(), 4u);
    EXPECT_TRUE(boosted.front()[1].isNewClear) << "the boost cleared the first star";
    EXPECT_EQ(boosted.front()[1].challengeConditionDataValue, "60");
    harness.StepFrames(2);
    EXPECT_EQ(engine::SceneObject::FindFirstActive<UITotalChallengeBoostDialog>(), nullptr);
    EXPECT_EQ(cancels, 0);
}

TEST_F(ChallengeBoostServerTest, ABoostTheServerDidNotOfferIsRefusedAndTheDialogStays) {
    auto finish = Finish();
    ASSERT_TRUE(finish && finish->challengeBoost);
    // An offer for a stage the server made none for.
    finish->stageData->stageMaster->stageId = "stage_001_01";
    UITotalChallengeBoostDialog* dialog = Open(*finish);
    // The raw pointer cannot tell whether the dialog still exists. The Ref can be tested for that
    // after the refusal.
    const engine::Ref<UITotalChallengeBoostDialog> kept = dialog;
    TapCentre(dialog->boostButton->Owner());
    ASSERT_EQ(framework_test::NewestDialogBody(), "ブーストしますか？");
    Tap(kYes);
    // The refusal comes through the request pipeline's own dialog.
    ASSERT_TRUE(Pump([] {
        // Looks for the sentence within the body, so other text around it does not matter.
        return framework_test::NewestDialogBody().find("このブーストは終了しています") !=
               std::string::npos;
    })) << framework_test::NewestDialogBody();
    harness.StepFrames(2);
    EXPECT_TRUE(boosted.empty());
    EXPECT_EQ(cancels, 0);
    EXPECT_TRUE(kept) << "the dialog stays";
    EXPECT_EQ(Gems(), 50) << "nothing charged";
}

TEST_F(ChallengeBoostServerTest, AShortBalanceOffersTheShopAndCountsAgainWhenItCloses) {
    const auto finish = FinishWithTwentyGemsLeft();
    ASSERT_TRUE(finish && finish->challengeBoost);
    UITotalChallengeBoostDialog* dialog = Open(*finish);
    EXPECT_EQ(dialog->beforeMoneyItemQty->GetText(), "20");
    // 20 gems do not cover 30, so there is no remaining balance to show: the gem picture is hidden
    // and the shortage text takes the number's place.
    EXPECT_FALSE(dialog->afterMoneyItemImage->Owner().ActiveSelf());
    EXPECT_EQ(dialog->afterMoneyItemQty->GetText(), "不足");
    TapCentre(dialog->boostButton->Owner());
    EXPECT_EQ(framework_test::NewestDialogBody(), "ジェムが足りません");
    // Exactly the price, the smallest balance that is enough: 30 - 30 leaves the 0 expected below.
    shop->topUpTo = 30;
    Tap(kYes);
    EXPECT_EQ(shop->opened, 1);
    EXPECT_EQ(dialog->afterMoneyItemQty->GetText(), "0") << "refreshed when the shop closed";
    EXPECT_TRUE(dialog->afterMoneyItemImage->Owner().ActiveSelf());
}

TEST_F(ChallengeBoostServerTest, CancelClosesTheDialogAndCallsOnlyTheCancel) {
    const auto finish = Finish();
    ASSERT_TRUE(finish && finish->challengeBoost);
    // The second round passes no cancel callback. The dialog must close all the same, and the
    // count stays at 1 over both rounds.
    for (const bool withCancel : {true, false}) {
        UITotalChallengeBoostDialog* dialog = Open(*finish, withCancel);
        TapCentre(dialog->cancelButton->Owner());
        // The closed dialog needs these frames to go away. The next round looks up the first
        // active dialog and has to find the new one.
        harness.StepFrames(2);
        EXPECT_EQ(engine::SceneObject::FindFirstActive<UITotalChallengeBoostDialog>(), nullptr);
    }
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(boosted.empty());
    EXPECT_EQ(Gems(), 50);
}

TEST_F(ChallengeBoostServerTest, TheResultListRunsAgainWithTheBoughtSumsAndEndsWithItsOkDialog) {
    const auto finish = Finish();
    ASSERT_TRUE(finish && finish->stageData && finish->challengeBoost);
    UIComponents::UITotalChallengeList* list = RunResultList(*finish);
    EXPECT_EQ(Counter(*list), "40");
    list->TryActiveTotalChallengeBoostButton();
    ASSERT_TRUE(list->boostButton->Owner().ActiveSelf());

    int finished = 0;
    engine::SceneObject& button = list->boostButton->Owner();
    // Two opposite corners averaged give the button's centre in world space, which the canvas
    // turns into the screen point a tap needs.
    const auto corners = engine::RectTransform::Of(button).WorldCorners();
    Tap(button.GetComponentInParent<engine::Canvas>()->WorldToScreen((corners[0] + corners[2]) *
                                                                     0.5f));
    auto* dialog = engine::SceneObject::FindFirstActive<UITotalChallengeBoostDialog>();
    ASSERT_NE(dialog, nullptr) << "the button opens the dialog";
    // The sequence's own opening passes its finish; the button's passes none, so close that
    // one and open the dialog the way the sequence does.
    TapCentre(dialog->cancelButton->Owner());
    harness.StepFrames(2);
    list->OpenChallengeBoostDialog([&] { ++finished; });
    dialog = engine::SceneObject::FindFirstActive<UITotalChallengeBoostDialog>();
    ASSERT_TRUE(dialog && Pump([&] {
                    return dialog->Owner().GetComponent<engine::CanvasGroup>()->Interactable();
                }));
    TapCentre(dialog->boostButton->Owner());
    ASSERT_EQ(framework_test::NewestDialogBody(), "ブーストしますか？");
    Tap(kYes);

    bool blockedDuringRun = false;
    ASSERT_TRUE(PumpPlaying([&] {
        // Latched frame by frame, because the blocker is active only while the run lasts and is
        // already off again when the wait ends.
        blockedDuringRun = blockedDuringRun || blocker->touchBlocker->Owner().ActiveSelf();
        return framework_test::NewestDialogBody() == "ブーストしました";
    }));
    EXPECT_TRUE(blockedDuringRun) << "the run takes the taps on the blocker";
    EXPECT_FALSE(blocker->touchBlocker->Owner().ActiveSelf()) << "and gives them back";
    EXPECT_FALSE(list->boostButton->Owner().ActiveSelf()) << "a bought boost is not offered again";
    EXPECT_EQ(finished, 0) << "the sequence waits for the OK";
    // 60 after the boost: the first star lit, the second 4 % on its way to 300.
    EXPECT_EQ(Counter(*list), "60");
    const auto& first = *list->challengeStarList[0];
    EXPECT_EQ(first.starImage->GetSprite(), first.clearedStar);
    EXPECT_FLOAT_EQ(list->challengeStarList[1]->starGauge->FillAmount(), 0.04f);
    EXPECT_EQ(list->SelectStarIndex(), 1) << "the first star still open";
    const auto texts =
        list->challengeText->DescriptionObjects()[0]->GetComponentsInChildren<engine::Text>(true);
    // With no texts the loop below would pass without checking anything.
    EXPECT_FALSE(texts.empty());
    for (const engine::Text* text : texts) {
        EXPECT_EQ(text->GetColor(), UIComponents::UIChallengeText::ClearedChallengeColor)
            << "the star the boost cleared reads as cleared";
    }
    EXPECT_EQ(Gems(), 20);

    const auto* okDialog = framework_test::NewestSystemDialog();
    ASSERT_NE(okDialog, nullptr);
    // The OK may sit on either of two buttons, so the one showing is tapped. The loop stops there,
    // as a single tap answers the dialog.
    for (const auto& button : {okDialog->buttonMainCenter, okDialog->buttonBottomCenter}) {
        if (button && button->Owner().ActiveInHierarchy()) {
            TapCentre(button->Owner());
            break;
        }
    }
    ASSERT_TRUE(PumpPlaying([&] { return finished == 1; }));
    // A few more frames, so that a second call of the finish callback would show up in the count.
    harness.StepFrames(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(ChallengeBoostServerTest, CancellingTheSequencesBoostDialogGoesOnAtOnceWithoutARun) {
    const auto finish = Finish();
    ASSERT_TRUE(finish && finish->challengeBoost);
    UIComponents::UITotalChallengeList* list = RunResultList(*finish);
    int finished = 0;
    list->OpenChallengeBoostDialog([&] { ++finished; });
    auto* dialog = engine::SceneObject::FindFirstActive<UITotalChallengeBoostDialog>();
    ASSERT_TRUE(dialog && Pump([&] {
                    return dialog->Owner().GetComponent<engine::CanvasGroup>()->Interactable();
                }));
    TapCentre(dialog->cancelButton->Owner());
    // Checked straight after the tap: a cancel goes on without waiting for a server answer or an
    // animation.
    EXPECT_EQ(finished, 1);
    // Long enough for a wrongly started run or a repeated callback to begin showing before the
    // checks below.
    harness.StepFrames(30);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(framework_test::NewestDialogBody(), "") << "no OK dialog";
    EXPECT_EQ(Counter(*list), "40");
    EXPECT_EQ(Gems(), 50);
}

}  // namespace
}  // namespace Zavel::Scenes::PuzzleResult::TotalChallengeBoost
