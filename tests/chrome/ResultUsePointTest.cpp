// The main card's use-point gauge on the result: the heart and total, the count-up by reason
// with its pop texts and heart sound, the skip, and the reason list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Error/ServerLog.h"
#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/PuzzleResult/PuzzleMemberListTemplate.h"
#include "tests/chrome/ResultFixture.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {
namespace {

using Zavel::Common::Error::ServerLog;
using DetailType = UICharaCardUsePoint::DetailType;
using GainDetails = UICharaCardUsePoint::GainDetails;

// Each test gets one gauge, taken from the template row of a freshly built member list. The
// constructor merges the message texts and diverts server reports into reports, so a test can
// check both what the gauge shows and what it complains about.
struct ResultUsePointTest : chrome_test::ResultFixture {
    ResultUsePointTest() {
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_CharaCard_UsePoint_MaxPoint", "{0}+"},
            {"G_CharaCard_UsePoint_GainPoint", "{0} +{1}"},
            {"G_CharaCard_UsePoint_DetailTitle", "なかよし度"},
            {"G_CharaCard_UsePoint_DetailMsg", "{0}:{1}\n"},
            {"G_CharaCard_UsePoint_ResultMsg_001", "プレイ"},
            {"G_CharaCard_UsePoint_ResultMsg_002", "クリア"},
            {"G_CharaCard_UsePoint_ResultMsg_003", "スキル"},
            {"G_CharaCard_UsePoint_ResultMsg_004", "スコア"},
        });
        ServerLog::Reset();
        // The sender writes into this fixture's vector, so the destructor has to clear it; a later
        // report would otherwise reach a destroyed object.
        ServerLog::SetSender([this](const ServerLog::Request& r) { reports.push_back(r.message); });
        // The gauge of a member row, alone on the canvas.
        UIPuzzleMemberList* list = BuildPuzzleMemberList(*canvas);
        gauge = list->listElement->charaCardUsePoint.Get();
        list->listElement->Owner().SetActive(true);
        h.StepFrames(1);
    }
    ~ResultUsePointTest() override { ServerLog::SetSender(nullptr); }

    // The pop texts alive now, the template left out.
    int PopTexts() const {
        // Counts among the siblings of the template, so only direct children of the same parent
        // are seen. A pop text that is inactive, or already asked to be destroyed but still
        // attached, does not count.
        int count = 0;
        const engine::SceneObject& parent = *gauge->popTextItem->Owner().Parent();
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
            const engine::SceneObject* child = parent.Child(i);
            count += child != &gauge->popTextItem->Owner() && child->ActiveSelf() &&
                             child->GetComponent<UICharaCardUsePointPopText>() &&
                             !child->IsDestroyRequested()
                         ? 1
                         : 0;
        }
        return count;
    }
    // Plays to the end and returns the frames it took. The default of -1 never equals a frame
    // number, so nothing is skipped; the cap of 900 frames keeps a stuck animation from hanging
    // the test.
    int RunToEnd(int skipAtFrame = -1, int* popsAtEnd = nullptr) {
        gauge->PlayUsePointAnimation();
        int frame = 0;
        while (gauge->IsAnimation() && frame < 900) {
            if (frame == skipAtFrame) {
                gauge->SkipAnimation();
            }
            h.StepFrames(1);
            ++frame;
        }
        if (popsAtEnd) {
            *popsAtEnd = PopTexts();
        }
        return frame;
    }

    UICharaCardUsePoint* gauge = nullptr;
    std::vector<std::string> reports;
};

TEST_F(ResultUsePointTest, TheHeartWrapsAtEachHundredAndTheTotalCapsItsDigits) {
    struct Case {
        std::int64_t points;
        float fill;
        const char* text;
    };
    // The fill is the remainder over 100 as a fraction: 250 leaves 50, so 0.5, and 300 leaves 0.
    // Above 999999 the text stays there and gains a plus sign, while the fill still follows the
    // real total: 1234567 leaves 67, so 0.67. The last case does not fit in 32 bits.
    for (const Case& c : {Case{0, 0, "0"}, Case{250, 0.5f, "250"}, Case{300, 0, "300"},
                          Case{999999, 0.99f, "999999"}, Case{1234567, 0.67f, "999999+"},
                          Case{10'000'000'050, 0.5f, "999999+"}}) {
        SCOPED_TRACE(c.points);
        gauge->Init(c.points, GainDetails{});
        EXPECT_FLOAT_EQ(gauge->usePointGauge->FillAmount(), c.fill);
        EXPECT_EQ(gauge->pointText->GetText(), c.text);
        EXPECT_FALSE(gauge->usePointGaugePopup->ActiveSelf());
        EXPECT_FALSE(gauge->popTextItem->Owner().ActiveSelf());
    }
}

TEST_F(ResultUsePointTest, CountingPastAHundredSoundsTheHeartOnce) {
    // 95 + 20 = 115 passes 100, and 115 + 15 = 130 stays short of 200, so only the first reason
    // sounds the heart.
    gauge->Init(95, GainDetails{{DetailType::puzzle_stage_cleaerd, 20},
                                {DetailType::puzzle_skill_used, 15}});
    Backend().ClearEvents();
    int pops = -1;
    const int frames = RunToEnd(-1, &pops);
    EXPECT_EQ(StartsOf("zvl_se_menu_gameresult_closenessmax"), 1);
    EXPECT_EQ(gauge->pointText->GetText(), "130");
    EXPECT_FLOAT_EQ(gauge->usePointGauge->FillAmount(), 0.3f);
    // At 60 frames a second 0.4 s is 24 frames. The frame's own pop-up adds to the two counts,
    // hence a lower bound only.
    EXPECT_GE(frames, 2 * 24) << "two count-ups of 0.4 s";
    EXPECT_EQ(pops, 0) << "the pop texts are gone at the end";
    EXPECT_FALSE(gauge->IsAnimation());
}

TEST_F(ResultUsePointTest, ASkipInTheSecondReasonEndsOnTheFullSumWithoutLaterPopTexts) {
    gauge->Init(10, GainDetails{{DetailType::normal_stage_played, 10},
                                {DetailType::puzzle_stage_cleaerd, 20},
                                {DetailType::puzzle_skill_used, 30},
                                {DetailType::puzzle_score_bonus, 40}});
    gauge->PlayUsePointAnimation();
    // The pop-up frame (0.3 s), the first count (0.4 s), then into the second.
    int frame = 0;
    // The first reason ends on 10 + 10 = 20, so a text above 20 means the second count is running.
    while (gauge->pointText->GetText() == "10" || std::stoi(gauge->pointText->GetText()) <= 20) {
        h.StepFrames(1);
        ASSERT_LT(++frame, 120);
    }
    EXPECT_EQ(PopTexts(), 2);
    gauge->SkipAnimation();
    h.StepFrames(1);
    // 10 + 10 + 20 + 30 + 40 = 110, reached one frame after the skip although two reasons had not
    // started.
    EXPECT_EQ(gauge->pointText->GetText(), "110") << "all four gains at once";
    EXPECT_TRUE(gauge->IsAnimation()) << "the started pop texts still play";
    EXPECT_LE(PopTexts(), 2) << "reasons three and four show none";
    for (int i = 0; i < 120 && gauge->IsAnimation(); ++i) {
        h.StepFrames(1);
        EXPECT_LE(PopTexts(), 2);
    }
    EXPECT_FALSE(gauge->IsAnimation());
    EXPECT_EQ(gauge->pointText->GetText(), "110");
    EXPECT_FLOAT_EQ(gauge->usePointGauge->FillAmount(), 0.1f);
}

TEST_F(ResultUsePointTest, AnEmptyReasonListPlaysTheFrameOnly) {
    gauge->Init(40, GainDetails{});
    const int frames = RunToEnd();
    // The pop-up's 0.3 s is 18 frames; the bounds leave a little room on both sides but none for a
    // 24-frame count.
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 25);
    EXPECT_TRUE(gauge->usePointGaugePopup->ActiveSelf());
    EXPECT_EQ(gauge->pointText->GetText(), "40");
}

TEST_F(ResultUsePointTest, AGaugeNeverSetUpDoesNothing) {
    gauge->PlayUsePointAnimation();
    EXPECT_FALSE(gauge->IsAnimation());
}

TEST_F(ResultUsePointTest, AReasonWithoutWordsCountsSilentlyAndIsReportedOnce) {
    // The first and last kinds have no words among the merged messages, yet 5 + 20 + 7 = 32 must
    // be reached.
    gauge->Init(0, GainDetails{{DetailType::areamap_fubo_tapped, 5},
                               {DetailType::puzzle_stage_cleaerd, 20},
                               {static_cast<DetailType>(42), 7}});
    int pops = 0;
    gauge->PlayUsePointAnimation();
    for (int i = 0; i < 200 && gauge->IsAnimation(); ++i) {
        h.StepFrames(1);
        // Pop texts vanish before the end, so the highest count over the frames is kept.
        pops = std::max(pops, PopTexts());
    }
    EXPECT_EQ(pops, 1) << "only the known reason pops";
    EXPECT_EQ(gauge->pointText->GetText(), "32") << "every point still counts";
    // A second showing without a new Init() meets the same two kinds and must add no report.
    RunToEnd();
    EXPECT_EQ(reports.size(), 2u) << "one report per unknown kind, not per showing";
}

TEST_F(ResultUsePointTest, TappingTheGaugeListsTheReasonsInOrder) {
    // The skill is given first though its message has the higher number, so the body proves the
    // given order is kept, not one sorted by kind.
    gauge->Init(
        0, GainDetails{{DetailType::puzzle_skill_used, 3}, {DetailType::normal_stage_played, 12}});
    h.StepFrames(1);
    Tap(chrome_test::CentreOf(gauge->Owner()), chrome_test::kReleaseFrames);
    h.StepFrames(2);
    EXPECT_EQ(framework_test::NewestDialogBody(), "スキル:3\nプレイ:12\n");
}

}  // namespace
}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
