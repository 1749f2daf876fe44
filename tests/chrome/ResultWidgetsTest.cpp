// The widgets every puzzle result screen shares: the counted score, the footer's buttons, the
// bonus label and the touch blocker, in the app booted into a bare scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Common/Scene/OverlayCanvas.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/DigitSprites/DigitSprites.h"
#include "Common/User/UserManager.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeClips.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIAnimationBlocker.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIBonusText.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIFooter.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIScore.h"
#include "Scenes/Common/Voice/VoiceManager.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/framework/SoundFixture.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {
namespace {

using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::User::UserManager;
using Zavel::Common::User::Data::UserCharaCardVoiceData;
using Zavel::Common::Utility::LoadChecker;
using VoiceType = Zavel::Common::Network::Http::Protocol::Data::CharaCardVoiceType;

const std::string kCountSheet = "InBuild/Sounds/zvl_se_introduction_resultcount";
const std::string kCard = "1001";
const std::string kRetrySheet =
    "Ids/CharaCard/1001/Sounds/Voice/AddDownload/zvl_vo_gameplay_retry_1001";

// Gives each test a loaded count sound and an empty canvas to put its widget on. The sound set-up
// is the first base, so it is constructed before the chrome fixture and destroyed after it.
struct ResultWidgetsTest : framework_test::SoundSetUp, chrome_test::ChromeFixture {
    ResultWidgetsTest() {
        // The sheet is put on the fake shelf first, because the load that follows looks it up
        // there.
        sheets->inBuild[kCountSheet] =
            framework_test::OneCueSheet("zvl_se_introduction_resultcount", 0.5, true);
        Sound().LoadCueSheets(std::array{InBuildSoundCueName::zvl_se_introduction_resultcount}, {},
                              nullptr);
        canvas = Zavel::Common::Scene::OverlayCanvas::Create(
            "ResultCanvas", nullptr, Zavel::Common::Scene::OverlayCanvas::SortOrder::Default, true);
    }

    // The score component sits on the canvas and its digits on a child object. The digits can
    // therefore be hidden while the component stays active and runs its tasks, and destroying the
    // canvas takes both.
    UIScore* MakeScore() {
        auto* number = Zavel::Common::UIComponents::UINumberTexture::Create(
            Zavel::Common::UIComponents::DigitSprites::Standard());
        number->Owner().SetParent(canvas.Get(), false);
        auto* score = canvas->AddComponent<UIScore>();
        score->scoreTexture = number;
        return score;
    }
    // The count sound's starts and stops, in order.
    static std::vector<std::string> CountSound() {
        std::vector<std::string> events;
        // Only events of the count sheet are kept, so other sounds cannot disturb the expected
        // order. Every kind other than Start is listed as a stop.
        for (const engine::SoundEvent& e : Backend().Events()) {
            if (e.sheet == kCountSheet) {
                events.push_back(e.kind == engine::SoundEventKind::Start ? "start" : "stop");
            }
        }
        return events;
    }

    engine::Ref<engine::SceneObject> canvas;
};

TEST_F(ResultWidgetsTest, TheScoreCountsUpUnderItsLoopAndHoldsTheCheckerMeanwhile) {
    UIScore* score = MakeScore();
    // The count runs from the first number to the second, so the display starts at 100 and must
    // end on 12345.
    score->Init(100, 12345);
    EXPECT_FALSE(score->scoreTexture->Owner().ActiveSelf()) << "hidden until the count";
    LoadChecker checker;
    int finishes = 0;
    // The callback is set before the task starts, so a release at any point of the count is seen.
    checker.SetOnAllFinish([&] { ++finishes; });
    score->StartTask(score->PlayCountUpAnimation(&checker));
    h.StepFrames(1);
    EXPECT_TRUE(score->scoreTexture->Owner().ActiveSelf());
    EXPECT_FALSE(checker.IsFinish());
    // 31 frames in, about half a second, the value must lie strictly between both ends; after 60
    // more the count must be over. A change to the count's length has to keep both sample points
    // valid.
    h.StepFrames(30);
    EXPECT_GT(score->DispScore(), 100);
    EXPECT_LT(score->DispScore(), 12345);
    EXPECT_EQ(CountSound(), std::vector<std::string>{"start"});
    h.StepFrames(60);
    EXPECT_EQ(score->DispScore(), 12345);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(CountSound(), (std::vector<std::string>{"start", "stop"}));
}

TEST_F(ResultWidgetsTest, ASkipMidCountShowsTheScoreStopsTheLoopAndReleasesTheCheckerOnce) {
    UIScore* score = MakeScore();
    score->Init(0, 98765);
    LoadChecker checker;
    int finishes = 0;
    checker.SetOnAllFinish([&] { ++finishes; });
    score->StartTask(score->PlayCountUpAnimation(&checker));
    h.StepFrames(10);
    // The skip is only a request here: the score, the release and the stop are checked after the
    // next frame.
    score->SkipAnimation();
    h.StepFrames(1);
    EXPECT_EQ(score->DispScore(), 98765);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(CountSound(), (std::vector<std::string>{"start", "stop"}));
    // These frames outlast an unskipped count, so a task that kept running would show up as a
    // second release or a changed score.
    h.StepFrames(90);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(score->DispScore(), 98765);
}

TEST_F(ResultWidgetsTest, AnEqualScoreEndsAtOnceWithoutSoundOrChecker) {
    UIScore* score = MakeScore();
    // Start and target are equal, so there is nothing to count, but the digits must still appear.
    score->Init(0, 0);
    LoadChecker checker;
    int finishes = 0;
    checker.SetOnAllFinish([&] { ++finishes; });
    bool ended = false;
    // The lambda captures nothing and takes pointers as parameters. The closure is a temporary
    // that dies at the end of this statement, while parameters are copied into the coroutine frame
    // and outlive the first suspension.
    score->StartTask([](UIScore* s, LoadChecker* c, bool* done) -> engine::Task {
        co_await s->PlayCountUpAnimation(c);
        *done = true;
    }(score, &checker, &ended));
    h.StepFrames(1);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(score->scoreTexture->Owner().ActiveSelf());
    EXPECT_EQ(finishes, 0) << "the checker was never counted";
    EXPECT_TRUE(CountSound().empty());
}

TEST_F(ResultWidgetsTest, LeavingMidCountStopsTheCountSound) {
    UIScore* score = MakeScore();
    score->Init(0, 5000);
    // The checker is optional; without one the count runs and sounds as usual.
    score->StartTask(score->PlayCountUpAnimation(nullptr));
    h.StepFrames(5);
    // Destroying the canvas cuts the task off in the middle, so its normal end is never reached.
    // The stop has to come from the teardown, or the loop would play on after the screen is gone.
    engine::SceneObject::Destroy(canvas.Get());
    h.StepFrames(2);
    EXPECT_EQ(CountSound(), (std::vector<std::string>{"start", "stop"}));
}

TEST_F(ResultWidgetsTest, TheFooterShowsItsButtonsOneByOneAndRetryAlwaysSpeaks) {
    UserManager::Instance().UserVoiceData()->Update(
        {UserCharaCardVoiceData::Data(kCard, VoiceType::gameplay_retry, {0b1})});
    // The retry sheet must be in place before the voice manager is asked to load it, and loaded
    // before the tap.
    sheets->inBuild[kRetrySheet] =
        framework_test::OneCueSheet("zvl_vo_gameplay_retry_1001_00", 0.2);
    Scenes::Common::Voice::VoiceManager::Instance().LoadCueSheets(
        std::array{kCard}, std::array{VoiceType::gameplay_retry}, nullptr);
    namespace Parts = Dialog::TemplateParts;
    auto* footer = canvas->AddComponent<UIFooter>();
    footer->nextButton =
        Parts::Button(*canvas, "Next", {-200, -400}, {160, 80}, Parts::OkColor, "");
    footer->okButton = Parts::Button(*canvas, "Ok", {0, -400}, {160, 80}, Parts::OkColor, "");
    footer->retryButton =
        Parts::Button(*canvas, "Retry", {200, -400}, {160, 80}, Parts::CancelColor, "");
    footer->Init();
    // Init() hides every button, whatever state it was built in; each one appears only when it is
    // set active.
    for (auto* button : {&footer->nextButton, &footer->okButton, &footer->retryButton}) {
        EXPECT_FALSE((*button)->Owner().ActiveSelf());
    }
    int oks = 0;
    footer->SetClickOkButtonCallback([&] { ++oks; });
    footer->SetClickOkButtonCallback([&] { oks += 10; });  // replaces the first
    footer->SetClickRetryButtonCallback(kCard, nullptr);
    footer->SetActiveOKButton(true);
    footer->SetActiveRetryButton(true);
    h.StepFrames(1);

    Tap(chrome_test::CentreOf(footer->okButton->Owner()), chrome_test::kReleaseFrames);
    // 10 shows that only the second callback ran: 1 would mean the first had stayed, 11 that both
    // had run.
    EXPECT_EQ(oks, 10);
    // Drops whatever the OK tap played, so the list below holds the sounds of the retry tap alone.
    Backend().ClearEvents();
    Tap(chrome_test::CentreOf(footer->retryButton->Owner()), chrome_test::kReleaseFrames);
    EXPECT_EQ(Starts(), std::vector<std::string>{kRetrySheet + "/zvl_vo_gameplay_retry_1001_00"});
}

TEST_F(ResultWidgetsTest, TheBonusLabelReadsTenthsOfAPercentAndPlaysOnlyAboveZero) {
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"G_puzzleResult_bonusParam", "ボーナス{0}%"}});
    auto* bonus = canvas->AddComponent<UIBonusText>();
    bonus->bonusPercentText = Dialog::TemplateParts::Text(*canvas, "Bonus", {0, 0}, {300, 40}, 24);
    struct Case {
        int rate;
        const char* text;
        bool plays;
    };
    // The rate is in tenths of a percent: 125 reads 12.5, 100 reads 10 without a decimal, and -5
    // reads -0.5. Zero and negative rates still get their text but do not play.
    for (const Case& c : {Case{125, "ボーナス12.5%", true}, Case{100, "ボーナス10%", true},
                          Case{0, "ボーナス0%", false}, Case{-5, "ボーナス-0.5%", false}}) {
        SCOPED_TRACE(c.rate);
        bonus->SetBonusData(c.rate);
        EXPECT_EQ(bonus->bonusPercentText->GetText(), c.text);
        EXPECT_EQ(bonus->IsPlayAnimation(), c.plays);
    }

    auto* player = canvas->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    // With auto-play on, the clip could run by itself and IsPlay() would say nothing about
    // PlayAnimation().
    player->SetAutoPlay(false);
    player->AddClip("SlideIn", ChromeClip("FooterMenuOpen"));
    bonus->animationPlayer = player;
    LoadChecker checker;
    int finishes = 0;
    checker.SetOnAllFinish([&] { ++finishes; });
    // The last rate set was -5, so IsPlayAnimation() is false here, and yet the clip is expected
    // to run. The decision whether to play is the caller's.
    bonus->PlayAnimation(&checker);
    h.StepFrames(2);
    EXPECT_TRUE(player->IsPlay());
    EXPECT_EQ(finishes, 0);
    bonus->SkipAnimation();
    h.StepFrames(3);
    EXPECT_FALSE(player->IsPlay());
    // The skip has to release the checker as a full run would, or whoever waits on it would never
    // go on.
    EXPECT_EQ(finishes, 1);
}

TEST_F(ResultWidgetsTest, TheBlockerTakesTapsOnlyWhileEnabled) {
    Zavel::TestSupport::BundleShelf shelf;
    ShelveTemplate(
        shelf,
        Dialog::AssetPath(Dialog::AssetBundleItem::Scenes__Common__PuzzleReslt__AnimationBlocker));
    // The template must be on the shelf before Create() asks for it. A new blocker starts
    // disabled, which the first tap relies on.
    UIAnimationBlocker* blocker = UIAnimationBlocker::Create();
    int skips = 0;
    blocker->SetClickCallback([&] { ++skips; });
    h.StepFrames(1);
    const engine::Vec2 anywhere{320, 700};
    Tap(anywhere, 2);
    EXPECT_EQ(skips, 0);
    blocker->SetEnableTouchBlock(true);
    h.StepFrames(1);
    Tap(anywhere, 2);
    EXPECT_EQ(skips, 1);
    blocker->SetEnableTouchBlock(false);
    h.StepFrames(1);
    Tap(anywhere, 2);
    // The count stays at 1 from the tap before, so disabling really lets taps through again.
    EXPECT_EQ(skips, 1);
}

}  // namespace
}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
