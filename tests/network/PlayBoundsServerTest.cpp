// The server's bounds on a play, met through the client's own calls: a start of a stage the
// player has not opened, a tutorial clear saved sooner than its score could be made, and a
// combo beyond what the play's erasures and its props' start combos allow. Each is refused
// with its message, and the play it belongs to can still end truthfully.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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
#include "engine/storage/files.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/test_temp_path.h"

namespace Zavel::TestSupport {
namespace {

namespace fs = std::filesystem;
namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Protocol::Data::IntroductionProgress;

constexpr const char* kRefusedResult = "プレイ結果が正しくありません";

// The fixtures with every stage-map start answer carrying a prop that starts the play with
// five combos.
localserver::ServerOptions WithStartComboProp() {
    const fs::path folder = TestTempPath("play_bounds_fixtures");
    fs::remove_all(folder);
    fs::copy(ZAVEL_LOCALSERVER_FIXTURES, folder, fs::copy_options::recursive);
    std::string puzzle = *engine::ReadAllText(folder / "puzzle.json");
    const auto at = puzzle.find('{', puzzle.find("\"startAnswer\"")) + 1;
    puzzle.insert(at, R"("propSkillSet1": {"main": {"skillId": "prop_skill_combo_start",)"
                      R"( "skillType": "StartComboNumBonus", "isAbility": true,)"
                      R"( "paramJson": "{\"startComboNumBonus\": 5}"}},)");
    engine::WriteAllText(folder / "puzzle.json", puzzle);
    localserver::ServerOptions options = ServerOnTestKeys();
    options.fixtureFolder = folder;
    return options;
}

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

    bool Start(const std::string& stageId) {
        return Call<Protocol::PuzzleStartGameRequest, Protocol::PuzzleStartGameRespone>(
                   Protocol::PuzzleStartGameRequest("stagemap_001", stageId, 1, std::nullopt, 0))
            .has_value();
    }

    // A finish of 20 erasures of size 5 and one chain.
    bool Finish(std::int32_t combo) {
        std::vector<Protocol::Data::PuzzleResultFuboData> fubos(1);
        fubos[0].fuboId = "chara_card_001_01";
        fubos[0].score = 1000;
        fubos[0].eraseList = {{5, 20}};
        return Call<Protocol::PuzzleFinishGameRequest, Protocol::PuzzleFinishGameResponse>(
                   Protocol::PuzzleFinishGameRequest("stagemap_001", "stage_001_01", 1000, 0, 0,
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

class PlayBoundsPropServerTest : public PlayBoundsServerTest {
protected:
    PlayBoundsPropServerTest() : PlayBoundsServerTest(WithStartComboProp()) {}
};

TEST_F(PlayBoundsPropServerTest, APropsStartCombosCountInTheComboBound) {
    ASSERT_TRUE(Start("stage_001_01"));
    PassPlayTime();
    // 20 erasures, one chain and the prop's five.
    EXPECT_FALSE(Finish(27));
    EXPECT_NE(TakeDialog().find(kRefusedResult), std::string::npos);
    EXPECT_TRUE(Finish(26));
}

}  // namespace
}  // namespace Zavel::TestSupport
