// A room play against the local server: matching opens the app's MultiGame scene with the open
// room, a scripted second member answers the room's handshake, the player chains blocks by touch
// and the room sums both reports; after the room's time-up the bonus game runs and its payment
// is made once before the area map opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Loading/ScreenLoading/ScreenLoadingParameter.h"
#include "Common/Network/WebSocket/Protocol/PuzzleDataSendProtocol.h"
#include "Common/Network/WebSocket/WebSocketClient.h"
#include "Common/User/UserManager.h"
#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockObjectBig.h"
#include "Scenes/Game/Blocks/BlockObjectBonus.h"
#include "Scenes/Game/Blocks/BlockPhysics.h"
#include "Scenes/Game/GameScoreManager.h"
#include "Scenes/Game/Multi/GameManagerMulti.h"
#include "Scenes/MultiGame/MultiGameScene.h"
#include "Scenes/MultiMatching/ToMultiMatchingSceneDataPack.h"
#include "Scenes/SceneManager.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/software_backend.h"
#include "engine/ui/text.h"
#include "tests/game/TouchPlayer.h"
#include "tests/localserver/temp_folder.h"
#include "tests/network/BoardArtShelf.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/network/MultiRoomFixture.h"
#include "tests/support/expect_pixel.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::MultiGame {
namespace {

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

// Enough of the first fill has fallen onto the field to chain.
bool FirstFillLanded(const Game::Blocks::BlockManager& board) {
    const auto& blocks = board.GetBlockList().List();
    return std::count_if(blocks.begin(), blocks.end(),
                         [](auto* block) { return Game::TouchPlayer::OnField(*block); }) >= 30;
}

// How many of the field's chara blocks show a character of the board art: a pixel left of the
// block's letter, within its disc, has one of the art's fill colours (never the magenta of the
// missing picture).
std::pair<int, int> BlocksShowingBoardArt(const engine::SoftwareBackend& screen,
                                          const Game::Blocks::BlockManager& board) {
    std::vector<engine::Color> fills;
    for (const auto& entry : Zavel::TestSupport::BoardArtEntries()) {
        if (entry.kind == "chara") {
            fills.push_back(entry.color);
        }
    }
    const float unit = engine::Camera::Main()->WorldToScreenPoint({1, 0, 0}).x -
                       engine::Camera::Main()->WorldToScreenPoint({0, 0, 0}).x;
    const auto isFill = [&](const engine::Color c) {
        return std::any_of(fills.begin(), fills.end(), [&](const engine::Color& f) {
            return std::abs(c.r - f.r) + std::abs(c.g - f.g) + std::abs(c.b - f.b) < 0.06f;
        });
    };
    int onField = 0;
    int shown = 0;
    for (const auto* block : board.GetBlockList().List()) {
        if (!block->IsCharaBlock() || !Game::TouchPlayer::OnField(*block)) {
            continue;
        }
        ++onField;
        const engine::Vec2 at = Game::TouchPlayer::ScreenOf(*block);
        bool any = false;
        for (float dx = 0.15f; dx < 0.36f && !any; dx += 0.05f) {
            any =
                isFill(screen.PixelAt(static_cast<int>(at.x - dx * unit), static_cast<int>(at.y)));
        }
        shown += any;
    }
    return {shown, onField};
}

// Rooms of a full minute, for a test that chains through the room's fever and leaves mid-play:
// its chains took the short room's sixteen seconds on a loaded machine.
localserver::ServerOptions MinuteRooms() {
    static const localserver::testing::TempFolder folder;
    static const localserver::ServerOptions options = [] {
        RoomEdits edits = ShortRoomEdits;
        edits[0].second = "\"puzzleSecond\": 60";
        // The fever runs on the room's real clock, and a loaded machine took over its ten
        // seconds to chain beside the big block it brought.
        edits.emplace_back("\"feverSecond\": 10", "\"feverSecond\": 40");
        return RoomsWith(folder, edits);
    }();
    return options;
}

// Rooms whose big block comes at its largest size, so that the holder's board bursts it as it
// lands, and whose fever lasts two seconds; twenty seconds of play leave time for both.
localserver::ServerOptions RoomsBurstingAtOnce() {
    static const localserver::testing::TempFolder folder;
    static const localserver::ServerOptions options = [] {
        RoomEdits edits = ShortRoomEdits;
        edits[0].second = "\"puzzleSecond\": 20";
        edits.emplace_back("\"bigFuboSizeMax\": 60", "\"bigFuboSizeMax\": 10");
        edits.emplace_back("\"feverSecond\": 10", "\"feverSecond\": 2");
        return RoomsWith(folder, edits);
    }();
    return options;
}

using MultiGameServerTest = MultiRoomFixture;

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
    const engine::Color middle = Screen().PixelAt(320, 468);
    EXPECT_FALSE(std::abs(middle.r - OpeningPlate.r) < 0.02f &&
                 std::abs(middle.g - OpeningPlate.g) < 0.02f &&
                 std::abs(middle.b - OpeningPlate.b) < 0.02f)
        << middle.r << " " << middle.g << " " << middle.b;

    // The first fill falls in: play once it has landed on the field. Its blocks wear their
    // characters' board art, which the returning player's download brought.
    ASSERT_TRUE(StepRealUntil([&] { return FirstFillLanded(*manager->BlockManager()); }));
    harness.StepFrames(1);
    Screen().SaveScreenshot(testing::TempDir() + "room_blocks.png");
    const auto [shown, onField] = BlocksShowingBoardArt(Screen(), *manager->BlockManager());
    // Thirty had landed a frame before; a few may since have rolled under a widget.
    EXPECT_GE(onField, 20);
    EXPECT_GE(shown * 10, onField * 9) << shown << " of " << onField << " blocks show their art";

    // The other member reports by script, the player by touch.
    ASSERT_NE(other, nullptr);
    Protocol::PuzzleDataSendProtocol report;
    report.score = 700;
    other->SendData(WebSocketAPI::puzzle_data, report);
    Game::TouchPlayer player(harness, *manager->BlockManager());
    ASSERT_NO_FATAL_FAILURE(ChainUntil(player, [&] {
        return manager->MultiPlay().TotalScore() > 700;
    })) << "the room summed both reports";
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
// in its own colour. The room plays sixteen seconds: the checks follow the room's messages closely.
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
    ASSERT_NO_FATAL_FAILURE(ChainUntil(player, [&] { return play.TotalScore() > 0; }))
        << "the player's report";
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
        [&] { return play.BigBlockSize() == 30 && play.TotalScore() == own + 700; }, 10))
        << play.BigBlockSize() << " " << play.TotalScore();

    // The player's support line, in the player's own colour.
    engine::SceneObject& line = *fg.Parent()->Find("Moving/MultiLog/Log1");
    ASSERT_TRUE(StepRealUntil([&] { return line.ActiveInHierarchy(); }, 2));
    harness.StepFrames(20);
    EXPECT_EQ(line.Find("NameText")->GetComponent<engine::Text>()->GetText(), "Zav");
    EXPECT_TRUE(
        line.Find("LogText")->GetComponent<engine::Text>()->GetText().ends_with("サイズ破裂!!"));
    TestSupport::ExpectPixel(Screen(), ScreenOfObject(*line.Find("Frame/Pan2")),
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
    Screen().SaveScreenshot(testing::TempDir() + "room_hud.png");

    // The shared score's digits are drawn: light glyph pixels over its plate.
    const engine::Vec2 at = ScreenOfObject(*fg.Find("MultiScore/LabelTeamScore/ScoreText"));
    int light = 0;
    for (int dx = -120; dx <= 120; ++dx) {
        for (int dy = -14; dy <= 14; dy += 2) {
            const engine::Color c =
                Screen().PixelAt(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
            light += c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
        }
    }
    EXPECT_GT(light, 20) << "the shared score's digits show";

    // The holder panel sits at the other member's place, the first of the room's order.
    const engine::SceneObject& holder =
        *fg.Find("MultiTeamPanel/TeamPanel/BigBlock/BigBlockPlayer/Panel");
    EXPECT_NEAR(ScreenOfObject(holder).x, ScreenOfObject(fg, {-225, 0}).x, 2);
    TestSupport::ExpectPixel(Screen(), ScreenOfObject(holder, {55, 0}), HolderFrame);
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

    ASSERT_NO_FATAL_FAILURE(LandTheFeversBigBlock(board));
    using Big = Game::Blocks::BlockObjectBig;
    const auto* big = dynamic_cast<const Big*>(board.BigBlock());
    const engine::Vec3 dest = board.GetBigBlockDestPos();
    EXPECT_NE(dest.y, 0.0f) << "above the Center";
    EXPECT_LT(std::abs(big->Pos().y - dest.y), big->Physics().ColliderHeight())
        << big->Pos().y << " against " << dest.y;
    // It wears the board art of the room's big-block card (chara_card_001_01, orange), not the
    // missing picture.
    harness.StepFrames(1);
    const engine::Vec2 at = Game::TouchPlayer::ScreenOf(*big);
    const float unit = engine::Camera::Main()->WorldToScreenPoint({1, 0, 0}).x -
                       engine::Camera::Main()->WorldToScreenPoint({0, 0, 0}).x;
    TestSupport::ExpectPixel(Screen(), at.x - 0.3f * unit, at.y,
                             {0xF2 / 255.0f, 0x8C / 255.0f, 0x28 / 255.0f, 1});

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

    // A row of bonus blocks of one kind drawn by touch: its last block stays on the board as a
    // bonus block of that kind holding at least the chain's size.
    using Bonus = Game::Blocks::BlockObjectBonus;
    Game::TouchPlayer player(harness, board);
    // Blocks still falling in may leave a row early; a chain of fewer than three is dropped at
    // the lift, so a row that joined fewer is lifted and another drawn.
    std::vector<Game::Blocks::BlockObject*> joined;
    engine::Vec2 lift{};
    for (int attempt = 0; attempt < 4 && joined.size() < 3; ++attempt) {
        std::vector<Game::Blocks::BlockObject*> row;
        ASSERT_TRUE(StepRealUntil(
            [&] {
                row = player.FindChainFrom([](const Game::Blocks::BlockObject& block) {
                    return block.IsBlockType(Game::Blocks::EBlockType::Bonus);
                });
                return gone() || row.size() >= 3;
            },
            3));
        ASSERT_FALSE(gone());
        lift = player.Hold(row);
        joined = board.GetSelectList(Game::ESelecter::Player).List();
        if (joined.size() < 3) {
            harness.TouchUp(0, lift);
            harness.StepFrames(2);
        }
    }
    ASSERT_GE(joined.size(), 3u) << "bonus blocks join a chain by touch";
    Game::Blocks::BlockObject* last = joined.back();
    const auto kind = dynamic_cast<const Bonus*>(last)->BonusType();
    int size = 0;
    for (const auto* block : joined) {
        size += block->Size();
    }
    harness.TouchUp(0, lift);
    ASSERT_TRUE(StepRealUntil(
        [&] { return gone() || (board.GetBlockList().SearchBlock(last) && last->Size() >= size); },
        3));
    ASSERT_FALSE(gone());
    EXPECT_TRUE(last->IsBlockType(Game::Blocks::EBlockType::Bonus));
    const auto* kept = dynamic_cast<const Bonus*>(last);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->BonusType(), kind);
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
        TestSupport::ExpectPixel(Screen(), screen({at.x + dx, at.y, 0}), WallPlate);
    }
    Screen().SaveScreenshot(testing::TempDir() + "room_wall.png");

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
        Screen().PixelAt(static_cast<int>(plateEnd.x), static_cast<int>(plateEnd.y));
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

    // Ten to sixty: fifty hits of one each burst the other member's big block. The room takes
    // at most a thousand hits a second of holding, so the holder holds a fifth of a second
    // first (a quick machine sent them within the first fifty milliseconds).
    StepRealUntil([] { return false; }, 0.2);
    Protocol::PuzzleDataSendProtocol hit;
    hit.bigFuboHit = 1;
    for (int i = 0; i < 50; ++i) {
        other->SendData(WebSocketAPI::puzzle_data, hit);
    }
    // Fifty messages through the room and back: a loaded machine takes seconds for them.
    ASSERT_TRUE(StepRealUntil([&] { return play.IsCurrentBigBlock(); }, 12))
        << "the burst passed the big block on";
    EXPECT_EQ(play.BigBlockExplosionNum(), 1);
    ASSERT_TRUE(StepRealUntil([&] { return BigBlockLanded(board); }, 12))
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
class MultiGameMinuteRoomTest : public MultiGameServerTest {
protected:
    MultiGameMinuteRoomTest() : MultiGameServerTest(MinuteRooms()) {}
};

TEST_F(MultiGameMinuteRoomTest, TheOwnScoreShowsAndOnlyScoreWithoutTheBigBlockIsGathered) {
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
        ChainUntil(player, [&] { return score.RealNormalScore() > above; });
    };

    ASSERT_NO_FATAL_FAILURE(scoreByChains(0));
    EXPECT_EQ(board.BigBlock(), nullptr) << "the other member holds the big block";
    EXPECT_EQ(play.WaitBigBlockScore(), score.RealNormalScore()) << "all of it gathered";

    // The room's fever brings a big block to the board, made with what the player gathered; the
    // chains follow at once.
    Protocol::PuzzleDataSendProtocol fever;
    fever.feverPoint = 3000;
    other->SendData(WebSocketAPI::puzzle_data, fever);
    ASSERT_TRUE(StepRealUntil([&] { return board.BigBlock() != nullptr; }, 10));
    EXPECT_EQ(play.WaitBigBlockScore(), 0) << "taken by the big block";
    ASSERT_NO_FATAL_FAILURE(scoreByChains(score.RealNormalScore()));
    ASSERT_NE(board.BigBlock(), nullptr);
    EXPECT_EQ(play.WaitBigBlockScore(), 0) << "nothing gathered beside the big block";

    // The digits count up to a score that the last chain's bursts may still be raising: on a
    // loaded machine that takes more than a few seconds of real time.
    engine::SceneObject* foreground = HudForeground();
    ASSERT_NE(foreground, nullptr);
    EXPECT_TRUE(StepRealUntil(
        [&] {
            return DigitsAt(*foreground, "MultiScore/LabelPlayerScore/ScoreText") ==
                   std::to_string(score.RealNormalScore());
        },
        10))
        << DigitsAt(*foreground, "MultiScore/LabelPlayerScore/ScoreText") << " against "
        << score.RealNormalScore();
}

// The big block wears the room's big-block card, the play's last character, which no refill and
// no member plays: no other block on the board has its character, so no chain can end on it. A
// row of one colour drawn by touch on into the big block stops short of it.
TEST_F(MultiGameMinuteRoomTest, NoChainIsDrawnOntoTheBigBlock) {
    GameManagerMulti* manager = nullptr;
    ASSERT_NO_FATAL_FAILURE(EnterRoomPlay(manager));
    ASSERT_TRUE(StepRealUntil([&] { return manager->State() == EState::Move; }));
    Game::Blocks::BlockManager& board = *manager->BlockManager();
    ASSERT_NO_FATAL_FAILURE(LandTheFeversBigBlock(board));
    Game::Blocks::BlockObject* big = board.BigBlock();
    const int bigChara = big->CharaIndex();
    EXPECT_GE(bigChara, 2) << "after both members' characters";

    // Two blocks of one colour in a row whose end lies beside the big block, drawn on into it.
    // Blocks still falling in may leave the row early, so a row that did not join is lifted and
    // another drawn.
    using Block = Game::Blocks::BlockObject;
    const auto selectable = [](const Block* block) {
        return block->IsCharaBlock() && block->IsSelectOK() && Game::TouchPlayer::OnField(*block);
    };
    Game::TouchPlayer player(harness, board);
    const auto& selected = board.GetSelectList(Game::ESelecter::Player).List();
    std::vector<Block*> row;
    // The finger goes on to the big block only from a row whose end joined.
    const auto endJoined = [&] {
        return !row.empty() && std::count(selected.begin(), selected.end(), row[1]) > 0;
    };
    bool bigCharaSeen = false;
    engine::Vec2 lift{};
    for (int attempt = 0; attempt < 4 && !endJoined(); ++attempt) {
        ASSERT_TRUE(StepRealUntil(
            [&] {
                for (const Block* block : board.GetBlockList().List()) {
                    bigCharaSeen |= block != big && block->CharaIndex() == bigChara;
                }
                for (Block* end : board.GetBlockList().List()) {
                    if (end == big || !selectable(end) || !end->CheckAdjacent(*big)) {
                        continue;
                    }
                    for (Block* start : board.SearchChainEasy(end, false).List()) {
                        if (start != end && start != big && selectable(start) &&
                            start->CheckAdjacent(*end)) {
                            row = {start, end};
                            return true;
                        }
                    }
                }
                return false;
            },
            5))
            << "a row of two beside the big block";
        lift = player.Hold({row[0], row[1], big});
        if (!endJoined()) {
            harness.TouchUp(0, lift);
            harness.StepFrames(2);
        }
    }
    EXPECT_FALSE(bigCharaSeen) << "a block of the big block's character";
    // The finger's way may pass over another block of the row's colour, which joins as well.
    ASSERT_TRUE(endJoined()) << "the row joined";
    EXPECT_EQ(std::count(selected.begin(), selected.end(), big), 0) << "the big block joined";
    EXPECT_FALSE(big->TestFlag(Game::Blocks::EFlags::Select));
    harness.TouchUp(0, lift);
    harness.StepFrames(2);
    EXPECT_EQ(board.BigBlock(), big);
    EXPECT_TRUE(big->IsBlockType(Game::Blocks::EBlockType::Big));
}

// The bonus game is played by touch: a block big enough bursts by a tap, smaller ones of a kind
// are chained into one that is. The coin kind pays coins and the point kind points; the end of
// the bonus reports both and the server pays them, within the bonus time's bounds.
TEST_F(MultiGameServerTest, TouchedBonusBlocksPayTheirCoinsAndPointsAtTheEnd) {
    GameManagerMulti* manager = nullptr;
    ASSERT_NO_FATAL_FAILURE(EnterRoomPlay(manager));
    // The room's time runs in real time, and the bonus follows it once a loaded machine has
    // stepped through the play's end.
    ASSERT_TRUE(StepRealUntil([&] { return manager->IsBonusGame(); }, 60));
    ASSERT_TRUE(StepPlayUntil([&] { return manager->State() == EState::Move; }, 10));
    Game::Blocks::BlockManager& board = *manager->BlockManager();
    const auto bonusOnField = [&] {
        std::vector<Game::Blocks::BlockObject*> found;
        for (auto* block : board.GetBlockList().List()) {
            if (block->IsBlockType(Game::Blocks::EBlockType::Bonus) && block->IsSelectOK() &&
                Game::TouchPlayer::OnField(*block)) {
                found.push_back(block);
            }
        }
        return found;
    };
    ASSERT_TRUE(StepPlayUntil([&] { return bonusOnField().size() >= 10; }, 5));
    Game::TouchPlayer player(harness, board);
    // Moves until the bonus time is over: it runs on the harness's frames.
    while (manager->State() == EState::Move) {
        const auto blocks = bonusOnField();
        const auto ripe = std::find_if(blocks.begin(), blocks.end(),
                                       [](auto* block) { return block->IsExplosionSize(); });
        if (ripe != blocks.end()) {
            const engine::Vec2 at = Game::TouchPlayer::ScreenOf(**ripe);
            harness.TouchDown(0, at);
            harness.StepFrames(2);
            harness.TouchUp(0, at);
        } else {
            std::vector<Game::Blocks::BlockObject*> best;
            for (auto* base : blocks) {
                std::vector<Game::Blocks::BlockObject*> chain{base};
                for (auto* other : board.SearchChainEasy(base, false).List()) {
                    if (other != base && Game::TouchPlayer::OnField(*other) && chain.size() < 5) {
                        chain.push_back(other);
                    }
                }
                if (chain.size() > best.size()) {
                    best = chain;
                }
            }
            // Blocks still falling may hold no chain for a moment.
            if (best.size() >= 2) {
                player.Drag(best);
            }
        }
        // A third of a second of play lets the touched blocks go and the rest settle.
        harness.StepFrames(20);
    }
    ASSERT_TRUE(StepPlayUntil([&] { return manager->State() == EState::EndBonusTimeRequest; }, 12));
    const int coins = manager->CoinManager()->CoinNum();
    const std::int32_t points = manager->PointNum();
    EXPECT_GT(coins + points, 0) << "the touches paid";
    ASSERT_TRUE(StepRealUntil([] {
        return SceneManager::Instance()->ActiveScene() == SceneBuildIndex::AreaMap &&
               !SceneManager::Instance()->IsSceneLoading();
    }));
    const auto ends = server.Log().EntriesFor("multi/endBonusTime");
    ASSERT_EQ(ends.size(), 1u);
    ASSERT_TRUE(ends[0].body.has_value());
    EXPECT_EQ(localserver::IntegerAt(*ends[0].body, "coin"), coins);
    EXPECT_EQ(localserver::IntegerAt(*ends[0].body, "point"), points);
    EXPECT_EQ(ends[0].note, "") << "paid, not refused";
}

class MultiGameRoomOfFourTest : public MultiGameServerTest {
protected:
    MultiGameRoomOfFourTest() : MultiGameServerTest(RoomsOfFour()) {}
};

// Mid-play in a room of four: the team panel shows the four members in room order (the player,
// who joined last, fourth) with the first holding the big block, the shared and own scores, the
// big block's counters and another member's support line in the others' colour.
TEST_F(MultiGameRoomOfFourTest, TheHudShowsFourMembersInRoomOrderMidPlay) {
    ASSERT_NO_FATAL_FAILURE(EnterRoomWithOthers({"Ann", "Ben", "Cid"}));
    GameManagerMulti* manager = Manager();
    ASSERT_TRUE(StepRealUntil([&] { return manager->State() == EState::Move; }))
        << "the four members' handshake started the play";
    const auto& play = manager->MultiPlay();
    ASSERT_EQ(play.MemberInfos().size(), 4u);
    ASSERT_EQ(others.size(), 3u);
    for (const auto& member : others) {
        ASSERT_NE(member, nullptr);
    }
    engine::SceneObject* foreground = HudForeground();
    ASSERT_NE(foreground, nullptr);
    engine::SceneObject& fg = *foreground;

    // The player chains by touch; the holder's hits grow the big block; Ben supports it. A chain
    // that brings no explosion scores nothing, and some boards of this room gave none in eight
    // chains, so the player's own score is read as it stands, 0 or more.
    ASSERT_TRUE(StepRealUntil([&] { return FirstFillLanded(*manager->BlockManager()); }));
    Game::TouchPlayer player(harness, *manager->BlockManager());
    std::vector<Game::Blocks::BlockObject*> chain;
    ASSERT_TRUE(StepRealUntil(
        [&] {
            chain = player.FindChain();
            return chain.size() >= 3u;
        },
        10));
    player.Drag(chain);
    StepRealUntil([&] { return play.TotalScore() > 0; }, 3);
    const std::int64_t own = play.TotalScore();
    Protocol::PuzzleDataSendProtocol hit;
    hit.bigFuboHit = 1;
    for (int i = 0; i < 5; ++i) {
        others[0]->SendData(WebSocketAPI::puzzle_data, hit);
    }
    // The player's chain may still be reporting its last deletions: the room's total and the
    // player's own score are read as they stand.
    const auto digits = [&](const char* path) { return DigitsAt(fg, path); };
    const Game::GameScoreManager& score = *manager->ScoreManager();
    ASSERT_TRUE(StepRealUntil(
        [&] {
            return digits("MultiBigBlockPanel/OodamaCount/SizeCountText") == "15" &&
                   digits("MultiScore/LabelPlayerScore/ScoreText") ==
                       std::to_string(score.RealNormalScore());
        },
        10))
        << digits("MultiScore/LabelPlayerScore/ScoreText") << " "
        << digits("MultiBigBlockPanel/OodamaCount/SizeCountText");

    // Ben's support: its line, and its score in the room's. (The player's own line, from its
    // chain, may have gone by now: a line stays 3.5 s of the play's clock.)
    const auto lineOf = [&](const std::string& name) -> engine::SceneObject* {
        for (int n = 1; n <= 4; ++n) {
            engine::SceneObject* line =
                fg.Parent()->Find(("Moving/MultiLog/Log" + std::to_string(n)).c_str());
            if (line && line->ActiveInHierarchy() &&
                line->Find("NameText")->GetComponent<engine::Text>()->GetText() == name) {
                return line;
            }
        }
        return nullptr;
    };
    Protocol::PuzzleDataSendProtocol support;
    support.score = 400;
    support.supportData = {"chara001", 12};
    others[1]->SendData(WebSocketAPI::puzzle_data, support);
    ASSERT_TRUE(StepRealUntil(
        [&] {
            return lineOf("Ben") && play.TotalScore() >= own + 400 &&
                   digits("MultiScore/LabelTeamScore/ScoreText") ==
                       std::to_string(play.TotalScore());
        },
        3))
        << digits("MultiScore/LabelTeamScore/ScoreText") << " against " << play.TotalScore();
    harness.StepFrames(20);
    ASSERT_NE(lineOf("Ben"), nullptr);
    Screen().SaveScreenshot(testing::TempDir() + "room_of_four.png");
    // The others' lines are yellow.
    TestSupport::ExpectPixel(Screen(), ScreenOfObject(*lineOf("Ben")->Find("Frame/Pan2")),
                             {1, 252.0f / 255, 0, 1});
    // The names in room order, the holder's shown.
    const char* const names[] = {"Ann", "Ben", "Cid", "Zav"};
    for (int n = 1; n <= 4; ++n) {
        const std::string path =
            "MultiTeamPanel/TeamPanel/PlayerNameTextPanel/PlayerNameText" + std::to_string(n);
        const engine::SceneObject* name = fg.Find(path.c_str());
        ASSERT_NE(name, nullptr) << path;
        EXPECT_EQ(name->GetComponent<engine::Text>()->GetText(), names[n - 1]) << n;
        EXPECT_EQ(name->ActiveInHierarchy(), n == 1) << n;
    }
    // The holder's frame at the first place, the members' at the other three, and each of the
    // four places shows a member's block over its frame.
    constexpr engine::Color MemberFrame{0.25f, 0.28f, 0.4f, 1};
    for (int place = 0; place < 4; ++place) {
        const float x = -225.0f + 150.0f * static_cast<float>(place);
        const engine::Vec2 frame = ScreenOfObject(fg, {x + 55, 395});
        TestSupport::ExpectPixel(Screen(), frame, place == 0 ? HolderFrame : MemberFrame);
        const engine::Vec2 block = ScreenOfObject(fg, {x, 395});
        const engine::Color shown =
            Screen().PixelAt(static_cast<int>(block.x), static_cast<int>(block.y));
        const engine::Color frameColour = place == 0 ? HolderFrame : MemberFrame;
        EXPECT_GT(std::abs(shown.r - frameColour.r) + std::abs(shown.g - frameColour.g) +
                      std::abs(shown.b - frameColour.b),
                  0.2f)
            << "place " << place << " shows a block";
    }
}

class MultiGameBurstTest : public MultiGameServerTest {
protected:
    MultiGameBurstTest() : MultiGameServerTest(RoomsBurstingAtOnce()) {}
};

// The holder's board bursts the big block once it stands at its largest size (the board deletes
// it alone, as a tap does) and reports the burst: the room counts it and passes the big block
// on. The big block that the room's fever brought and that leaves when the fever ends is no
// burst.
TEST_F(MultiGameBurstTest, ABurstOnTheBoardIsReportedAndABigBlockLeavingIsNot) {
    GameManagerMulti* manager = nullptr;
    ASSERT_NO_FATAL_FAILURE(EnterRoomPlay(manager));
    ASSERT_TRUE(StepRealUntil([&] { return manager->State() == EState::Move; }));
    ASSERT_NE(other, nullptr);
    const auto& play = manager->MultiPlay();
    Game::Blocks::BlockManager& board = *manager->BlockManager();

    // The fever brings a big block of size 1 to the player's board; it leaves with the fever.
    Protocol::PuzzleDataSendProtocol fever;
    fever.feverPoint = 3000;
    other->SendData(WebSocketAPI::puzzle_data, fever);
    ASSERT_TRUE(StepRealUntil([&] { return BigBlockLanded(board); }, 6));
    ASSERT_TRUE(StepRealUntil([&] { return !play.IsFever(); }, 6));
    ASSERT_TRUE(StepRealUntil([&] { return board.BigBlock() == nullptr; }, 6))
        << "the big block left";
    EXPECT_EQ(LogLines(", burst"), 0u);

    // The other member's hit bursts its big block: the player's comes at the largest size.
    Protocol::PuzzleDataSendProtocol hit;
    hit.bigFuboHit = 1;
    other->SendData(WebSocketAPI::puzzle_data, hit);
    ASSERT_TRUE(StepRealUntil([&] { return play.IsCurrentBigBlock(); }, 10));
    EXPECT_EQ(play.BigBlockExplosionNum(), 1);
    EXPECT_EQ(LogLines(", burst"), 0u) << "the room burst it by the hit";
    ASSERT_TRUE(StepRealUntil([&] { return board.BigBlock() != nullptr; }, 10));
    ASSERT_TRUE(StepRealUntil([&] { return play.BigBlockExplosionNum() == 2; }, 6))
        << "the room counted the board's burst";
    EXPECT_FALSE(play.IsCurrentBigBlock()) << "and passed the big block on";
    EXPECT_EQ(LogLines(", burst"), 1u);
}

}  // namespace
}  // namespace Zavel::Scenes::MultiGame
