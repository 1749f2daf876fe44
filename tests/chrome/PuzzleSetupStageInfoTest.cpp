/*
 * Builds the stage block of the setup screen from hand-made stage data and checks its names,
 * pictures, stars, descriptions and gauges. The data builders feed OpenStage, which creates a
 * block, initialises it and steps one frame; the other helpers tap stars or step frames until the
 * selection moves. Score challenges and cumulative ones are both used, and the block shows a
 * different star list for each. Time is measured in frames, with 60 to the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Common/Error/ServerLog.h"
#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/PuzzleSetup/UIComponents/PuzzleSetupStageInfoTemplate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"
#include "tests/common/ServerLogCapture.h"

using Zavel::Common::Master::Data::StageChallengeMaster;
using Zavel::Common::Master::Data::StageMaster;
using Zavel::Common::Network::Http::Protocol::Data::StageMapPuzzleSetupData;
using Zavel::Scenes::PuzzleSetup::UIComponents::BuildPuzzleSetupStageInfo;
using Zavel::Scenes::PuzzleSetup::UIComponents::UIChallengeList;
using Zavel::Scenes::PuzzleSetup::UIComponents::UIChallengeStar;
using Zavel::Scenes::PuzzleSetup::UIComponents::UIChallengeText;
using Zavel::Scenes::PuzzleSetup::UIComponents::UPuzzleSetupStageInfo;
using Challenge = UIChallengeText::StageChallengeData;
using ChallengeType = StageChallengeMaster::ChallengeType;

namespace {

// A score challenge; with a server sum, a cumulative erase-count one.
Challenge Make(ChallengeType type, const std::string& score, bool cleared,
               const std::string& serverSum = {}) {
    Challenge data;
    // The master record is empty until this call, so it must come before the field writes below.
    data.stageChallengeMaster.emplace();
    data.stageChallengeMaster->challengeType = type;
    // The text being empty, not its number, decides the kind: "0" still makes a cumulative
    // challenge, one with no progress yet.
    data.stageChallengeMaster->conditionType =
        serverSum.empty() ? StageChallengeMaster::ConditionType::score
                          : StageChallengeMaster::ConditionType::erase_total_size_sum;
    data.stageChallengeMaster->conditionData = score;
    data.challengeConditionDataValue = serverSum;
    data.isCleard = cleared;
    return data;
}

// Names, map id and high score are the same for each stage, so tests differ in stage type and
// challenges alone. The name fields hold message keys, which the fixture's message table must
// contain.
StageMapPuzzleSetupData SetupData(StageMaster::StageType type, std::vector<Challenge> challenges) {
    StageMapPuzzleSetupData data;
    data.stagemapId = "map01";
    data.stagemapName = "map_name_1";
    // Seven digits, so the shown text needs two separators: 1,234,567.
    data.highScore = 1'234'567;
    // Outer record first, then the one inside it: each must exist before anything is written
    // through it.
    data.stageData.emplace();
    data.stageData->stageMaster.emplace();
    data.stageData->stageMaster->stageNameMsgId = "stage_name_3";
    data.stageData->stageMaster->stageType = type;
    data.stageData->challengeList = std::move(challenges);
    return data;
}

// The clear challenge comes first and is not a star, so star index 0 is the challenge at position
// 1. The flag sets the middle star, the one with target 2000 and index 1.
std::vector<Challenge> ThreeStars(bool secondCleared = true) {
    return {Make(ChallengeType::clear, "100", false), Make(ChallengeType::star, "1000", false),
            Make(ChallengeType::star, "2000", secondCleared),
            Make(ChallengeType::star, "3000", false)};
}

struct PuzzleSetupStageInfoTest : chrome_test::ChromeFixture {
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
    // Null until OpenStage runs, then the block opened last.
    UPuzzleSetupStageInfo* info = nullptr;

    // The map and stage keys are the ones SetupData writes; the tests compare against the texts
    // given here.
    PuzzleSetupStageInfoTest() {
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_stage_challenge_0001", "スコア{0}以上"},
            {"map_name_1", "はじまりの森"},
            {"stage_name_3", "ステージ3"},
        });
    }
    ~PuzzleSetupStageInfoTest() override { chrome_test::RecordingLoads::Uninstall(); }

    // Calling it again builds another block and moves info to it. References taken from the
    // earlier block, such as its star list, do not follow.
    void OpenStage(const StageMapPuzzleSetupData& data) {
        info = BuildPuzzleSetupStageInfo(Screen(), {0, 200});
        info->Init(data, nullptr);
        h.StepFrames(1);
    }
    // Looks in the score list, not the cumulative one, whose stars a test has to reach through
    // totalChallengeList.
    UIChallengeStar* Star(std::size_t i) { return info->challengeList->challengeStarList[i].Get(); }
    // The description shown now, by its index.
    int ShownText() {
        // Returns the lowest active index, or -1 when no description is shown, a value that
        // matches no star.
        const auto& texts = info->challengeList->challengeText->DescriptionObjects();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i]->ActiveSelf()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // A star's button in screen points: the screen canvas lays out in world units.
    void TapStar(std::size_t i) {
        // Measures the button rather than the whole star, and does so afresh at each tap, so the
        // point follows the star's current position.
        engine::SceneObject& button = Star(i)->button->Owner();
        const auto corners = engine::RectTransform::Of(button).WorldCorners();
        Tap(button.GetComponentInParent<engine::Canvas>()->WorldToScreen((corners[0] + corners[2]) *
                                                                         0.5f),
            chrome_test::kReleaseFrames);
    }
    // Frames until the selected star changes (or `limit` frames pass), and the new index.
    int StepUntilTheSelectionMoves(int limit = 600) {
        // Remembers the selection first, so any move ends the loop. When the limit runs out, the
        // old index comes back and the caller's check fails instead of the test hanging. The
        // default of 600 frames is ten seconds.
        const int before = info->challengeList->SelectStarIndex();
        for (int i = 0; i < limit && info->challengeList->SelectStarIndex() == before; ++i) {
            h.StepFrames(1);
        }
        return info->challengeList->SelectStarIndex();
    }
};

}  // namespace

// Of four challenges, one is the clear condition and three are stars, hence one child in the clear
// text and three descriptions. The middle star is cleared: it takes the cleared picture and hides
// its number, while its neighbours still show 1 and 3.
TEST_F(PuzzleSetupStageInfoTest, TheBlockNamesTheStageAndMarksTheClearedStar) {
    OpenStage(SetupData(StageMaster::StageType::normal, ThreeStars()));
    EXPECT_EQ(info->stagemapNameText->GetText(), "はじまりの森");
    EXPECT_EQ(info->stageNameText->GetText(), "ステージ3");
    EXPECT_EQ(info->highScoreText->GetText(), "1,234,567");
    ASSERT_EQ(info->clearConditionTextRoot->ChildCount(), 1u) << "the first clear challenge";
    EXPECT_TRUE(info->challengeList->Owner().ActiveSelf());
    EXPECT_FALSE(info->totalChallengeList->Owner().ActiveSelf());

    const auto& cleared = Star(1)->clearedStar;
    // Compared with the star's own cleared sprite, so the test does not depend on the name of a
    // picture.
    EXPECT_EQ(Star(1)->button->Owner().GetComponent<engine::Image>()->GetSprite(), cleared);
    EXPECT_FALSE(Star(1)->indexText->Owner().ActiveSelf());
    EXPECT_EQ(Star(0)->indexText->GetText(), "1");
    EXPECT_EQ(Star(2)->indexText->GetText(), "3");
    EXPECT_EQ(info->challengeList->challengeText->DescriptionObjects().size(), 3u)
        << "one description per star challenge";
    EXPECT_EQ(ShownText(), 0);
    EXPECT_TRUE(info->nomalStagemapImage->Owner().ActiveSelf());
    EXPECT_FALSE(info->bossStagemapImage->Owner().ActiveSelf());
    EXPECT_EQ(info->panelBg->GetSprite(), info->nomalStagePanel);
    // The start of the path is the map id from SetupData. The assert stops the test if no such
    // load was waiting, as the check after it would then mean nothing.
    ASSERT_TRUE(loads->Release("map01/CharacterImage/Character"));
    EXPECT_TRUE(info->nomalStagemapImage->Enabled());
}

TEST_F(PuzzleSetupStageInfoTest, LeftAloneThePreviewWalksTheStarsAndShowsEachDescription) {
    OpenStage(SetupData(StageMaster::StageType::normal, ThreeStars()));
    // The walk starts on star 0. Four moves cover the wrap from 2 back to 0 and one step beyond
    // it, and they show that the cleared star 1 is not skipped.
    for (const int expected : {1, 2, 0, 1}) {
        EXPECT_EQ(StepUntilTheSelectionMoves(), expected);
        EXPECT_EQ(ShownText(), expected);
    }
}

// The hold is checked from both sides: still on after nine seconds, over shortly after ten.
TEST_F(PuzzleSetupStageInfoTest, ATapHoldsItsStarForTenSecondsThenThePreviewGoesOnFromIt) {
    OpenStage(SetupData(StageMaster::StageType::normal, ThreeStars()));
    TapStar(1);
    EXPECT_EQ(info->challengeList->SelectStarIndex(), 1);
    EXPECT_FALSE(info->challengeList->IsPreviewChallenge());
    EXPECT_EQ(ShownText(), 1);
    // 540 frames, a full second short of the 600 at which the hold ends.
    h.StepFrames(60 * 9);
    EXPECT_EQ(info->challengeList->SelectStarIndex(), 1) << "held while the player looks";
    EXPECT_TRUE(Star(1)->IsPlayJumpAnimation()) << "the held star keeps jumping";
    EXPECT_FALSE(info->challengeList->IsPreviewChallenge());
    // Brings the count to 605 frames after the tap, five more than ten seconds, so the check does
    // not hang on the exact frame.
    h.StepFrames(60 + 5);
    EXPECT_TRUE(info->challengeList->IsPreviewChallenge());
    EXPECT_EQ(StepUntilTheSelectionMoves(), 2) << "the preview goes on from the held star";

    // A tap on the star already selected leaves its description where it is.
    auto& slide = *info->challengeList->challengeText->animationPlayer;
    // Gives the slide from the last move time to finish. With the assert below, a slide seen after
    // the tap could come from the tap alone.
    h.StepFrames(30);
    ASSERT_FALSE(slide.IsPlay());
    TapStar(2);
    EXPECT_FALSE(slide.IsPlay());
    // The contrast to the tap before it: a star that is not selected does change the description.
    TapStar(0);
    EXPECT_EQ(ShownText(), 0);
}

// A gauge is drawn just for a star partly filled; at 0 % and past 100 % its object is switched
// off.
TEST_F(PuzzleSetupStageInfoTest, ACumulativeStageShowsGaugesOnlyBetweenTheEnds) {
    // One running total of 1,450 against targets that build on each other: the first star is
    // past its end, the second 45 % of the way from 1,000 to 2,000, the third not begun.
    OpenStage(SetupData(StageMaster::StageType::scene_l,
                        {Make(ChallengeType::star, "1000", true, "1450"),
                         Make(ChallengeType::star, "2000", false, "1450"),
                         Make(ChallengeType::star, "3000", false, "1450")}));
    EXPECT_FALSE(info->challengeList->Owner().ActiveSelf());
    ASSERT_TRUE(info->totalChallengeList->Owner().ActiveSelf());
    const auto& stars = info->totalChallengeList->challengeStarList;
    EXPECT_FALSE(stars[0]->starGauge->Owner().ActiveSelf()) << "past 100 %";
    ASSERT_TRUE(stars[1]->starGauge->Owner().ActiveSelf());
    // Each target starts where the one before it ends: (1450 - 1000) / (2000 - 1000) = 0.45. The
    // third would start at 2000, which 1450 has not reached.
    EXPECT_FLOAT_EQ(stars[1]->starGauge->FillAmount(), 0.45f);
    EXPECT_FALSE(stars[2]->starGauge->Owner().ActiveSelf()) << "0 %";
    EXPECT_EQ(info->totalChallengeList->userCurrentValueText->GetText(), "1,450");

    // Fewer star challenges than stars: reported, and the stars both have are filled.
    Zavel::Common::Error::ServerLog::Reset();
    // Must exist before the stage is opened, because the mismatch is reported while the block is
    // being set up.
    Zavel::TestSupport::ServerLogCapture log;
    // One star challenge against the block's three stars. The sum of "0" keeps it cumulative.
    OpenStage(SetupData(StageMaster::StageType::scene_l,
                        {Make(ChallengeType::star, "1000", false, "0")}));
    // Counts this one message instead of the size of the log, so other reports do not disturb the
    // test, while a repeated one would.
    EXPECT_EQ(std::count_if(
                  log.reports.begin(), log.reports.end(),
                  [](const auto& r) { return r.message == "スターチャレンジのデータ数が違う"; }),
              1);
}

// The stage type selects the panel and which of the two pictures is in use. The zero sums make the
// challenges cumulative with nothing done yet.
TEST_F(PuzzleSetupStageInfoTest, ABossStageShowsTheBossPanelAndSilhouette) {
    OpenStage(SetupData(StageMaster::StageType::boss_scene,
                        {Make(ChallengeType::star, "1000", false, "0"),
                         Make(ChallengeType::star, "2000", false, "0"),
                         Make(ChallengeType::star, "3000", false, "0")}));
    EXPECT_EQ(info->panelBg->GetSprite(), info->bossStagePanel);
    EXPECT_FALSE(info->nomalStagemapImage->Owner().ActiveSelf());
    EXPECT_FALSE(info->bossStagemapImage->Enabled()) << "until its picture arrives";
    // The path ends in Boss where the normal stage's ends in Character, so a block that asked for
    // the wrong picture stops here.
    ASSERT_TRUE(loads->Release("map01/CharacterImage/Boss"));
    EXPECT_TRUE(info->bossStagemapImage->Enabled());
}
