// zavel-returning-player: makes, in a local server's players database, a player who has gone
// through the whole introduction by the server's own calls (so every step is one the server
// accepts from a client), and keeps that player's device id in a client's data folder, so the
// game starts there as a returning player. Run while no server holds the database.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/SavePrefs/SavePrefs.h"
#include "engine/storage/app_paths.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/game_api.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"
#include "tools/localserver/server.h"

namespace {

namespace fs = std::filesystem;
using namespace localserver;

int Usage(std::FILE* out) {
    std::fputs(
        "usage: zavel-returning-player --data FOLDER --data-dir DIR [--fixtures FOLDER]\n"
        "                              [--name NAME] [--stop-before-home] [--clear-map MAP]...\n"
        "  --data FOLDER        the server's data folder (its players database)\n"
        "  --data-dir DIR       the game's data folder, where the device id is kept\n"
        "  --name NAME          the nickname the player chooses (\"Zav\" without one)\n"
        "  --stop-before-home   stop once the content is downloaded (progress 90): the game\n"
        "                       then plays the introduction's end and saves it itself\n"
        "  --clear-map MAP      then play and clear every stage of the stage map MAP, in\n"
        "                       order, and visit the area map again (clearing stagemap_001\n"
        "                       opens building_002 and its play icons)\n",
        out);
    return out == stdout ? 0 : 2;
}

// One device's calls straight into the game API, with the token and retry key a client keeps.
class Device {
public:
    explicit Device(GameApi& api) : api(api) {}

    Json::JsonObject Call(const std::string& path, Json::JsonObject body = {}) {
        Json::JsonObject common;
        Put(common, "userNo", Integer(0));
        Put(common, "customerId", Text(""));
        Put(common, "deviceId", Text(deviceId));
        Put(common, "osType", Text("android"));
        Put(common, "appVer", Text(""));
        Put(common, "assetVer", Integer(0));
        Put(common, "token", token.empty() ? Null() : Text(token));
        Put(common, "retryKey", Integer(++retryKey));
        Put(common, "noticeDt", Integer(0));
        const Json::JsonObject answer =
            ReadJsonObject(api.Handle(path, common, body, "").answerJson);
        const Json::JsonObject* commonAnswer = ObjectAt(answer, "common");
        if (commonAnswer == nullptr || ObjectAt(*commonAnswer, "error") != nullptr) {
            throw std::runtime_error(path + " refused: " + ToJsonText(Json::JsonValue(answer)));
        }
        if (const auto issued = TextAt(*commonAnswer, "token")) {
            token = *issued;
        }
        const Json::JsonObject* response = ObjectAt(answer, "response");
        return response ? *response : Json::JsonObject{};
    }

    std::string deviceId;

private:
    GameApi& api;
    std::string token;
    std::int64_t retryKey = 0;
};

Json::JsonObject Save(const char* progress, Json::JsonObject body = {}) {
    Put(body, "saveProgress", Text(progress));
    return body;
}

// The walk's clock, in milliseconds behind the real one: the tutorial's start is answered a
// whole tutorial time back, so its clear at the target comes as late as a real play's would.
std::int64_t clockBehind = 0;

// A finish of a stage at its clear score, earned by the deck's character through twenty
// erasures of five blocks: what a minute's play gives well within the server's bounds.
Json::JsonObject ClearingFinish(const std::string& stageMapId, const std::string& stageId,
                                const Json::JsonObject& stage) {
    const std::int64_t score = IntegerAt(stage, "clearScore").value_or(0);
    Json::JsonObject erasure;
    Put(erasure, "size", Integer(5));
    Put(erasure, "qty", Integer(20));
    Json::JsonObject character;
    Put(character, "fuboId", Text("chara_card_001_01"));
    Put(character, "score", Integer(score));
    Put(character, "eraseList", Json::JsonValue(Json::JsonArray{Object(std::move(erasure))}));
    Json::JsonObject body;
    Put(body, "stagemapId", Text(stageMapId));
    Put(body, "stageId", Text(stageId));
    Put(body, "score", Integer(score));
    for (const char* count : {"bossPoint", "coin", "skill", "supportSkill", "sceneCardSkill1",
                              "sceneCardSkill2", "fever"}) {
        Put(body, count, Integer(0));
    }
    Put(body, "combo", Integer(1));
    Put(body, "fuboList", Json::JsonValue(Json::JsonArray{Object(std::move(character))}));
    Put(body, "chainList", Json::JsonValue(Json::JsonArray{}));
    Put(body, "chestList", Json::JsonValue(Json::JsonArray{}));
    return body;
}

// Every stage of `stageMapId` started and finished at its clear score, in the fixture's order
// (which is the order they open in), then the area map visited, so that what the clears open
// is told once here and the game starts with it open. Each start is answered a whole play time
// back, so its finish comes as late as a real play's would and the server's bounds on the time
// played hold for it as for a client's.
void ClearStageMap(Device& device, const Fixtures& fixtures, const std::string& stageMapId) {
    const Json::JsonArray* stages = ArrayAt(fixtures.puzzle, "stages");
    int cleared = 0;
    for (const Json::JsonValue& entry : ItemsOf(stages)) {
        const Json::JsonObject* stage = entry.As<Json::JsonObject>();
        if (stage == nullptr || TextAt(*stage, "stagemapId") != stageMapId) {
            continue;
        }
        const std::string stageId = TextAt(*stage, "stageId").value_or("");
        Json::JsonObject start;
        Put(start, "stagemapId", Text(stageMapId));
        Put(start, "stageId", Text(stageId));
        Put(start, "deckNo", Integer(1));
        Put(start, "puzzleItemList", Json::JsonValue(Json::JsonArray{}));
        Put(start, "supportUserNo", Integer(0));
        clockBehind = 1000 * IntegerAt(*stage, "puzzleSecond").value_or(0);
        device.Call("puzzle/startGame", start);
        clockBehind = 0;
        device.Call("puzzle/finishGame", ClearingFinish(stageMapId, stageId, *stage));
        ++cleared;
    }
    if (cleared == 0) {
        throw std::runtime_error("no stage of the stage map " + stageMapId);
    }
    device.Call("areaMap/info");
}

// Sign-up, the terms, a name, the tutorial's start and clear, the introduction's download
// and, unless `stopBeforeHome`, its end at the area map: the road a new player walks, answered
// as the game is. Stopped before home, the first area map is still to come, with all it opens.
std::string WalkTheIntroduction(GameApi& api, const Fixtures& fixtures, const std::string& nickName,
                                bool stopBeforeHome, const std::vector<std::string>& mapsToClear) {
    Device device(api);
    device.deviceId = TextAt(device.Call("user/first"), "deviceId").value_or("");
    Json::JsonObject registration;
    Put(registration, "deviceId", Text(device.deviceId));
    device.Call("user/registration", registration);
    device.Call("user/login");
    Json::JsonObject agree;
    Put(agree, "version", Integer(IntegerAt(fixtures.license, "version").value_or(0)));
    device.Call("license/agree", agree);
    Json::JsonObject name;
    Put(name, "playerName", Text(nickName));
    const Json::JsonObject named = device.Call("introduction/save", Save("name_inputed", name));
    const Json::JsonObject* nameResult = ObjectAt(named, "changeNameResult");
    const Json::JsonValue* accepted = nameResult ? nameResult->Find("success") : nullptr;
    if (accepted == nullptr || accepted->As<bool>() == nullptr || !*accepted->As<bool>()) {
        throw std::runtime_error("the server refused the name \"" + nickName + "\"");
    }
    const Json::JsonObject* tutorial = ObjectAt(fixtures.introduction, "tutorialPlay");
    clockBehind = 1000 * (tutorial ? IntegerAt(*tutorial, "puzzleSecond").value_or(0) : 0);
    device.Call("puzzle/introduction/startGame");
    clockBehind = 0;
    const Json::JsonObject* data = ObjectAt(fixtures.introduction, "introductionData");
    Json::JsonObject cleared;
    Put(cleared, "puzzleResultScore",
        Integer(data ? IntegerAt(*data, "clearScore").value_or(0) : 0));
    device.Call("introduction/save", Save("puzzle_cleared", cleared));
    device.Call("introduction/save", Save("download_started"));
    device.Call("introduction/save", Save("download_finished"));
    if (stopBeforeHome) {
        return device.deviceId;
    }
    device.Call("areaMap/info");
    device.Call("introduction/save", Save("completed"));
    for (const std::string& stageMapId : mapsToClear) {
        ClearStageMap(device, fixtures, stageMapId);
    }
    return device.deviceId;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path dataFolder;
    fs::path clientFolder;
    fs::path fixtureFolder = ZAVEL_LOCALSERVER_FIXTURES;
    std::string nickName = "Zav";
    bool stopBeforeHome = false;
    std::vector<std::string> mapsToClear;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--data") == 0 && hasValue) {
            dataFolder = argv[++i];
        } else if (std::strcmp(argv[i], "--data-dir") == 0 && hasValue) {
            clientFolder = argv[++i];
        } else if (std::strcmp(argv[i], "--fixtures") == 0 && hasValue) {
            fixtureFolder = argv[++i];
        } else if (std::strcmp(argv[i], "--name") == 0 && hasValue) {
            nickName = argv[++i];
        } else if (std::strcmp(argv[i], "--stop-before-home") == 0) {
            stopBeforeHome = true;
        } else if (std::strcmp(argv[i], "--clear-map") == 0 && hasValue) {
            mapsToClear.emplace_back(argv[++i]);
        } else {
            return Usage(std::strcmp(argv[i], "--help") == 0 ? stdout : stderr);
        }
    }
    if (dataFolder.empty() || clientFolder.empty() || (stopBeforeHome && !mapsToClear.empty())) {
        return Usage(stderr);
    }
    try {
        fs::create_directories(dataFolder);
        const Fixtures fixtures = Fixtures::Load(fixtureFolder);
        GameApi api(fixtures, dataFolder / kPlayersDatabase,
                    [] { return GameApi::SystemClock() - clockBehind; });
        const std::string deviceId =
            WalkTheIntroduction(api, fixtures, nickName, stopBeforeHome, mapsToClear);

        engine::AppPaths::SetDataDirectory(clientFolder);
        Zavel::Common::SavePrefs::SavePrefs::Set(Zavel::Common::SavePrefs::SaveKey::DeviceId,
                                                 deviceId);
        // The device id is the player's only credential: it stays in the data folder.
        std::cout << "returning player stored in " << clientFolder.string() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "zavel-returning-player: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
