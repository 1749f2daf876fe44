// A room play against the local server: matching opens the app's MultiGame scene with the open
// room, a scripted second member answers the room's handshake, the player chains blocks by touch
// and the room sums both reports; after the room's time-up the bonus game runs and its payment
// is made once before the area map opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Common/Loading/ScreenLoading/ScreenLoadingParameter.h"
#include "Common/Network/Http/Protocol/IntroductionPuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/IntroductionPuzzleStartGameResponse.h"
#include "Common/Network/Http/Protocol/IntroductionSaveRequest.h"
#include "Common/Network/Http/Protocol/IntroductionSaveResponse.h"
#include "Common/Network/Http/Protocol/LicenseAgreeRequest.h"
#include "Common/Network/Http/Protocol/LicenseAgreeResponse.h"
#include "Common/Network/WebSocket/Protocol/PuzzleDataSendProtocol.h"
#include "Common/Network/WebSocket/Protocol/PuzzleStartReadyAckSendProtocol.h"
#include "Common/Network/WebSocket/Protocol/PuzzleStartReadyReceiveProtocol.h"
#include "Common/Network/WebSocket/Protocol/PuzzleStartRequestAckReceiveProtocol.h"
#include "Common/Network/WebSocket/Protocol/PuzzleStartRequestSendProtocol.h"
#include "Common/Network/WebSocket/WebSocketClient.h"
#include "Common/User/UserManager.h"
#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockObjectBig.h"
#include "Scenes/Game/Blocks/BlockPhysics.h"
#include "Scenes/Game/GameScoreManager.h"
#include "Scenes/Game/Multi/GameManagerMulti.h"
#include "Scenes/MultiGame/MultiGameScene.h"
#include "Scenes/MultiMatching/MatchingController.h"
#include "Scenes/MultiMatching/MultiMatchingScene.h"
#include "Scenes/MultiMatching/ToMultiMatchingSceneDataPack.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StandInScenes.h"
#include "engine/physics/box2d_driver.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/software_backend.h"
#include "engine/ui/text.h"
#include "tests/framework/SoundFixture.h"
#include "tests/game/TouchPlayer.h"
#include "tests/localserver/temp_folder.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/expect_pixel.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::MultiGame {
namespace {

namespace WebSocket = Zavel::Common::Network::WebSocket;
namespace Protocol = WebSocket::Protocol;
using Game::GameManagerMulti;
using MultiMatching::MatchingController;
using WebSocket::WebSocketAPI;
using EState = GameManagerMulti::EState;

// The plate of the room's opening.
constexpr engine::Color OpeningPlate{0.12f, 0.3f, 0.5f, 1};
// The frame of the team panel's holder.
constexpr engine::Color HolderFrame{0.95f, 0.55f, 0.15f, 1};

// The screen point of a HUD object's centre, moved by `offset` reference pixels.
engine::Vec2 ScreenOfObject(const engine::SceneObject& object, engine::Vec2 offset = {}) {
    const engine::Vec3 p =
        engine::Camera::Main()->WorldToScreenPoint(object.GetTransform().Position());
    const float scale = static_cast<float>(engine::Screen::Width()) / 640.0f;
    return {p.x + offset.x * scale, p.y + offset.y * scale};
}

// The number a text digit row shows, highest place first.
std::string ShownDigits(const engine::SceneObject& row) {
    std::string shown;
    for (std::size_t p = row.ChildCount(); p-- > 0;) {
        const engine::SceneObject* place = row.Child(p);
        if (place->ActiveSelf()) {
            shown += place->GetComponent<engine::Text>()->GetText();
        }
    }
    return shown;
}

// The number a digit row of the HUD shows, or "(none)" without the row.
std::string DigitsAt(const engine::SceneObject& foreground, const char* path) {
    const engine::SceneObject* row = foreground.Find(path);
    return row ? ShownDigits(*row) : std::string("(none)");
}

// The HUD's layer of the room's widgets.
engine::SceneObject* HudForeground() {
    engine::SceneObject* foreground = nullptr;
    for (engine::SceneObject* root : engine::SceneObject::LoadedRoots()) {
        if (root->Name() == "GameCanvas") {
            foreground = root->Find("Game/Foreground");
        }
    }
    return foreground;
}

// Enough of the first fill has fallen onto the field to chain.
bool FirstFillLanded(const Game::Blocks::BlockManager& board) {
    const auto& blocks = board.GetBlockList().List();
    return std::count_if(blocks.begin(), blocks.end(),
                         [](auto* block) { return Game::TouchPlayer::OnField(*block); }) >= 30;
}

// The board's big block has come in and stands on the field.
bool BigBlockLanded(const Game::Blocks::BlockManager& board) {
    using Big = Game::Blocks::BlockObjectBig;
    const auto* big = dynamic_cast<const Big*>(board.BigBlock());
    return big && big->BigState() == Big::EBigState::Move;
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// The project's fixtures with short rooms: a pair starts at once and plays eight seconds, and
// the bonus game lasts eight. The scripted member sends its hits in one batch, where a play's
// come over seconds.
localserver::ServerOptions ShortRooms() {
    static const localserver::testing::TempFolder folder;
    static const bool made = [] {
        for (const auto& entry : std::filesystem::directory_iterator(ZAVEL_LOCALSERVER_FIXTURES)) {
            std::filesystem::copy(entry.path(), folder.Path() / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
        }
        std::ifstream in(folder.Path() / "multiplayer_room.json");
        std::string room((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Replace(room, "\"puzzleSecond\": 60", "\"puzzleSecond\": 8");
        Replace(room, "\"smallRoomWaitSeconds\": 10", "\"smallRoomWaitSeconds\": 0");
        Replace(room, "\"seconds\": 30", "\"seconds\": 8");
        Replace(room, "\"hitsPerSecondMax\": 10", "\"hitsPerSecondMax\": 1000");
        std::ofstream(folder.Path() / "multiplayer_room.json") << room;
        return true;
    }();
    (void)made;
    auto options = Zavel::TestSupport::ServerOnTestKeys();
    options.fixtureFolder = folder.Path();
    return options;
}

class MultiGameServerTest : public framework_test::SoundSetUp,
                            public Zavel::TestSupport::LocalServerFixture {
protected:
    MultiGameServerTest() : LocalServerFixture(WithLog(ShortRooms())) {
        PrepareAppInBareScene();
        engine::Runtime& runtime = harness.GetRuntime();
        MultiGameScene::Register(runtime.Scenes());
        MultiMatching::MultiMatchingScene::Register(runtime.Scenes());
        StandInScenes::Register(runtime.Scenes());
        harness.Boot();
        harness.StepFrames(2);
    }

    localserver::ServerOptions WithLog(localserver::ServerOptions options) {
        options.onMultiplayer = [this](const std::string& line) {
            std::lock_guard lock(logMutex);
            roomLog.push_back(line);
        };
        return options;
    }
    // The reports of one member that the room counted a score for.
    std::size_t ScoredReports(std::int32_t userNo) {
        std::lock_guard lock(logMutex);
        const std::string head = "report " + std::to_string(userNo) + ": score ";
        return static_cast<std::size_t>(
            std::count_if(roomLog.begin(), roomLog.end(), [&](const std::string& line) {
                return line.find(head) != std::string::npos &&
                       line.find(head + "0,") == std::string::npos;
            }));
    }
    std::size_t LogLines(const std::string& part) {
        std::lock_guard lock(logMutex);
        std::size_t n = 0;
        for (const auto& line : roomLog) {
            n += line.find(part) != std::string::npos;
        }
        return n;
    }

    // The other member: a client signed in and waiting in matching, which answers the room's
    // handshake by script once its room is entered.
    MatchingController* OtherMember() {
        Register();
        engine::SceneObject* object = engine::SceneObject::Create("OtherMember");
        object->KeepAcrossScenes();
        auto* controller = object->AddComponent<MatchingController>();
        controller->StartMatching(nullptr, {}, [this, controller](const auto&) {
            auto client = controller->WebSocketMultiClient();
            std::weak_ptr<WebSocket::WebSocketClient> weak = client;
            client->SetReceiveAction<Protocol::PuzzleStartReadyReceiveProtocol>(
                WebSocketAPI::puzzle_start_ready, [weak](const auto&) {
                    if (auto alive = weak.lock()) {
                        alive->SendData(WebSocketAPI::puzzle_start_ready_ack,
                                        Protocol::PuzzleStartReadyAckSendProtocol{});
                    }
                });
            client->SendData(WebSocketAPI::puzzle_start_request,
                             Protocol::PuzzleStartRequestSendProtocol{});
            other = client;
        });
        EXPECT_TRUE(
            Pump([&] { return controller->GetStep() == MatchingController::Step::Matching; }));
        return controller;
    }

    // A player past the introduction, whom the area map takes in.
    void ReturningPlayer() {
        namespace Http = Zavel::Common::Network::Http::Protocol;
        using Http::Data::IntroductionProgress;
        Register();
        ASSERT_TRUE((Call<Http::LicenseAgreeRequest, Http::LicenseAgreeResponse>(
            Http::LicenseAgreeRequest(1))));
        for (const auto step :
             {IntroductionProgress::name_inputed, IntroductionProgress::puzzle_cleared,
              IntroductionProgress::download_started, IntroductionProgress::download_finished,
              IntroductionProgress::completed}) {
            // The tutorial's clear needs its play started.
            if (step == IntroductionProgress::puzzle_cleared) {
                ASSERT_TRUE((Call<Http::IntroductionPuzzleStartGameRequest,
                                  Http::IntroductionPuzzleStartGameResponse>(
                    Http::IntroductionPuzzleStartGameRequest())));
            }
            ASSERT_TRUE((Call<Http::IntroductionSaveRequest, Http::IntroductionSaveResponse>(
                Http::IntroductionSaveRequest(step, "Zav", 0))));
        }
    }

    // The other member waits in matching; the player, past the introduction, joins it and the
    // room's play opens.
    void EnterRoomPlay(GameManagerMulti*& manager) {
        OtherMember();
        ASSERT_NO_FATAL_FAILURE(ReturningPlayer());
        SceneManager::Instance()->LoadScene(
            SceneBuildIndex::MultiMatching,
            std::make_shared<MultiMatching::ToMultiMatchingSceneDataPack>());
        ASSERT_TRUE(StepRealUntil([&] { return Manager() != nullptr; }));
        manager = Manager();
    }

    GameManagerMulti* Manager() {
        auto* scene = engine::SceneObject::FindFirstActive<MultiGameScene>();
        return scene ? dynamic_cast<GameManagerMulti*>(scene->GetGameManager()) : nullptr;
    }

    // The room's clock is real: frames step with a little real time between them.
    bool StepRealUntil(const std::function<bool()>& condition, double seconds = 60) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            harness.StepFrames(1);
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    std::mutex logMutex;
    std::vector<std::string> roomLog;
    std::shared_ptr<WebSocket::WebSocketClient> other;
    engine::Physics2D physics{harness.GetRuntime(), engine::MakeBox2DDriver()};
    std::unique_ptr<engine::SoftwareBackend> ownedBackend =
        std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *ownedBackend;
    engine::RenderSystem render{harness.GetRuntime(), std::move(ownedBackend)};
};

TEST_F(MultiGameServerTest, ARoomOfTwoPlaysReportsAndPaysItsBonusOnceBeforeTheAreaMap) {
    GameManagerMulti* manager = nullptr;
    ASSERT_NO_FATAL_FAILURE(EnterRoomPlay(manager));
    ASSERT_TRUE(StepRealUntil([&] { return manager->State() == EState::Move; }))
        << "the handshake of both members started the play";
    ASSERT_EQ(manager->MultiPlay().MemberInfos().size(), 2u);
    EXPECT_EQ(manager->MultiPlay().MemberInfos()[0].userNo,
              Zavel::Common::User::UserManager::Instance().UserData()->UserNo());

    // The members' opening is gone once the play moves: nothing of the room's start covers the
    // board's middle.
    harness.StepFrames(1);
    const engine::Color middle = backend.PixelAt(320, 468);
    EXPECT_FALSE(std::abs(middle.r - OpeningPlate.r) < 0.02f &&
                 std::abs(middle.g - OpeningPlate.g) < 0.02f &&
                 std::abs(middle.b - OpeningPlate.b) < 0.02f)
        << middle.r << " " << middle.g << " " << middle.b;

    // The first fill falls in: play once it has landed on the field.
    ASSERT_TRUE(StepRealUntil([&] { return FirstFillLanded(*manager->BlockManager()); }));

    // The other member reports by script, the player by touch.
    ASSERT_NE(other, nullptr);
    Protocol::PuzzleDataSendProtocol report;
    report.score = 700;
    other->SendData(WebSocketAPI::puzzle_data, report);
    Game::TouchPlayer player(harness, *manager->BlockManager());
    for (int attempt = 0; attempt < 5 && manager->MultiPlay().TotalScore() <= 700; ++attempt) {
        const auto chain = player.FindChain();
        ASSERT_GE(chain.size(), 3u);
        player.Drag(chain);
        StepRealUntil([&] { return manager->MultiPlay().TotalScore() > 700; }, 2);
    }
    EXPECT_GT(manager->MultiPlay().TotalScore(), 700) << "the room summed both reports";
    EXPECT_EQ(LogLines("started"), 1u) << "one room";
    EXPECT_GE(LogLines("report "), 2u) << "both members reported";

    ASSERT_TRUE(StepRealUntil([&] { return manager->IsBonusGame(); }))
        << "the room's time-up ended the main play and the bonus game began";
    ASSERT_TRUE(StepRealUntil([] {
        return SceneManager::Instance()->ActiveScene() == SceneBuildIndex::AreaMap &&
               !SceneManager::Instance()->IsSceneLoading();
    }));
    EXPECT_EQ(server.Log().EntriesFor("multi/startBonusTime").size(), 1u);
    EXPECT_EQ(server.Log().EntriesFor("multi/endBonusTime").size(), 1u);
    EXPECT_EQ(server.Log().EntriesFor("areaMap/info").size(), 1u);
}

// The room's HUD shows what the room sent: the shared and own scores, the big block's size
// grown by the holder's hits, the holder on the team panel, and the player's own support line
// in its own colour. The room plays eight seconds: the checks follow the room's messages closely.
TEST_F(MultiGameServerTest, TheRoomHudShowsTheRoomsNumbers) {
    GameManagerMulti* manager = nullptr;
    ASSERT_NO_FATAL_FAILURE(EnterRoomPlay(manager));
    ASSERT_TRUE(StepRealUntil([&] { return manager->State() == EState::Move; }));
    ASSERT_NE(other, nullptr);
    const auto& play = manager->MultiPlay();
    const std::int32_t self = Zavel::Common::User::UserManager::Instance().UserData()->UserNo();
    ASSERT_NE(play.CurrentVisibleBigBlockUserNo(), self) << "the other member holds first";
    engine::SceneObject* foreground = HudForeground();
    ASSERT_NE(foreground, nullptr);
    engine::SceneObject& fg = *foreground;
    const auto digits = [&](const char* path) { return DigitsAt(fg, path); };

    // The player, not holding the big block, chains blocks: its report supports the holder.
    ASSERT_TRUE(StepRealUntil([&] { return FirstFillLanded(*manager->BlockManager()); }));
    Game::TouchPlayer player(harness, *manager->BlockManager());
    for (int attempt = 0; attempt < 5 && play.TotalScore() == 0; ++attempt) {
        const auto chain = player.FindChain();
        ASSERT_GE(chain.size(), 3u);
        player.Drag(chain);
        StepRealUntil([&] { return play.TotalScore() > 0; }, 2);
    }
    ASSERT_GT(play.TotalScore(), 0) << "the player's report";
    const std::int64_t own = play.TotalScore();

    // The holder's hits grow the big block; the other member scores.
    Protocol::PuzzleDataSendProtocol hit;
    hit.bigFuboHit = 1;
    for (int i = 0; i < 20; ++i) {
        other->SendData(WebSocketAPI::puzzle_data, hit);
    }
    Protocol::PuzzleDataSendProtocol report;
    report.score = 700;
    other->SendData(WebSocketAPI::puzzle_data, report);
    ASSERT_TRUE(StepRealUntil(
        [&] { return play.BigBlockSize() == 30 && play.TotalScore() == own + 700; }, 3))
        << play.BigBlockSize() << " " << play.TotalScore();

    // The player's support line, in the player's own colour.
    engine::SceneObject& line = *fg.Parent()->Find("Moving/MultiLog/Log1");
    ASSERT_TRUE(StepRealUntil([&] { return line.ActiveInHierarchy(); }, 2));
    harness.StepFrames(20);
    EXPECT_EQ(line.Find("NameText")->GetComponent<engine::Text>()->GetText(), "Zav");
    EXPECT_TRUE(
        line.Find("LogText")->GetComponent<engine::Text>()->GetText().ends_with("サイズ破裂!!"));
    TestSupport::ExpectPixel(backend, ScreenOfObject(*line.Find("Frame/Pan2")),
                             {0, 252.0f / 255, 1, 1});

    // The counters catch up with the room's numbers.
    EXPECT_TRUE(StepRealUntil(
        [&] {
            return digits("MultiScore/LabelTeamScore/ScoreText") == std::to_string(own + 700) &&
                   digits("MultiBigBlockPanel/OodamaCount/SizeCountText") == "30";
        },
        2))
        << digits("MultiScore/LabelTeamScore/ScoreText");
    EXPECT_EQ(digits("MultiScore/LabelPlayerScore/ScoreText"), std::to_string(own));
    EXPECT_EQ(digits("MultiBigBlockPanel/OodamaCount/BurstCountText"), "0");
    backend.SaveScreenshot(testing::TempDir() + "room_hud.png");

    // The shared score's digits are drawn: light glyph pixels over its plate.
    const engine::Vec2 at = ScreenOfObject(*fg.Find("MultiScore/LabelTeamScore/ScoreText"));
    int light = 0;
    for (int dx = -120; dx <= 120; ++dx) {
        for (int dy = -14; dy <= 14; dy += 2) {
            const engine::Color c =
                backend.PixelAt(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
            light += c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
        }
    }
    EXPECT_GT(light, 20) << "the shared score's digits show";

    // The holder panel sits at the other member's place, the first of the room's order.
    const engine::SceneObject& holder =
        *fg.Find("MultiTeamPanel/TeamPanel/BigBlock/BigBlockPlayer/Panel");
    EXPECT_NEAR(ScreenOfObject(holder).x, ScreenOfObject(fg, {-225, 0}).x, 2);
    TestSupport::ExpectPixel(backend, ScreenOfObject(holder, {55, 0}), HolderFrame);
}

// The room's fever brings the big block to every board: it drops onto the Center and is drawn
// there. The bonus game clears the main play's blocks at once and fills the board with bonus
// blocks.
TEST_F(MultiGameServerTest, TheFeverBringsTheBigBlockAndTheBonusGameClearsTheBoard) {
    GameManagerMulti* manager = nullptr;
    ASSERT_NO_FATAL_FAILURE(EnterRoomPlay(manager));
    ASSERT_TRUE(StepRealUntil([&] { return manager->State() == EState::Move; }));
    Game::Blocks::BlockManager& board = *manager->BlockManager();
    EXPECT_EQ(board.BigBlock(), nullptr) << "the other member holds the big block";

    ASSERT_NE(other, nullptr);
    Protocol::PuzzleDataSendProtocol report;
    report.feverPoint = 3000;
    other->SendData(WebSocketAPI::puzzle_data, report);
    ASSERT_TRUE(StepRealUntil([&] { return BigBlockLanded(board); }, 6))
        << "the room's fever brought the big block";
    using Big = Game::Blocks::BlockObjectBig;
    const auto* big = dynamic_cast<const Big*>(board.BigBlock());
    const engine::Vec3 dest = board.GetBigBlockDestPos();
    EXPECT_NE(dest.y, 0.0f) << "above the Center";
    EXPECT_LT(std::abs(big->Pos().y - dest.y), big->Physics().ColliderHeight())
        << big->Pos().y << " against " << dest.y;
    // It wears the missing picture of the room's big-block card, which the fixture ships none of.
    harness.StepFrames(1);
    const engine::Vec2 at = Game::TouchPlayer::ScreenOf(*big);
    const float unit = engine::Camera::Main()->WorldToScreenPoint({1, 0, 0}).x -
                       engine::Camera::Main()->WorldToScreenPoint({0, 0, 0}).x;
    TestSupport::ExpectPixel(backend, at.x - 0.3f * unit, at.y, {1, 0, 1, 1});

    ASSERT_TRUE(StepRealUntil([&] { return manager->IsBonusGame(); }, 30));
    ASSERT_TRUE(StepRealUntil([&] { return manager->State() == EState::Move; }, 10));
    const auto& blocks = board.GetBlockList().List();
    EXPECT_EQ(std::count_if(blocks.begin(), blocks.end(),
                            [](auto* block) { return block->IsCharaBlock(); }),
              0)
        << "the bonus game's start took every block of the main play";
    // Each wait also ends with the bonus game's scene, whose board goes with it.
    const auto gone = [&] { return Manager() != manager; };
    ASSERT_TRUE(StepRealUntil(
        [&] {
            return gone() || std::count_if(blocks.begin(), blocks.end(), [](auto* block) {
                                 return block->IsBlockType(Game::Blocks::EBlockType::Bonus) &&
                                        Game::TouchPlayer::OnField(*block);
                             }) >= 20;
        },
        5));
    ASSERT_FALSE(gone());
}

// The plate of the board's wall over the big block's landing place.
constexpr engine::Color WallPlate{0.35f, 0.25f, 0.55f, 1};

// While another member holds the big block the board's wall closes its landing place on the
// Center's top, drawn there; the room's fever opens it, and the big block that lands there stays
// inside its cage, whose walls stand clear of its collider.
TEST_F(MultiGameServerTest, TheWallClosesTheLandingPlaceUntilTheBigBlockLandsInItsCage) {
    GameManagerMulti* manager = nullptr;
    ASSERT_NO_FATAL_FAILURE(EnterRoomPlay(manager));
    ASSERT_TRUE(StepRealUntil([&] { return manager->State() == EState::Move; }));
    Game::Blocks::BlockManager& board = *manager->BlockManager();
    engine::SceneObject* wall = board.Owner().Find("Wall");
    engine::SceneObject* cage = board.Owner().Find("BigBlockWall");
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(cage, nullptr);
    harness.StepFrames(1);
    EXPECT_TRUE(wall->ActiveSelf()) << "the other member holds the big block";
    const engine::Vec3 dest = board.GetBigBlockDestPos();
    const engine::Vec3 plate = wall->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(plate.x, dest.x);
    EXPECT_FLOAT_EQ(plate.y, dest.y);
    const auto screen = [](engine::Vec3 world) {
        const engine::Vec3 p = engine::Camera::Main()->WorldToScreenPoint(world);
        return engine::Vec2{p.x, p.y};
    };
    // The pull gathers the first fill round the Center; none of it crosses the plate.
    const auto settle = [&](double seconds) {
        const auto start = std::chrono::steady_clock::now();
        StepRealUntil([&] {
            return std::chrono::steady_clock::now() - start >
                   std::chrono::duration<double>(seconds);
        });
    };
    settle(1.5);
    const engine::Vec3 at = wall->GetTransform().Position();
    for (const auto* block : board.GetBlockList().List()) {
        const engine::Vec2 p = block->Pos();
        EXPECT_FALSE(block->IsCharaBlock() && std::abs(p.x - at.x) < 1.2f &&
                     std::abs(p.y - at.y) < 0.15f)
            << p.x << ", " << p.y;
    }
    // Its middle may lie under the room clock's last seconds.
    for (const float dx : {-1.0f, -0.7f, 0.7f, 1.0f}) {
        TestSupport::ExpectPixel(backend, screen({at.x + dx, at.y, 0}), WallPlate);
    }
    backend.SaveScreenshot(testing::TempDir() + "room_wall.png");

    ASSERT_NE(other, nullptr);
    Protocol::PuzzleDataSendProtocol report;
    report.feverPoint = 3000;
    other->SendData(WebSocketAPI::puzzle_data, report);
    using Big = Game::Blocks::BlockObjectBig;
    const auto landed = [&] {
        const auto* big = dynamic_cast<const Big*>(board.BigBlock());
        return big && big->BigState() == Big::EBigState::Move;
    };
    ASSERT_TRUE(StepRealUntil(landed, 6)) << "the room's fever brought the big block";
    EXPECT_FALSE(wall->ActiveSelf()) << "the fever opened the landing place";

    // A second of play: the pull and the other blocks push it, the cage holds it.
    settle(1);
    ASSERT_TRUE(landed());
    const Big& big = *dynamic_cast<const Big*>(board.BigBlock());
    const float w = big.Physics().ColliderWidth();
    const float h = big.Physics().ColliderHeight();
    const auto wallAt = [&](const char* name) {
        return cage->Find(name)->GetTransform().Position();
    };
    const engine::Vec2 pos = big.Pos();
    EXPECT_LT(wallAt("Left").x, pos.x - w * 0.5f);
    EXPECT_GT(wallAt("Right").x, pos.x + w * 0.5f);
    EXPECT_LT(wallAt("Under").y, pos.y - h * 0.5f);
    EXPECT_GT(wallAt("Top").y, pos.y + h * 0.5f);
    EXPECT_LT(std::abs(pos.x - dest.x), w) << pos.x << " against " << dest.x;
    harness.StepFrames(1);
    const engine::Vec2 plateEnd = screen({at.x - 1.0f, at.y, 0});
    const engine::Color shown =
        backend.PixelAt(static_cast<int>(plateEnd.x), static_cast<int>(plateEnd.y));
    EXPECT_GT(std::abs(shown.r - WallPlate.r) + std::abs(shown.b - WallPlate.b), 0.1f)
        << "the plate is no longer drawn";
}

// The big block passes to the player when the other member's hits burst it at the room's
// largest size. Holding it, the player's board reports no score without a touch, and the big
// block bursts on the board only at the room's largest size, where the room bursts it too.
TEST_F(MultiGameServerTest, TheHolderReportsNothingUntouchedAndBurstsOnlyAtTheRoomsSize) {
    GameManagerMulti* manager = nullptr;
    ASSERT_NO_FATAL_FAILURE(EnterRoomPlay(manager));
    ASSERT_TRUE(StepRealUntil([&] { return manager->State() == EState::Move; }));
    ASSERT_NE(other, nullptr);
    const auto& play = manager->MultiPlay();
    const std::int32_t self = Zavel::Common::User::UserManager::Instance().UserData()->UserNo();
    Game::Blocks::BlockManager& board = *manager->BlockManager();

    // Ten to sixty: fifty hits of one each burst the other member's big block.
    Protocol::PuzzleDataSendProtocol hit;
    hit.bigFuboHit = 1;
    for (int i = 0; i < 50; ++i) {
        other->SendData(WebSocketAPI::puzzle_data, hit);
    }
    ASSERT_TRUE(StepRealUntil([&] { return play.IsCurrentBigBlock(); }, 3))
        << "the burst passed the big block on";
    EXPECT_EQ(play.BigBlockExplosionNum(), 1);
    ASSERT_TRUE(StepRealUntil([&] { return BigBlockLanded(board); }, 3))
        << "the big block came to the player's board";
    EXPECT_EQ(board.BigBlock()->Size(), 10) << "at the room's size";

    // Two seconds without a touch.
    const std::size_t before = ScoredReports(self);
    StepRealUntil([] { return false; }, 2);
    EXPECT_EQ(ScoredReports(self), before) << "no score without a touch";

    // A tap on the big block below the room's largest size does not burst it.
    Game::Blocks::BlockObject* big = board.BigBlock();
    ASSERT_NE(big, nullptr);
    harness.TouchDown(0, Game::TouchPlayer::ScreenOf(*big));
    harness.StepFrames(2);
    harness.TouchUp(0, Game::TouchPlayer::ScreenOf(*big));
    StepRealUntil([] { return false; }, 1);
    EXPECT_EQ(board.BigBlock(), big) << "the big block stays on the board";
    EXPECT_EQ(play.BigBlockExplosionNum(), 1);
}

// Each score the player makes shows as its own score beside the room's. What it scores while its
// board has no big block is gathered for the next big block, which takes it when it is made;
// what it scores while the big block is on its board is not.
TEST_F(MultiGameServerTest, TheOwnScoreShowsAndOnlyScoreWithoutTheBigBlockIsGathered) {
    GameManagerMulti* manager = nullptr;
    ASSERT_NO_FATAL_FAILURE(EnterRoomPlay(manager));
    ASSERT_TRUE(StepRealUntil([&] { return manager->State() == EState::Move; }));
    ASSERT_NE(other, nullptr);
    const auto& play = manager->MultiPlay();
    const Game::GameScoreManager& score = *manager->ScoreManager();
    Game::Blocks::BlockManager& board = *manager->BlockManager();
    ASSERT_TRUE(StepRealUntil([&] { return FirstFillLanded(board); }));
    Game::TouchPlayer player(harness, board);
    const auto scoreByChains = [&](std::int64_t above) {
        for (int attempt = 0; attempt < 5 && score.RealNormalScore() <= above; ++attempt) {
            // Blocks still falling (the big block's landing shakes the pile) may hold no chain
            // for a moment.
            std::vector<Game::Blocks::BlockObject*> chain;
            StepRealUntil(
                [&] {
                    chain = player.FindChain();
                    return chain.size() >= 3u;
                },
                10);
            ASSERT_GE(chain.size(), 3u);
            player.Drag(chain);
            StepRealUntil([&] { return score.RealNormalScore() > above; }, 2);
        }
        ASSERT_GT(score.RealNormalScore(), above);
    };

    ASSERT_NO_FATAL_FAILURE(scoreByChains(0));
    EXPECT_EQ(board.BigBlock(), nullptr) << "the other member holds the big block";
    EXPECT_EQ(play.WaitBigBlockScore(), score.RealNormalScore()) << "all of it gathered";

    // The room's fever brings a big block to the board, made with what the player gathered; the
    // chains follow at once, within the room's eight seconds.
    Protocol::PuzzleDataSendProtocol fever;
    fever.feverPoint = 3000;
    other->SendData(WebSocketAPI::puzzle_data, fever);
    ASSERT_TRUE(StepRealUntil([&] { return board.BigBlock() != nullptr; }, 3));
    EXPECT_EQ(play.WaitBigBlockScore(), 0) << "taken by the big block";
    ASSERT_NO_FATAL_FAILURE(scoreByChains(score.RealNormalScore()));
    ASSERT_NE(board.BigBlock(), nullptr);
    EXPECT_EQ(play.WaitBigBlockScore(), 0) << "nothing gathered beside the big block";

    engine::SceneObject* foreground = HudForeground();
    ASSERT_NE(foreground, nullptr);
    EXPECT_TRUE(StepRealUntil(
        [&] {
            return DigitsAt(*foreground, "MultiScore/LabelPlayerScore/ScoreText") ==
                   std::to_string(score.RealNormalScore());
        },
        2))
        << DigitsAt(*foreground, "MultiScore/LabelPlayerScore/ScoreText") << " against "
        << score.RealNormalScore();
}

}  // namespace
}  // namespace Zavel::Scenes::MultiGame
