// The server's bounds on a play, met through the client's own calls: a start of a stage the
// player has not opened, a tutorial clear saved sooner than its score could be made, and a
// combo, an erased size or a score beyond what the play's time, erasures and the props on its
// deck allow. Each is refused with its message, and the play it belongs to can still end
// truthfully. The start answer carries the skills of the deck's props from the server's own
// records.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/CharaCardChangePropsRequest.h"
#include "Common/Network/Http/Protocol/CharaCardChangePropsResponse.h"
#include "Common/Network/Http/Protocol/IntroductionPuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/IntroductionPuzzleStartGameResponse.h"
#include "Common/Network/Http/Protocol/IntroductionSaveRequest.h"
#include "Common/Network/Http/Protocol/IntroductionSaveResponse.h"
#include "Common/Network/Http/Protocol/LicenseAgreeRequest.h"
#include "Common/Network/Http/Protocol/LicenseAgreeResponse.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameResponse.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRespone.h"
#include "tests/network/BellFixtures.h"
#include "tests/network/LocalServerFixture.h"

namespace Zavel::TestSupport {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Protocol::Data::IntroductionProgress;

constexpr const char* kRefusedResult = "プレイ結果が正しくありません";

class PlayBoundsServerTest : public LocalServerFixture {
protected:
    using LocalServerFixture::LocalServerFixture;

    void SetUp() override {
        Register();
        ASSERT_TRUE((Call<Protocol::LicenseAgreeRequest, Protocol::LicenseAgreeResponse>(
            Protocol::LicenseAgreeRequest(1))));
        ASSERT_TRUE((Call<Protocol::IntroductionSaveRequest, Protocol::IntroductionSaveResponse>(
            Protocol::IntroductionSaveRequest(IntroductionProgress::name_inputed, "ザベル", 0))));
    }

    // The newest dialog's text, closed; empty when none is open.
    std::string TakeDialog() {
        if (host->dialogs.empty()) {
            return "";
        }
        const std::string body = host->dialogs.back().text;
        host->PressYes();
        return body;
    }

    std::optional<Protocol::PuzzleStartGameRespone> StartAnswer(const std::string& stageId) {
        return Call<Protocol::PuzzleStartGameRequest, Protocol::PuzzleStartGameRespone>(
            Protocol::PuzzleStartGameRequest("stagemap_001", stageId, 1, std::nullopt, 0));
    }
    bool Start(const std::string& stageId) { return StartAnswer(stageId).has_value(); }

    // A finish of `erasures` erasures of size 5 and one chain.
    bool Finish(std::int32_t combo, std::int64_t score = 1000, std::int32_t erasures = 20) {
        std::vector<Protocol::Data::PuzzleResultFuboData> fubos(1);
        fubos[0].fuboId = "chara_card_001_01";
        fubos[0].score = 1000;
        fubos[0].eraseList = {{5, erasures}};
        return Call<Protocol::PuzzleFinishGameRequest, Protocol::PuzzleFinishGameResponse>(
                   Protocol::PuzzleFinishGameRequest("stagemap_001", "stage_001_01", score, 0, 0,
                                                     combo, 0, 0, 0, 0, 0, fubos, {{3, 1}}, {}))
            .has_value();
    }
};

TEST_F(PlayBoundsServerTest, AStageNotYetOpenDoesNotStart) {
    EXPECT_FALSE(Start("stage_001_02"));
    EXPECT_NE(TakeDialog().find("このステージはまだ開放されていません"), std::string::npos);
    // No play was opened by it: the open stage's start and a true finish go through.
    ASSERT_TRUE(Start("stage_001_01"));
    PassPlayTime();
    EXPECT_TRUE(Finish(21));
}

TEST_F(PlayBoundsServerTest, ATutorialClearWaitsForTheTimeItsScoreTakes) {
    ASSERT_TRUE((Call<Protocol::IntroductionPuzzleStartGameRequest,
                      Protocol::IntroductionPuzzleStartGameResponse>(
        Protocol::IntroductionPuzzleStartGameRequest())));
    // A whole time's best, sent as soon as the play starts.
    const auto save = [this] {
        return Call<Protocol::IntroductionSaveRequest, Protocol::IntroductionSaveResponse>(
            Protocol::IntroductionSaveRequest(IntroductionProgress::puzzle_cleared, "",
                                              60'010'000));
    };
    EXPECT_FALSE(save());
    EXPECT_NE(TakeDialog().find(kRefusedResult), std::string::npos);
    PassPlayTime(90);
    const auto saved = save();
    ASSERT_TRUE(saved);
    ASSERT_TRUE(saved->introductionData);
    EXPECT_EQ(saved->introductionData->currentProgress, IntroductionProgress::puzzle_cleared);
}

constexpr std::int64_t kHat = kHatSeq, kRibbon = kRibbonSeq, kBell = kBellSeq;

class PlayBoundsPropServerTest : public PlayBoundsServerTest {
protected:
    PlayBoundsPropServerTest()
        : PlayBoundsServerTest(PatchedFixtures("play_bounds_props_" + std::to_string(::getpid()),
                                               "cards.json", kStarterProps,
                                               kStarterPropsWithABell)) {}

    // The props in the deck card's three slots, as deck edit sends them.
    bool Equip(std::vector<std::int64_t> seqs) {
        return Call<Protocol::CharaCardChangePropsRequest, Protocol::CharaCardChangePropsResponse>(
                   Protocol::CharaCardChangePropsRequest("chara_card_001_01", std::move(seqs)))
            .has_value();
    }
};

// Each slot's set is the equipped prop's two skills at its rank, none for an empty slot; what
// the stage's own answer holds does not come through.
TEST_F(PlayBoundsPropServerTest, TheStartAnswerCarriesTheSkillsOfTheDecksProps) {
    const struct {
        const char* name;
        std::int64_t slot1;
        const char* main;  // skill types; empty for no set
        const char* mainParam;
        const char* sub;
    } rows[] = {
        {"nothing equipped", -1, "", "", ""},
        {"the bell", kBell, "StartComboNumBonus", R"({"startComboNumBonus": 5})", "StartTimeBonus"},
        {"the ribbon", kRibbon, "ComboScoreBonus", R"({"comboScoreBonus": 10})", "StartTimeBonus"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(Equip({row.slot1, -1, -1}));
        const auto answer = StartAnswer("stage_001_01");
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->propSkillSet2);
        EXPECT_FALSE(answer->propSkillSet3);
        if (*row.main == '\0') {
            EXPECT_FALSE(answer->propSkillSet1);
            continue;
        }
        ASSERT_TRUE(answer->propSkillSet1 && answer->propSkillSet1->main &&
                    answer->propSkillSet1->sub);
        EXPECT_EQ(answer->propSkillSet1->main->skillType, row.main);
        EXPECT_EQ(answer->propSkillSet1->main->paramJson, row.mainParam);
        EXPECT_EQ(answer->propSkillSet1->sub->skillType, row.sub);
    }
    // The slot past the card's rank takes no prop, so no set comes from it.
    EXPECT_FALSE(Equip({kHat, kBell, -1}));
    EXPECT_NE(TakeDialog(), "");
}

TEST_F(PlayBoundsPropServerTest, APropsStartCombosCountInTheComboBound) {
    ASSERT_TRUE(Equip({kBell, -1, -1}));
    ASSERT_TRUE(Start("stage_001_01"));
    PassPlayTime();
    // 20 erasures, one chain and the prop's five.
    EXPECT_FALSE(Finish(27));
    EXPECT_NE(TakeDialog().find(kRefusedResult), std::string::npos);
    EXPECT_TRUE(Finish(26));
}

// The bell's and the ribbon's second lengthen the play, so its finish may erase a second more;
// the ribbon's combo-score bonus (10 per mille) raises a block's most score, 20,000 a size, by
// a hundredth.
TEST_F(PlayBoundsPropServerTest, APropsTimeAndScoreBonusesRaiseTheirBounds) {
    // 60 seconds and 30 more at most, 50 sizes a second: 4,500 sizes, in erasures of 5.
    constexpr std::int32_t kErasuresIn90s = 900;
    const struct {
        const char* name;
        std::int64_t prop;
        std::int32_t erasures;  // the most the finish may report, and the most score of them
        std::int64_t score;
    } rows[] = {
        {"no prop", -1, kErasuresIn90s, 900 * 5 * 20'000},
        {"the bell", kBell, kErasuresIn90s + 10, 910 * 5 * 20'000},
        {"the ribbon", kRibbon, kErasuresIn90s + 10, 910 * 5 * 20'200},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(Equip({row.prop, -1, -1}));
        ASSERT_TRUE(Start("stage_001_01"));
        PassPlayTime(200);
        EXPECT_FALSE(Finish(0, row.score + 1, row.erasures));
        EXPECT_NE(TakeDialog().find(kRefusedResult), std::string::npos) << "a point too many";
        EXPECT_FALSE(Finish(0, row.score, row.erasures + 1));
        EXPECT_NE(TakeDialog().find(kRefusedResult), std::string::npos) << "an erasure too many";
        EXPECT_TRUE(Finish(0, row.score, row.erasures)) << TakeDialog();
    }
}

}  // namespace
}  // namespace Zavel::TestSupport
