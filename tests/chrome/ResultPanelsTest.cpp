// The result view's small panels: the silhouettes, the names, the high score with its record
// mark and the clear icon; and what the result widgets draw.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Common/Error/ServerLog.h"
#include "Common/Master/MasterManager.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/StageMapIdLoader.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleResult/PuzzleMemberListTemplate.h"
#include "Scenes/PuzzleResult/ResultPanelsTemplate.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/chrome/ResultFixture.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/expect_pixel.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {
namespace {

using Zavel::Common::Error::ServerLog;
using Zavel::Common::Utility::LoadChecker;

// Collects every message the server log sends while a test runs, so a test can assert that the
// panels reported nothing.
struct ResultPanelsTest : chrome_test::ResultFixture {
    ResultPanelsTest() {
        ServerLog::Reset();
        // The sender keeps `this`, so it may stay set only as long as the fixture lives. The reset
        // comes first, so each test starts from a fresh log.
        ServerLog::SetSender([this](const ServerLog::Request& r) { reports.push_back(r.message); });
    }
    // The log is reached through static calls and outlives the fixture. The sender is cleared
    // here, before `reports` is destroyed, or a later message would be pushed into a dead vector.
    ~ResultPanelsTest() override { ServerLog::SetSender(nullptr); }

    std::vector<std::string> reports;
};

TEST_F(ResultPanelsTest, ASilhouetteShowsOnlyOnceItArrives) {
    using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::StageMapIdLoader;
    // Only the character silhouette is on the shelf: the boss's never arrives.
    Zavel::TestSupport::BundleShelf shelf;
    const std::string path = StageMapIdLoader::GetSilhouetteCharacterName("sm001");
    shelf.Add(path, Zavel::TestSupport::SpriteEntries(path + ".png", 8, shelf.Scratch()));
    // One checker is handed to both panels, so it finishes only when both silhouette loads have
    // reported, whether or not they brought a picture.
    LoadChecker checker;
    UINomalPanel* nomal = BuildNomalPanel(*canvas);
    UIBossPanel* boss = BuildBossPanel(*canvas);
    nomal->Init("sm001", &checker);
    boss->Init("sm001", &checker);
    // Right after Init neither load has answered. The images must be off by then, or an empty
    // picture would flash until the sprite comes.
    EXPECT_FALSE(nomal->stagemapImage->Enabled());
    EXPECT_FALSE(boss->stagemapImage->Enabled());
    EXPECT_FALSE(checker.IsFinish()) << "the view's set-up waits for both";
    // The boss's load fails, yet the checker still has to finish: a failed load must report too,
    // or the view's set-up would wait for ever.
    ASSERT_TRUE(Zavel::TestSupport::StepUntilLoaded(h, [&] { return checker.IsFinish(); }));
    EXPECT_TRUE(nomal->stagemapImage->Enabled());
    EXPECT_TRUE(nomal->stagemapImage->GetSprite());
    // After the failed load the image stays off instead of showing without a sprite.
    EXPECT_FALSE(boss->stagemapImage->Enabled());
}

TEST_F(ResultPanelsTest, TheNamesReadTheirMessages) {
    // The texts are merged before Init, which is given message ids and has to turn them into these
    // strings.
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"map_name_2", "ひだまり草原"}, {"stage_name_7", "ステージ7"}});
    UIStageNamePanel* names = BuildStageNamePanel(*canvas);
    names->Init("map_name_2", "stage_name_7");
    EXPECT_EQ(names->stagemapNameText->GetText(), "ひだまり草原");
    EXPECT_EQ(names->stageNameText->GetText(), "ステージ7");
}

TEST_F(ResultPanelsTest, TheRecordMarkPlaysForANewRecordOnly) {
    struct Case {
        std::int64_t score;
        bool isNewRecord;
        const char* text;
    };
    // The score and the flag vary independently: 0 with a new record still plays the mark, while
    // 1234567 without one does not. So the flag alone decides, not the size of the score.
    for (const Case& c :
         {Case{1234567, false, "1,234,567"}, Case{0, true, "0"}, Case{999, true, "999"}}) {
        SCOPED_TRACE(c.text);
        UIStageHighScore* high = BuildStageHighScore(*canvas);
        high->Init(c.score, c.isNewRecord);
        EXPECT_EQ(high->highScoreText->GetText(), c.text);
        // Init leaves both marks hidden even when the record is new; it is PlayNewRecordAnimation
        // that brings them out.
        EXPECT_FALSE(high->newRecordImage->Owner().ActiveSelf());
        EXPECT_FALSE(high->updateHighScoreImage->Owner().ActiveSelf());
        high->PlayNewRecordAnimation();
        h.StepFrames(1);
        auto* player = high->Owner().GetComponent<Zavel::Common::Animation::AnimationPlayer>();
        EXPECT_EQ(high->newRecordImage->Owner().ActiveSelf(), c.isNewRecord);
        EXPECT_EQ(high->updateHighScoreImage->Owner().ActiveSelf(), c.isNewRecord);
        // Without a record the play call must leave the player idle as well as the marks hidden.
        EXPECT_EQ(player->IsPlay(), c.isNewRecord);
    }
    // Covers all three rounds, so asking for the animation without a new record is not reported as
    // an error either.
    EXPECT_TRUE(reports.empty());
}

TEST_F(ResultPanelsTest, TheResultIconTakesTheClearOrFailedSpriteOnBothImages) {
    for (const bool isClear : {true, false}) {
        UIResultIcon* icon = BuildResultIcon(*canvas);
        icon->Init(isClear);
        // Both images are compared with the same sprite, because the still icon and its animated
        // copy have to agree for either outcome.
        const engine::SpritePtr expected = isClear ? icon->clearIcon : icon->failedIcon;
        EXPECT_EQ(icon->resultIconImage->GetSprite(), expected);
        EXPECT_EQ(icon->animationResultIconImage->GetSprite(), expected);
    }
}

TEST_F(ResultPanelsTest, TheMemberRowAndHighScoreDrawTheirGaugeAndRecord) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    // The reference is taken before the backend is moved into the renderer, which then owns it. It
    // stays valid only while `render` lives, which is to the end of this test.
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render(h.GetRuntime(), std::move(owned));
    // A canvas made after the renderer, so that it draws there.
    engine::SceneObject& screen = *Zavel::Common::Scene::OverlayCanvas::Create(
        "ShotCanvas", nullptr, Zavel::Common::Scene::OverlayCanvas::SortOrder::Default, true);
    using MemberData = Scenes::Common::PuzzleResult::UIComponents::UIPuzzleMemberList::MemberData;
    std::vector<MemberData> members(1);
    members[0].charaCardId = "1001";
    members[0].unlockedScoreLevel = 50;
    // Creates the list with one default entry, so the front() calls below have an element to write
    // to.
    members[0].growthDataList.emplace(1);
    members[0].growthDataList->front().level = 3;
    // Half full puts the gauge's edge between the two x positions sampled below, 300 and 460.
    members[0].growthDataList->front().fromExpPercentage = 50;
    auto* list = Scenes::Common::PuzzleResult::BuildPuzzleMemberList(screen);
    list->Init(members, std::nullopt, nullptr);
    UIStageHighScore* high = BuildStageHighScore(screen);
    // Lifts the high score clear of the member row so that neither covers the other's sampled
    // pixels. The y values near 870 below depend on this offset.
    engine::RectTransform::Of(high->Owner()).SetAnchoredPosition({0, 300});
    high->Init(1234567, true);
    high->PlayNewRecordAnimation();
    // The held loads must be answered before the frames run, otherwise the picture would be taken
    // without what they bring.
    loads->ReleaseAll();
    h.StepFrames(60);
    backend.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "zavel_result_member_row.png").string());
    using Zavel::TestSupport::ExpectPixel;
    // The experience gauge half full: its colour left of the middle, the base right of it.
    ExpectPixel(backend, {300, 737}, {0.3f, 0.75f, 0.95f, 1});
    // With 50 in the growth data this point lies past the fill. It would take the gauge's colour
    // if the percentage were ignored and the gauge drawn full.
    ExpectPixel(backend, {460, 737}, {0.35f, 0.3f, 0.28f, 1});
    // The record mark over the high score's plate, faded in by its clip.
    ExpectPixel(backend, {100, 878}, {0.95f, 0.3f, 0.2f, 1});
    // Same height region as the mark but far to its right, where the plate itself is seen.
    ExpectPixel(backend, {560, 868}, {1.0f, 0.85f, 0.25f, 1});
}

}  // namespace
}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
