// The result's challenge row of an ordinary stage: which stars light up in the challenge step,
// with which sound and description, and what taps and skips do.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/PuzzleResult/UIComponents/ResultChallengeTemplate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"
#include "tests/framework/SoundFixture.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {
namespace {

using Zavel::Common::Master::Data::StageChallengeMaster;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Utility::LoadChecker;
using Challenge = UIChallengeText::StageChallengeData;

// Builds one challenge whose condition is a score, given as text.
Challenge Make(StageChallengeMaster::ChallengeType type, const std::string& score, bool cleared,
               bool newClear) {
    Challenge data;
    data.stageChallengeMaster.emplace();
    data.stageChallengeMaster->challengeType = type;
    data.stageChallengeMaster->conditionType = StageChallengeMaster::ConditionType::score;
    data.stageChallengeMaster->conditionData = score;
    // A new clear is also a clear: Stage passes false for cleared on an 'N', and the result still
    // has both flags true.
    data.isCleard = cleared || newClear;
    data.isNewClear = newClear;
    return data;
}

// The clear challenge first, then three star challenges cleared as `stars` says: 'o' cleared
// before, 'N' by this play, '-' not.
std::vector<Challenge> Stage(const std::string& stars) {
    // The clear challenge takes index 0, so star i of the string sits at index i + 1. "oN-" gives
    // four entries: the clear challenge, 1000 cleared before, 2000 newly cleared and 3000 open.
    std::vector<Challenge> list{Make(StageChallengeMaster::ChallengeType::clear, "1", true, false)};
    for (std::size_t i = 0; i < stars.size(); ++i) {
        list.push_back(Make(StageChallengeMaster::ChallengeType::star,
                            std::to_string(1000 * (i + 1)), stars[i] == 'o', stars[i] == 'N'));
    }
    return list;
}

// Indexed from zero, so entry i belongs to star i + 1. The same strings are the keys the sheets
// are offered under and the prefixes StarSounds looks for.
const std::array<std::string, 3> kStarSheets = {"Sounds/zvl_se_menu_stage_star1",
                                                "Sounds/zvl_se_menu_stage_star2",
                                                "Sounds/zvl_se_menu_stage_star3"};

struct ResultChallengeListTest : framework_test::SoundSetUp, chrome_test::ChromeFixture {
    // As a member initialiser this installs the recorder before the constructor body runs; the
    // destructor uninstalls it, so it does not stay in place for the next test.
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
    UIChallengeList* list = nullptr;

    // The sheets go into the download map before LoadCueSheets asks for them, and the messages are
    // merged before a test builds a list that shows them.
    ResultChallengeListTest() {
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_stage_challenge_0001", "スコア{0}以上"},
            {"G_puzzleResult_failure_message", "ステージクリアでチャレンジ達成！"},
            {"G_puzzleResult_bonusParam", "+{0}%"},
        });
        for (int i = 0; i < 3; ++i) {
            const std::string cue = "zvl_se_menu_stage_star" + std::to_string(i + 1);
            sheets->downloaded[kStarSheets[i]] = framework_test::OneCueSheet(cue, 0.2);
        }
        Sound().LoadCueSheets(
            {},
            std::array{SoundCueName::zvl_se_menu_stage_star1, SoundCueName::zvl_se_menu_stage_star2,
                       SoundCueName::zvl_se_menu_stage_star3},
            nullptr);
        h.StepFrames(2);
    }
    ~ResultChallengeListTest() override { chrome_test::RecordingLoads::Uninstall(); }

    // Builds a new list on the same screen and overwrites the pointer without removing the old
    // list. A test that opens twice destroys the first list itself.
    void Open(bool isStageClear, const std::string& stars, int bonusRate = 0) {
        list = BuildResultChallengeList(Screen(), {0, 0});
        list->Init(isStageClear, Stage(stars), bonusRate);
        h.StepFrames(1);
    }
    // Runs the step; the frames it took, or -1 when it did not end within `limit`.
    int RunStep(int skipAtFrame = -1, int limit = 600) {
        LoadChecker checker;
        list->StartTask(list->PlayChallengeClearAnimation(&checker));
        // The end is checked before a frame is stepped, so 0 means the step ended inside
        // StartTask. A skip at frame 2 comes after two full frames, and the default of -1 never
        // matches because the count starts at 0.
        for (int frame = 0; frame < limit; ++frame) {
            if (checker.IsFinish()) {
                return frame;
            }
            if (frame == skipAtFrame) {
                list->SkipAnimation();
            }
            h.StepFrames(1);
        }
        return -1;
    }
    // Gives the index of the active description, or -1 when none is active. Two active at once
    // fail the expectation, and the later index is returned.
    int ShownText() const {
        const auto& texts = list->challengeText->DescriptionObjects();
        int shown = -1;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i]->ActiveSelf()) {
                EXPECT_EQ(shown, -1) << "one description at a time";
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }
    bool Lit(int i) const {
        UIChallengeStar& star = *list->challengeStarList[i];
        // A star is lit when its image holds the very sprite stored as its cleared one; there is
        // no separate flag to read.
        return star.starImage->GetSprite() == star.clearedStar;
    }
    // The star sounds played, by star number.
    std::string StarSounds() const {
        std::string played;
        for (const std::string& start : Starts()) {
            for (int i = 0; i < 3; ++i) {
                // rfind with position 0 is a prefix test, and the slash makes the whole sheet name
                // match. Starts are walked in order, so "13" means star 1 sounded before star 3.
                if (start.rfind(kStarSheets[i] + "/", 0) == 0) {
                    played += std::to_string(i + 1);
                }
            }
        }
        return played;
    }
    void TapStar(int i) {
        engine::SceneObject& star = list->challengeStarList[i]->button->Owner();
        const auto corners = engine::RectTransform::Of(star).WorldCorners();
        // Corners 0 and 2 lie opposite each other, so half their sum is the star's centre, which
        // the star's own canvas turns into a screen point for the tap.
        Tap(star.GetComponentInParent<engine::Canvas>()->WorldToScreen((corners[0] + corners[2]) *
                                                                       0.5f),
            chrome_test::kReleaseFrames);
    }
};

TEST_F(ResultChallengeListTest, TheStepLightsOnlyThisPlaysStarsInOrderAndKeepsTheLastDescription) {
    struct Case {
        const char* stars;
        const char* sounds;
        int shown;
        const char* litAfter;
    };
    // The description left showing is that of the last star newly cleared: index 2 for "N-N" and 1
    // for "oN-". With no new star it is index 0, whether or not that star is cleared.
    for (const Case& c :
         {Case{"---", "", 0, "---"}, Case{"o--", "", 0, "o--"}, Case{"N-N", "13", 2, "o-o"},
          Case{"oN-", "2", 1, "oo-"}, Case{"NNN", "123", 2, "ooo"}}) {
        SCOPED_TRACE(c.stars);
        // The cases share one backend, so without this the "13" of one case would still be there
        // when the next expects "2".
        Backend().ClearEvents();
        Open(true, c.stars);
        for (int i = 0; i < 3; ++i) {
            // Only an 'o' is lit on opening; an 'N' is cleared in the data but stays dark until
            // the step reaches it.
            EXPECT_EQ(Lit(i), c.stars[i] == 'o') << "a star of this play starts dark: " << i;
        }
        EXPECT_EQ(ShownText(), -1) << "nothing shows before the step";
        EXPECT_GE(RunStep(), 0);
        EXPECT_EQ(StarSounds(), c.sounds);
        EXPECT_EQ(ShownText(), c.shown);
        EXPECT_EQ(list->SelectStarIndex(), c.shown);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Lit(i), c.litAfter[i] == 'o') << i;
        }
        // The next case opens its list on the same screen, so this one is removed and given a
        // frame first.
        engine::SceneObject::Destroy(&list->Owner());
        h.StepFrames(1);
    }
}

TEST_F(ResultChallengeListTest, ASkipEndsTheRunningStarAndLightsTheRestWithoutEffectOrSound) {
    Open(true, "NNN");
    // The skip comes after two frames, when the first star has started its sound but the other two
    // have not.
    const int frames = RunStep(2);
    ASSERT_GE(frames, 0);
    EXPECT_LT(frames, 6) << "the skipped step ends within a few frames";
    EXPECT_EQ(StarSounds(), "1") << "only the star that was running when the skip came";
    EXPECT_TRUE(Lit(0) && Lit(1) && Lit(2));
    EXPECT_EQ(ShownText(), 2);
    // The skip must also put away the effect of the star it interrupted, not just those of the
    // stars it jumped over.
    for (const auto& star : list->challengeStarList) {
        EXPECT_FALSE(star->animationPlayer->Owner().ActiveSelf()) << "no effect left showing";
    }
}

TEST_F(ResultChallengeListTest, AFailedStageShowsTheFailureMessageAndItsStarsIgnoreTaps) {
    Open(false, "o--");
    ASSERT_TRUE(list->challengeText->notStageClearImage->Owner().ActiveSelf());
    EXPECT_EQ(list->challengeText->notStageClearImage->GetText(),
              "ステージクリアでチャレンジ達成！");
    // A failed stage builds no descriptions at all, which is why ShownText stays at -1 even after
    // the step.
    EXPECT_TRUE(list->challengeText->DescriptionObjects().empty());
    for (const auto& icon : list->challengeText->challengeDescriptionStar) {
        EXPECT_FALSE(icon->Owner().ActiveSelf());
    }
    EXPECT_GE(RunStep(), 0);
    // Star 1 is not the selected one, so a working button would move the selection from 0 to 1.
    TapStar(1);
    EXPECT_EQ(list->SelectStarIndex(), 0) << "the buttons do not react";
    EXPECT_EQ(ShownText(), -1);
}

TEST_F(ResultChallengeListTest, TappingAnotherStarSlidesItsDescriptionInAndTheSelectedOneNothing) {
    Open(true, "o--");
    // The step has to end first: with no new star it leaves index 0 selected, which makes the tap
    // on star 0 a tap on the selected star.
    ASSERT_GE(RunStep(), 0);
    EXPECT_FALSE(list->challengeText->notStageClearImage->Owner().ActiveSelf());
    TapStar(0);
    EXPECT_EQ(ShownText(), 0);
    EXPECT_FALSE(list->challengeText->IsPlaying()) << "the selected star starts no slide";
    TapStar(2);
    // Gives the slide time to run before the descriptions are read.
    h.StepFrames(30);
    EXPECT_EQ(list->SelectStarIndex(), 2);
    EXPECT_EQ(ShownText(), 2);
    EXPECT_EQ(StarSounds(), "") << "a tap is no clear";
}

TEST_F(ResultChallengeListTest, TheBonusLabelShowsAndIsAwaitedOnlyWithARate) {
    Open(true, "---", 0);
    // A rate of 0 adds no wait, and with no new star either the step ends before a frame passes.
    EXPECT_EQ(RunStep(), 0) << "nothing to wait for";
    EXPECT_FALSE(list->challengeBonus->Owner().ActiveSelf());
    engine::SceneObject::Destroy(&list->Owner());
    h.StepFrames(1);

    Open(true, "---", 125);
    EXPECT_FALSE(list->challengeBonus->Owner().ActiveSelf()) << "hidden until the step";
    EXPECT_GT(RunStep(), 5) << "the step waits for the label's slide";
    EXPECT_TRUE(list->challengeBonus->Owner().ActiveSelf());
    // The rate counts tenths of a percent: 125 becomes 12.5, which fills the "+{0}%" message.
    EXPECT_EQ(list->challengeBonus->bonusPercentText->GetText(), "+12.5%");
}

TEST_F(ResultChallengeListTest, AStarPastTheThirdLightsWithoutASound) {
    Open(true, "---");
    UIChallengeStar& star = *list->challengeStarList[2];
    // Star numbers start at 0, so 3 is one past the last star that has a sound. The widget is
    // still the third in the list, which is why Lit(2) reads it below.
    star.Init(3, true, false, nullptr);
    LoadChecker checker;
    // Plays this star's own animation directly, without the list's step, so the sound check covers
    // a single star.
    star.StartTask(star.PlayClearAnimation(&checker));
    h.StepFrames(60);
    EXPECT_TRUE(checker.IsFinish());
    EXPECT_TRUE(Lit(2));
    EXPECT_EQ(StarSounds(), "");
}

}  // namespace
}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
