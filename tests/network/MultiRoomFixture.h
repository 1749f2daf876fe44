#pragma once

// A room play of the app against the local server: the rooms' tuning, the scripted other
// members that answer the room's handshake, and the steps that bring the player into the room's
// play, shared by the room's road tests and its frame benchmark.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Common/Network/Http/Protocol/IntroductionPuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/IntroductionPuzzleStartGameResponse.h"
#include "Common/Network/Http/Protocol/IntroductionSaveRequest.h"
#include "Common/Network/Http/Protocol/IntroductionSaveResponse.h"
#include "Common/Network/Http/Protocol/LicenseAgreeRequest.h"
#include "Common/Network/Http/Protocol/LicenseAgreeResponse.h"
#include "Common/Network/WebSocket/Protocol/PuzzleDataSendProtocol.h"
#include "Common/Network/WebSocket/Protocol/PuzzleStartReadyAckSendProtocol.h"
#include "Common/Network/WebSocket/Protocol/PuzzleStartReadyReceiveProtocol.h"
#include "Common/Network/WebSocket/Protocol/PuzzleStartRequestSendProtocol.h"
#include "Common/Network/WebSocket/WebSocketClient.h"
#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockObjectBig.h"
#include "Scenes/Game/Multi/GameManagerMulti.h"
#include "Scenes/MultiGame/MultiGameScene.h"
#include "Scenes/MultiMatching/MatchingController.h"
#include "Scenes/MultiMatching/MultiMatchingScene.h"
#include "Scenes/MultiMatching/ToMultiMatchingSceneDataPack.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StandInScenes.h"
#include "engine/physics/box2d_driver.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/text.h"
#include "tests/framework/SoundFixture.h"
#include "tests/game/TouchPlayer.h"
#include "tests/localserver/temp_folder.h"
#include "tests/network/BoardArtShelf.h"
#include "tests/network/LocalServerFixture.h"

namespace Zavel::Scenes::MultiGame {

namespace WebSocket = Zavel::Common::Network::WebSocket;
namespace Protocol = WebSocket::Protocol;
using Game::GameManagerMulti;
using MultiMatching::MatchingController;
using WebSocket::WebSocketAPI;
using EState = GameManagerMulti::EState;

// The board's big block has come in and stands on the field.
inline bool BigBlockLanded(const Game::Blocks::BlockManager& board) {
    using Big = Game::Blocks::BlockObjectBig;
    const auto* big = dynamic_cast<const Big*>(board.BigBlock());
    return big && big->BigState() == Big::EBigState::Move;
}

// The number a text digit row shows, highest place first.
inline std::string ShownDigits(const engine::SceneObject& row) {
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
inline std::string DigitsAt(const engine::SceneObject& foreground, const char* path) {
    const engine::SceneObject* row = foreground.Find(path);
    return row ? ShownDigits(*row) : std::string("(none)");
}

// The HUD's layer of the room's widgets.
inline engine::SceneObject* HudForeground() {
    engine::SceneObject* foreground = nullptr;
    for (engine::SceneObject* root : engine::SceneObject::LoadedRoots()) {
        if (root->Name() == "GameCanvas") {
            foreground = root->Find("Game/Foreground");
        }
    }
    return foreground;
}

inline void Replace(std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

using RoomEdits = std::vector<std::pair<std::string, std::string>>;

// The project's fixtures in `folder`, the room's tuning changed by `edits`.
inline localserver::ServerOptions RoomsWith(const localserver::testing::TempFolder& folder,
                                            const RoomEdits& edits) {
    for (const auto& entry : std::filesystem::directory_iterator(ZAVEL_LOCALSERVER_FIXTURES)) {
        std::filesystem::copy(entry.path(), folder.Path() / entry.path().filename(),
                              std::filesystem::copy_options::recursive);
    }
    std::ifstream in(folder.Path() / "multiplayer_room.json");
    std::string room((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const auto& [from, to] : edits) {
        Replace(room, from, to);
    }
    std::ofstream(folder.Path() / "multiplayer_room.json") << room;
    auto options = Zavel::TestSupport::ServerOnTestKeys();
    options.fixtureFolder = folder.Path();
    return options;
}

// Short rooms: a pair starts at once and plays sixteen seconds (a loaded machine's slow frames
// find a chain in seconds), and the bonus game lasts eight.
// The scripted member sends its hits in one batch, where a play's come over seconds.
inline const RoomEdits ShortRoomEdits = {
    {"\"puzzleSecond\": 60", "\"puzzleSecond\": 16"},
    {"\"smallRoomWaitSeconds\": 10", "\"smallRoomWaitSeconds\": 0"},
    {"\"seconds\": 30", "\"seconds\": 8"},
    {"\"hitsPerSecondMax\": 10", "\"hitsPerSecondMax\": 1000"},
};

inline localserver::ServerOptions ShortRooms() {
    static const localserver::testing::TempFolder folder;
    static const localserver::ServerOptions options = RoomsWith(folder, ShortRoomEdits);
    return options;
}

// Rooms that wait for four members, and play their full minute: four members take longer to
// enter, a chain that brings no explosion scores nothing, and on a loaded machine the chains
// that score took over half a minute to find and report. The test leaves mid-play.
inline localserver::ServerOptions RoomsOfFour() {
    static const localserver::testing::TempFolder folder;
    static const localserver::ServerOptions options = [] {
        RoomEdits edits = ShortRoomEdits;
        edits[0].second = "\"puzzleSecond\": 60";
        edits[1].second = "\"smallRoomWaitSeconds\": 60";
        return RoomsWith(folder, edits);
    }();
    return options;
}

class MultiRoomFixture : public framework_test::SoundSetUp,
                         public Zavel::TestSupport::LocalServerFixture {
protected:
    explicit MultiRoomFixture(localserver::ServerOptions options = ShortRooms())
        : LocalServerFixture(WithLog(std::move(options))) {
        PrepareAppInBareScene();
        // The returning player's device holds the first download's board art.
        Zavel::TestSupport::ShelveBoardArt(shelf);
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

    // Another member: a client signed in (named `nickName` when one is given) and waiting in
    // matching, which answers the room's handshake by script once its room is entered.
    MatchingController* OtherMember(const std::string& nickName = "") {
        Register();
        if (!nickName.empty()) {
            NameThePlayer(nickName);
        }
        engine::SceneObject* object = engine::SceneObject::Create("OtherMember");
        object->KeepAcrossScenes();
        auto* controller = object->AddComponent<MatchingController>();
        // In the order the members were made, whichever room enters first.
        const std::size_t index = others.size();
        others.emplace_back();
        controller->StartMatching(nullptr, {}, [this, controller, index](const auto&) {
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
            others[index] = client;
        });
        EXPECT_TRUE(
            Pump([&] { return controller->GetStep() == MatchingController::Step::Matching; }));
        return controller;
    }

    // The signed-in player agrees to the licence and is named: what the room shows of it.
    void NameThePlayer(const std::string& nickName) {
        namespace Http = Zavel::Common::Network::Http::Protocol;
        ASSERT_TRUE((Call<Http::LicenseAgreeRequest, Http::LicenseAgreeResponse>(
            Http::LicenseAgreeRequest(1))));
        ASSERT_TRUE((Call<Http::IntroductionSaveRequest, Http::IntroductionSaveResponse>(
            Http::IntroductionSaveRequest(Http::Data::IntroductionProgress::name_inputed, nickName,
                                          0))));
    }

    // A player past the introduction, whom the area map takes in.
    void ReturningPlayer() {
        namespace Http = Zavel::Common::Network::Http::Protocol;
        using Http::Data::IntroductionProgress;
        Register();
        ASSERT_NO_FATAL_FAILURE(NameThePlayer("Zav"));
        for (const auto step :
             {IntroductionProgress::puzzle_cleared, IntroductionProgress::download_started,
              IntroductionProgress::download_finished, IntroductionProgress::completed}) {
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
        ASSERT_NO_FATAL_FAILURE(EnterRoomWithOthers({""}));
        manager = Manager();
    }

    // Other members named `names` (an empty name leaves one unnamed) wait in matching, in that
    // order; the player, past the introduction, joins them and the room's play opens.
    void EnterRoomWithOthers(const std::vector<std::string>& names) {
        for (const auto& name : names) {
            OtherMember(name);
        }
        ASSERT_NO_FATAL_FAILURE(ReturningPlayer());
        SceneManager::Instance()->LoadScene(
            SceneBuildIndex::MultiMatching,
            std::make_shared<MultiMatching::ToMultiMatchingSceneDataPack>());
        ASSERT_TRUE(StepRealUntil([&] { return Manager() != nullptr; }));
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

    // Chains blocks by touch until `scored` holds, twenty chains at most. Blocks still falling (a
    // chain's refill, the big block's landing) may hold no chain for a moment, and a chain that
    // brings no explosion scores nothing. A loaded machine
    // can take the room's whole time: once the play's scene is gone, with the board and the
    // managers `scored` reads, the chains fail instead of reading them.
    void ChainUntil(Game::TouchPlayer& player, const std::function<bool()>& scored) {
        GameManagerMulti* const playing = Manager();
        const auto ended = [&] { return Manager() != playing; };
        const auto scoredOrEnded = [&] { return ended() || scored(); };
        for (int attempt = 0; attempt < 20 && !scoredOrEnded(); ++attempt) {
            std::vector<Game::Blocks::BlockObject*> chain;
            StepRealUntil(
                [&] {
                    chain =
                        ended() ? std::vector<Game::Blocks::BlockObject*>{} : player.FindChain();
                    return ended() || chain.size() >= 3u;
                },
                10);
            ASSERT_FALSE(ended()) << "the room's play ended before the chains scored";
            ASSERT_GE(chain.size(), 3u);
            player.Drag(chain);
            StepRealUntil(scoredOrEnded, 2);
        }
        // The last chains' reports may still be on their way to the room and back.
        StepRealUntil(scoredOrEnded, 10);
        ASSERT_FALSE(ended()) << "the room's play ended before the chains scored";
        ASSERT_TRUE(scored());
    }

    // The other member's report fills the room's fever gauge, and the fever brings the big block
    // onto the board, where it lands.
    void LandTheFeversBigBlock(const Game::Blocks::BlockManager& board) {
        ASSERT_NE(other, nullptr);
        Protocol::PuzzleDataSendProtocol report;
        report.feverPoint = 3000;
        other->SendData(WebSocketAPI::puzzle_data, report);
        ASSERT_TRUE(StepRealUntil([&] { return BigBlockLanded(board); }, 6))
            << "the room's fever brought the big block";
    }

    // For what the play's own clock decides (the bonus game's time runs on the harness's frames)
    // and the server's answer after it: gives up only once `playSeconds` of the harness clock
    // and `seconds` of real time have both passed, so a loaded machine's slow frames only make
    // the wait longer.
    bool StepPlayUntil(const std::function<bool()>& condition, double playSeconds,
                       double seconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        const int frames = static_cast<int>(playSeconds * 60);
        for (int frame = 0; frame < frames || std::chrono::steady_clock::now() < end; ++frame) {
            harness.StepFrames(1);
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    // Frames draw only from a test's first look at the screen on: under the sanitizers a drawn
    // frame costs many headless ones, and the room's clock is real, so drawing from the start
    // left a loaded machine too few frames to play the room in its time.
    engine::SoftwareBackend& Screen() {
        if (!drawn) {
            auto owned = std::make_unique<engine::SoftwareBackend>();
            drawn = owned.get();
            render.SetBackend(std::move(owned));
            harness.StepFrames(1);
        }
        return *drawn;
    }

    Zavel::TestSupport::BundleShelf shelf;
    std::mutex logMutex;
    std::vector<std::string> roomLog;
    std::shared_ptr<WebSocket::WebSocketClient> other;
    std::vector<std::shared_ptr<WebSocket::WebSocketClient>> others;
    engine::Physics2D physics{harness.GetRuntime(), engine::MakeBox2DDriver()};
    engine::RenderSystem render{harness.GetRuntime()};
    engine::SoftwareBackend* drawn = nullptr;
};

}  // namespace Zavel::Scenes::MultiGame
