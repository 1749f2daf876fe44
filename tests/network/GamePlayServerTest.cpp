// The app's road of a stage-map play against the local server: the start answer's play loads in
// the Game scene, a finger chains blocks at screen points, the time runs out, and the finish
// request that the play's record builds is checked by the server and opens the result scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Common/Loading/ScreenLoading/ScreenLoadingParameter.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRespone.h"
#include "Common/Network/Http/Protocol/StageMapInfoRequest.h"
#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleStartGameRespone.h"
#include "Common/Transition/TransitionPattern.h"
#include "Scenes/Game/Animation/GameAnimation.h"
#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/GameFever.h"
#include "Scenes/Game/GameManagerSingle.h"
#include "Scenes/Game/GameRecord.h"
#include "Scenes/Game/GameScene.h"
#include "Scenes/Game/GameScoreManager.h"
#include "Scenes/Game/Parts/ISkillManager.h"
#include "Scenes/Game/Parts/SkillPart.h"
#include "Scenes/Game/PlaySeed.h"
#include "Scenes/Game/Skill/SkillMainProc.h"
#include "Scenes/Game/Skill/SkillPassiveInfo.h"
#include "Scenes/Game/ToGameSceneDataPackFactory.h"
#include "Scenes/PuzzleResult/PuzzleResultSceneDataPack.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StageCharaPuzzleResult/StageCharaPuzzleResultSceneDataPack.h"
#include "Scenes/StandInScenes.h"
#include "engine/core/random.h"
#include "engine/physics/box2d_driver.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/software_backend.h"
#include "engine/render/sprite_renderer.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/game/CardSoundSheets.h"
#include "tests/game/FindBelow.h"
#include "tests/game/GameSceneFixture.h"
#include "tests/game/TouchPlayer.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/network/PackKeepingScene.h"
#include "tests/support/expect_pixel.h"
#include "tools/boardart/board_art.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::Game {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using EState = GameManagerSingle::EState;

// Stays incomplete here, since it serves just as a template argument that gives this test its own
// instantiation of the pack-keeping scene.
struct GamePlayResult;
using ResultScene = Zavel::TestSupport::PackKeepingScene<GamePlayResult>;

// Shared ground for the play tests: the bases bring the sound setup, the harness and the local
// server, and this class adds the scenes, the seeds and the helpers that carry a play up to its
// first scored chain. The tests go on from there to the time-up and the finish.
class GamePlayServerTest : public framework_test::SoundSetUp,
                           public TestSupport::LocalServerFixture {
protected:
    // Options pass through to the server, so a derived fixture can run the same plays on other
    // server data. Templates and scenes are registered before the boot, and the seeds are set
    // after it.
    explicit GamePlayServerTest(
        localserver::ServerOptions options = TestSupport::ServerOnTestKeys())
        : LocalServerFixture(std::move(options)) {
        engine::Screen::SetSize(640, 1136);
        engine::Runtime& runtime = harness.GetRuntime();
        App::AppTemplates::Register(runtime.Templates());
        runtime.Scenes().Register(static_cast<int>(SceneBuildIndex::Splash), "Splash", [] {
            engine::SceneObject::Create("BareScene")->AddComponent<framework_test::BareScene>();
        });
        // Both result scenes get the same component, so whichever finish opens, its pack lands in
        // ResultScene::received. A test tells the two apart by the scene index it waits for and by
        // the type it casts the pack to.
        runtime.Scenes().Register(
            static_cast<int>(SceneBuildIndex::PuzzleResult), "PuzzleResult",
            [] { engine::SceneObject::Create("ResultScene")->AddComponent<ResultScene>(); });
        runtime.Scenes().Register(
            static_cast<int>(SceneBuildIndex::StageCharaPuzzleResult), "StageCharaPuzzleResult",
            [] { engine::SceneObject::Create("ResultScene")->AddComponent<ResultScene>(); });
        GameScene::Register(runtime.Scenes());
        StandInScenes::Register(runtime.Scenes());
        // The field is static and outlives a test. Without this reset, a pack left by an earlier
        // test could pass for this play's answer.
        ResultScene::received = nullptr;
        Register();
        harness.Boot();
        harness.StepFrames(2);
        // Both seeds are set after the boot and its two frames, so random numbers drawn during
        // those frames cannot shift the sequence the play starts from. PlayAChain relies on the
        // seeded board holding a chain.
        engine::Random::SeedShared(51);
        PlaySeed::Set(51);
    }
    // The play seed is static too; clearing it keeps later tests in the same process from playing
    // on this one's seed.
    ~GamePlayServerTest() override { PlaySeed::Set(std::nullopt); }

    // The stage as the stage map lists it, with a shorter time so the play ends soon.
    std::optional<Protocol::Data::StageData> Stage(const std::string& stageId, int seconds) {
        const auto map = Call<Protocol::StageMapInfoRequest, Protocol::StageMapInfoResponse>(
            Protocol::StageMapInfoRequest("stagemap_001", ""));
        if (!map || !map->stageDataList) {
            return std::nullopt;
        }
        // The loop takes each stage by value because the answer is const and the matching entry
        // has its seconds rewritten before it is returned.
        for (Protocol::Data::StageData stage : *map->stageDataList) {
            if (stage.stageMaster && stage.stageMaster->stageId == stageId) {
                stage.stageMaster->puzzleSecond = seconds;
                return stage;
            }
        }
        return std::nullopt;
    }

    // Looks the manager up afresh on each call and gives null while the scene object, its
    // GameScene component or a manager of the single-player type is absent. That makes it usable
    // as a condition while the scene is still loading.
    GameManagerSingle* Manager() {
        auto* object = harness.Find("GameScene");
        auto* scene = object ? object->GetComponent<GameScene>() : nullptr;
        return scene ? dynamic_cast<GameManagerSingle*>(scene->GetGameManager()) : nullptr;
    }

    // Real time while a request is out, the clock's frames otherwise.
    bool StepUntil(const std::function<bool()>& condition, int frames) {
        return harness.StepUntil(condition, frames) || Pump(condition);
    }

    // Loads the play of the pack and draws chains until one scores.
    void PlayAChain(std::shared_ptr<SceneDataPack> pack, GameManagerSingle*& manager) {
        SceneManager::Instance()->LoadScene(
            SceneBuildIndex::Game, std::move(pack), Zavel::Common::Transition::Pattern::None,
            Zavel::Common::Loading::ScreenLoading::ScreenLoadingParameter(
                Zavel::Common::Loading::ScreenLoading::Pattern::None));
        // Waits for the manager and for the end of the load together, since the pointer fetched
        // next is kept by the caller for the rest of the play.
        ASSERT_TRUE(TestSupport::StepUntilLoaded(
            harness, [this] { return Manager() && !SceneManager::Instance()->IsSceneLoading(); }));
        manager = Manager();
        // Both the Move state and WaitBlockMove() must hold before the finger goes down, with up
        // to 1200 frames allowed for it.
        ASSERT_TRUE(harness.StepUntil(
            [&] { return manager->State() == EState::Move && manager->WaitBlockMove(); }, 60 * 20));
        harness.StepFrames(60);

        // A player who draws again when a row did not join.
        TouchPlayer player(harness, *manager->BlockManager());
        // At most five tries, and the chain is searched anew each time because the board may have
        // changed since the last drag. The result of the inner wait is ignored on purpose: the
        // loop condition and the assertion after the loop judge the score, so a try that scores
        // nothing within 120 frames leads to the next one.
        for (int attempt = 0; attempt < 5 && manager->ScoreManager()->NormalScore() == 0;
             ++attempt) {
            const auto chain = player.FindChain();
            ASSERT_GE(chain.size(), 3u) << "the seeded board holds a chain of one colour";
            player.Drag(chain);
            harness.StepUntil([&] { return manager->ScoreManager()->NormalScore() > 0; }, 120);
        }
        ASSERT_GT(manager->ScoreManager()->NormalScore(), 0) << "a chain drawn by touch scored";
    }

    // The starter's character stage of `seconds`, as the server starts it, played to a chain.
    void PlayAChainInTheCharaStage(int seconds, GameManagerSingle*& manager) {
        auto start = Call<Protocol::StagecharaPuzzleStartGameRequest,
                          Protocol::StagecharaPuzzleStartGameRespone>(
            Protocol::StagecharaPuzzleStartGameRequest("chara_card_001_01", 1, std::nullopt, 0));
        ASSERT_TRUE(start.has_value());
        start->puzzleSecond = seconds;
        PlayAChain(ToGameSceneDataPackFactory::CreateToGameSceneDataPackStageChara(*start),
                   manager);
    }

    TestSupport::BundleShelf shelf;
    // Members are built after the bases and destroyed before them, so the harness's runtime
    // outlives the physics and the renderer. Both also exist before the constructor's body boots
    // the app.
    engine::Physics2D physics{harness.GetRuntime(), engine::MakeBox2DDriver()};
    // Rasterises in software, so a test can read pixels back. The picture test casts the backend
    // to this type and depends on this choice.
    engine::RenderSystem render{harness.GetRuntime(), std::make_unique<engine::SoftwareBackend>()};
};

// The pack joins two answers: the stage from the stage map, which carries the shortened eight
// seconds, and the start answer for the same stage id.
TEST_F(GamePlayServerTest, AStageMapPlayRunsOutOfTimeAndItsCheckedFinishOpensTheResult) {
    const auto stage = Stage("stage_001_01", 8);
    ASSERT_TRUE(stage.has_value());
    const auto start = Call<Protocol::PuzzleStartGameRequest, Protocol::PuzzleStartGameRespone>(
        Protocol::PuzzleStartGameRequest("stagemap_001", "stage_001_01", 1, std::nullopt, 0));
    ASSERT_TRUE(start.has_value());
    GameManagerSingle* manager = nullptr;
    ASSERT_NO_FATAL_FAILURE(PlayAChain(
        ToGameSceneDataPackFactory::CreateToGameSceneDataPackStagMap(
            stage, "AREAMAP_STAGEMAP_NAME_001", std::nullopt, std::nullopt, std::nullopt, *start),
        manager));

    // Time-up: no continue is offered for a score this far from the clear, so the play ends and
    // reports itself.
    ASSERT_TRUE(StepUntil([&] { return manager->State() == EState::FinishRequest; }, 60 * 20));
    // Read while the Game scene still lives. Once the result scene opens, the manager and its
    // record are gone, so the checks below use just copies taken here.
    const std::int64_t score = manager->ScoreManager()->RealNormalScore();
    const auto* record = dynamic_cast<const GameRecord*>(manager->GameRecord());
    ASSERT_NE(record, nullptr);
    // Copied: the record goes with the scene.
    const auto chains = record->ChainNumDict().Entries();
    ASSERT_FALSE(chains.empty());

    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::PuzzleResult));
    const auto finish = server.Log().EntriesFor("puzzle/finishGame");
    // Exactly one entry: a finish sent twice would fail here even if the result scene opened.
    ASSERT_EQ(finish.size(), 1u);
    ASSERT_TRUE(finish.front().body.has_value());
    const auto& body = *finish.front().body;
    EXPECT_EQ(localserver::TextAt(body, "stagemapId"), "stagemap_001");
    EXPECT_EQ(localserver::TextAt(body, "stageId"), "stage_001_01");
    EXPECT_EQ(localserver::IntegerAt(body, "score"), score);
    const auto* chainList = body.Find("chainList")->As<localserver::Json::JsonArray>();
    ASSERT_NE(chainList, nullptr);
    ASSERT_EQ(chainList->size(), chains.size()) << "the chains drawn, as recorded";
    // Compared position by position, so the order of the request's list counts as well as its
    // contents. A recorded entry of first 4 and second 2 must go out as size 4, qty 2.
    for (std::size_t i = 0; i < chains.size(); ++i) {
        const auto& entry = *(*chainList)[i].As<localserver::Json::JsonObject>();
        EXPECT_EQ(localserver::IntegerAt(entry, "size"), chains[i].first);
        EXPECT_EQ(localserver::IntegerAt(entry, "qty"), chains[i].second.Value());
    }
    const auto* fuboList = body.Find("fuboList")->As<localserver::Json::JsonArray>();
    ASSERT_NE(fuboList, nullptr);
    ASSERT_EQ(fuboList->size(), 3u) << "every character of the play, as recorded";
    EXPECT_EQ(localserver::TextAt(*fuboList->front().As<localserver::Json::JsonObject>(), "fuboId"),
              "chara_card_001_01")
        << "the deck's card";

    // The cast gives null both when no pack arrived and when the pack belongs to another result
    // scene, so the one assertion covers both cases.
    const auto pack =
        std::dynamic_pointer_cast<PuzzleResult::PuzzleResultSceneDataPack>(ResultScene::received);
    ASSERT_NE(pack, nullptr) << "the result scene got the answer";
    EXPECT_EQ(pack->GetResponse().score, score) << "the server accepted the reported score";
    // The last bonus cashes the gauges the chains filled, so the score may reach the clear.
    EXPECT_EQ(pack->GetResponse().isClear, score >= 10000) << "the stage's clear score";
    EXPECT_FALSE(pack->GetStageData().isCleared) << "the stage as it was before the play";
}

// A player whose second scene-card slot is open: a locked slot's card takes no part in a play.
class GamePlayOpenSlotsTest : public GamePlayServerTest {
protected:
    GamePlayOpenSlotsTest()
        : GamePlayServerTest(PatchedFixtures("open_slots_" + std::to_string(::getpid()),
                                             "cards.json", R"("unlocked_notified",
  "locked")",
                                             R"("unlocked_notified",
  "unlocked_notified")")) {}
};

TEST_F(GamePlayOpenSlotsTest, TheDecksSceneCardsBringTheirSkillsAndTheAlwaysOnPassiveWidensChains) {
    const auto stage = Stage("stage_001_01", 8);
    ASSERT_TRUE(stage.has_value());
    const auto start = Call<Protocol::PuzzleStartGameRequest, Protocol::PuzzleStartGameRespone>(
        Protocol::PuzzleStartGameRequest("stagemap_001", "stage_001_01", 1, std::nullopt, 0));
    ASSERT_TRUE(start.has_value());
    ASSERT_TRUE(start->sceneCardData1 && start->sceneCardData2) << "the deck's two scene cards";
    // Offered before the play loads, for the same three cards whose sheets are checked further
    // down.
    ASSERT_NO_FATAL_FAILURE(
        OfferCardSoundSheets(*sheets, {"chara_card_001_01", "chara002", "chara003"}));
    GameManagerSingle* manager = nullptr;
    ASSERT_NO_FATAL_FAILURE(PlayAChain(
        ToGameSceneDataPackFactory::CreateToGameSceneDataPackStagMap(
            stage, "AREAMAP_STAGEMAP_NAME_001", std::nullopt, std::nullopt, std::nullopt, *start),
        manager));

    const ISkillManager& skills = *manager->SkillManager();
    ASSERT_EQ(skills.SkillNum(), 3) << "the main character's skill and the two scene cards'";
    // Two numberings meet here. IsAlwaysSkill and the passive parameters take the scene card's
    // slot, 0 or 1, while IsAddGauge and SkillObject take the skill index returned here. Mixing
    // them up would silently ask about another skill, and a negative index would be no valid
    // argument, hence the assertions.
    const int always = skills.GetSceneCardSkillIndex(0);
    const int timed = skills.GetSceneCardSkillIndex(1);
    ASSERT_GE(always, 0);
    ASSERT_GE(timed, 0);
    EXPECT_TRUE(skills.IsAlwaysSkill(0));
    EXPECT_FALSE(skills.IsAlwaysSkill(1)) << "the timed passive waits for its gauge and button";
    EXPECT_FALSE(skills.IsAddGauge(always)) << "a passive in force gains no gauge";
    // SkillObject is reached through the concrete part, not the interface. Casting the pointer
    // gives null on a mismatch, which the assertion reports, where a reference cast would throw.
    const auto* part = dynamic_cast<const SkillPart*>(&skills);
    ASSERT_NE(part, nullptr);
    for (const int index : {always, timed}) {
        EXPECT_NE(part->SkillObject(index).Animation(), nullptr)
            << "skill " << index << " runs the animation its selection shares";
    }

    // The always-on passive started with the play: its chain buff reaches every block, so a chain
    // reaches further than the board's own distance.
    const Skill::SkillPassiveInfo* passive = skills.GetPassiveInfo();
    ASSERT_NE(passive, nullptr);
    // One slot per scene card.
    ASSERT_TRUE(passive->ChainParams[0].has_value());
    EXPECT_FALSE(passive->ComboBonusParams[1].has_value()) << "the timed passive was never pressed";
    const auto& blocks = manager->BlockManager()->GetBlockList().List();
    ASSERT_FALSE(blocks.empty());
    // Checked after a chain has scored, not on the opening board. At a rate of 1.25, a reach of 2
    // becomes 2.5.
    for (const Blocks::BlockObject* block : blocks) {
        EXPECT_FLOAT_EQ(block->SkillChainDistRate(), 1.25f);
    }

    // Every card's skill effects and voices are loaded for the play ...
    std::vector<std::string> cardSheets;
    for (const char* id : {"chara_card_001_01", "chara002", "chara003"}) {
        cardSheets.push_back(GameSound::GetSkillSESheetName(id));
        cardSheets.push_back(CardVoiceSheetName(id));
    }
    for (const std::string& sheet : cardSheets) {
        EXPECT_TRUE(IsRegistered(sheet)) << sheet;
    }

    // ... and the play with its scene cards still ends in a finish the server accepts, which
    // unloads them.
    ASSERT_TRUE(StepUntil([&] { return manager->State() == EState::FinishRequest; }, 60 * 20));
    // Taken before the scene changes, because the manager goes with it.
    const std::int64_t score = manager->ScoreManager()->RealNormalScore();
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::PuzzleResult));
    for (const std::string& sheet : cardSheets) {
        EXPECT_FALSE(IsRegistered(sheet)) << sheet;
    }
    const auto pack =
        std::dynamic_pointer_cast<PuzzleResult::PuzzleResultSceneDataPack>(ResultScene::received);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetResponse().score, score);
}

TEST_F(GamePlayServerTest, ACharacterStagePlayEndsWithoutAContinueAndItsFinishOpensTheResult) {
    GameManagerSingle* manager = nullptr;
    // A shorter time, so the play ends soon.
    ASSERT_NO_FATAL_FAILURE(PlayAChainInTheCharaStage(8, manager));
    ASSERT_EQ(manager->GetGameParam()->GameMode(), GameParam::EMode::CharaPuzzle);

    // Time-up: a character stage never offers a continue, so the play reports itself.
    ASSERT_TRUE(StepUntil([&] { return manager->State() == EState::FinishRequest; }, 60 * 20));
    const std::int64_t score = manager->ScoreManager()->RealNormalScore();
    // Asked before the result scene opens, while the manager exists. The empty continueGame log
    // below confirms from the server's side that no continue was requested.
    EXPECT_FALSE(manager->IsContinue());
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageCharaPuzzleResult));
    EXPECT_TRUE(server.Log().EntriesFor("puzzle/continueGame").empty());
    const auto finish = server.Log().EntriesFor("stagechara/finishGame");
    ASSERT_EQ(finish.size(), 1u);
    ASSERT_TRUE(finish.front().body.has_value());
    const auto& body = *finish.front().body;
    EXPECT_EQ(localserver::TextAt(body, "charaCardId"), "chara_card_001_01")
        << "the main character's card";
    EXPECT_EQ(localserver::IntegerAt(body, "score"), score);
    const auto* chainList = body.Find("chainList")->As<localserver::Json::JsonArray>();
    ASSERT_NE(chainList, nullptr);
    // Here the list just has to hold something; the stage-map test compares its entries one by
    // one.
    EXPECT_FALSE(chainList->empty()) << "the chains drawn, as recorded";

    const auto pack =
        std::dynamic_pointer_cast<StageCharaPuzzleResult::StageCharaPuzzleResultSceneDataPack>(
            ResultScene::received);
    ASSERT_NE(pack, nullptr) << "the result scene got the answer";
    EXPECT_EQ(pack->GetResponse().score, score) << "the server accepted the reported score";
    EXPECT_EQ(pack->GetResponse().charaCardId, "chara_card_001_01");
    // Equal to this play's score, so the expectation depends on the server's data holding no
    // higher earlier score for this card.
    EXPECT_EQ(pack->GetResponse().highScore, score);
}

// What the frame draws now, rasterised apart from the screen's own backend.
std::unique_ptr<engine::SoftwareBackend> DrawNow() {
    engine::DrawList list;
    engine::RenderSystem::BuildDrawList(list);
    auto drawn = std::make_unique<engine::SoftwareBackend>();
    drawn->Present(list);
    return drawn;
}

// Drops the depth and keeps the pixel position. It needs a main camera, so it is called after the
// Game scene has loaded.
engine::Vec2 ScreenPoint(engine::Vec3 world) {
    const engine::Vec3 p = engine::Camera::Main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

// The Center wears its gold picture at the board's centre, and fever's ripple is a ring: the
// ring's middle shows the board as it is, its circle the ripple's white over it.
TEST_F(GamePlayServerTest, TheCenterShowsAtTheBoardsCentreAndFeversRippleIsARing) {
    GameManagerSingle* manager = nullptr;
    // Forty seconds instead of eight: the play must still be running after the board settles, a
    // second chain is drawn and fever's ripple widens.
    ASSERT_NO_FATAL_FAILURE(PlayAChainInTheCharaStage(40, manager));
    const Blocks::BlockObject* center = manager->BlockManager()->CenterBlock();
    ASSERT_NE(center, nullptr);
    const engine::Vec2 middle = ScreenPoint({center->Pos().x, center->Pos().y, 0});
    // Pixels per world unit, taken as the difference of two projected points so that the camera's
    // offset cancels out. If x 0 lands on pixel 320 and x 1 on pixel 400, the unit is 80.
    const float unit = ScreenPoint({1, 0, 0}).x - ScreenPoint({0, 0, 0}).x;
    // The chain just scored may have left blocks moving, so the board comes to rest first, and one
    // more frame puts that state on the screen before pixels are read.
    ASSERT_TRUE(harness.StepUntil([&] { return manager->WaitBlockMove(); }, 60 * 10));
    harness.StepFrames(1);
    auto& screen = dynamic_cast<engine::SoftwareBackend&>(render.Backend());
    screen.SaveScreenshot(::testing::TempDir() + "game_play_center.png");
    TestSupport::ExpectPixel(screen, middle, Tools::BoardArt::kCenterColour);
    // A second sample, 0.3 units to the side, shows that the picture has breadth and not just one
    // matching pixel in the middle.
    TestSupport::ExpectPixel(screen, middle + engine::Vec2{0.3f * unit, 0},
                             Tools::BoardArt::kCenterColour);

    // One chain short of a full gauge.
    manager->GetGameFever()->SetFeverGaugeRate(0.99f);
    // The chain is searched afresh, as the first one changed the board. An unsuccessful drag shows
    // up as a failed wait for fever.
    TouchPlayer(harness, *manager->BlockManager())
        .Drag(TouchPlayer(harness, *manager->BlockManager()).FindChain());
    ASSERT_TRUE(harness.StepUntil([&] { return manager->IsFever(); }, 300))
        << "the chain filled the gauge";
    Animation::StateMachineAnimation* fever =
        manager->GetGameAnimation()->GetAnimation(Animation::GameAnimation::Kind::Fever);
    ASSERT_NE(fever, nullptr);
    // Searched below the fever animation's own object, so a Ripple elsewhere in the scene cannot
    // be picked up by mistake.
    engine::SceneObject* rippleObject = FindBelow(&fever->Owner(), "Ripple");
    ASSERT_NE(rippleObject, nullptr);
    auto* ripple = rippleObject->GetComponent<engine::SpriteRenderer>();
    // Wide enough to ring the Center, still bright enough to tell from the board.
    const auto ringing = [&] {
        const float scale = rippleObject->GetTransform().LossyScale().x;
        return scale > 1.6f && scale < 2.1f;
    };
    ASSERT_TRUE(harness.StepUntil(ringing, 120)) << "the ripple widens";
    // Position, scale and alpha are read with no frame stepped before both pictures are drawn, so
    // the numbers describe exactly the ripple in the picture. At scale 2 and 80 pixels per unit,
    // the radius is 0.42 * 2 * 80 = 67.2 pixels.
    const engine::Vec3 at = rippleObject->GetTransform().Position();
    const float radius = 0.42f * rippleObject->GetTransform().LossyScale().x * unit;
    const float alpha = ripple->GetColor().a;
    // A fainter ring could hide within the 0.06 allowed at the edge: over a channel of 0.5, an
    // alpha of 0.15 shifts the colour by 0.075, just beyond it.
    ASSERT_GT(alpha, 0.15f);
    const std::unique_ptr<engine::SoftwareBackend> with = DrawNow();
    // Turning off just the sprite's renderer makes the second picture the same frame without the
    // ripple. It is turned on again so the scene is left as it was.
    ripple->SetEnabled(false);
    const std::unique_ptr<engine::SoftwareBackend> without = DrawNow();
    ripple->SetEnabled(true);
    with->SaveScreenshot(::testing::TempDir() + "game_play_fever_ripple.png");

    const engine::Vec2 ringMiddle = ScreenPoint(at);
    // The ripple widens from the screen's centre, just above the board's, over the Center.
    ASSERT_LT(std::hypot(ringMiddle.x - middle.x, ringMiddle.y - middle.y), 0.5f * unit);
    // Equal pixels with and without the ripple show that the ring is hollow. The fixed colour
    // checked next makes sure that the two pictures do not merely agree on something wrong.
    TestSupport::ExpectPixel(*with, ringMiddle, without->PixelAt(ringMiddle.x, ringMiddle.y));
    TestSupport::ExpectPixel(*with, ringMiddle, Tools::BoardArt::kCenterColour);
    // Three points on the circle, a quarter turn apart; the fourth, (0, -1), is not sampled.
    for (const engine::Vec2 side : {engine::Vec2{1, 0}, engine::Vec2{0, 1}, engine::Vec2{-1, 0}}) {
        SCOPED_TRACE(testing::Message() << side.x << ", " << side.y);
        const engine::Vec2 edge = ringMiddle + side * radius;
        const engine::Color under = without->PixelAt(edge.x, edge.y);
        // White laid over the board's colour by the ripple's alpha: a channel of 0.4 under an
        // alpha of 0.5 becomes 0.4 + 0.6 * 0.5 = 0.7, and a channel already at 1 stays at 1.
        const auto over = [&](float c) { return c + (1 - c) * alpha; };
        TestSupport::ExpectPixel(*with, edge, {over(under.r), over(under.g), over(under.b), 1},
                                 0.06f);
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Game
