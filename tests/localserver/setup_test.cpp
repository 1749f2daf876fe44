// What the set-up leaves behind: the key files, the client's settings, and fixtures that fit
// the client's records.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

#include "engine/storage/files.h"
#include "src/Common/Json/JsonConverter.h"
#include "src/Common/Network/Http/Protocol/Data/DisplayItemDatas.h"
#include "src/Common/Network/Http/Protocol/Data/ItemData.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver::testing {
namespace {

// Checks what a server needs in order to start and what it writes for its client. The six names
// below are the files the key script has to leave in the folder from TestKeyFolder(), which the
// tests of keys and settings share. One test runs the script over that folder again and compares
// contents, one reads back the settings a running server wrote, and one points a server at a
// folder without keys. The last passes the fixtures through the client's own JSON records.
const char* const kKeyFiles[] = {"server_rsa.pem", "response_key.txt", "ca.pem",
                                 "ca_key.pem",     "tls_cert.pem",     "tls_key.pem"};

// The contents are read before the script runs again and compared afterwards. New keys on a second
// run would no longer match settings already handed to a client.
TEST(SetupTest, MakeKeysWritesOwnerOnlyFilesAndKeepsThemOnASecondRun) {
    const auto& folder = TestKeyFolder();
    std::vector<std::string> before;
    for (const char* name : kKeyFiles) {
        struct stat info {};
        ASSERT_EQ(stat((folder / name).c_str(), &info), 0) << name;
        // The mask drops the file type bits that st_mode also holds and leaves the permissions:
        // read and write for the owner, nothing for group or others.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
        before.push_back(*engine::ReadAllText(folder / name));
    }
    // The single quotes keep a path with spaces as one shell argument. Only standard output is
    // discarded, so the script's error messages still reach the test log.
    const std::string command =
        std::string("'") + ZAVEL_MAKE_KEYS_SCRIPT + "' '" + folder.string() + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (std::size_t i = 0; i < std::size(kKeyFiles); ++i) {
        EXPECT_EQ(*engine::ReadAllText(folder / kKeyFiles[i]), before[i]) << kKeyFiles[i];
    }
}

TEST(SetupTest, ClientSettingsNameThisServer) {
    auto server = StartServer();
    const auto path = server->WriteClientSettings();
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const Json::JsonObject settings = ReadJsonObject(*engine::ReadAllText(path));
    EXPECT_EQ(TextAt(settings, "serverAddress"), server->BaseAddress());
    EXPECT_EQ(TextAt(settings, "reviewServerAddress"), server->ReviewBaseAddress());
    EXPECT_EQ(TextAt(settings, "contentServerAddress"), server->ContentBaseAddress());
    EXPECT_EQ(TextAt(settings, "rsaModulus")->size(), 172u);
    EXPECT_EQ(TextAt(settings, "rsaExponent"), "AQAB");
    EXPECT_EQ(TextAt(settings, "responseCommonKey"), server->Keys().responseKey);
    EXPECT_EQ(TextAt(settings, "caFile"), (TestKeyFolder() / "ca.pem").string());
    EXPECT_EQ(TextAt(settings, "matchingServerHost"), "127.0.0.1");
    // The matching server has no port of its own here: the client is sent to the same port as for
    // the other calls.
    EXPECT_EQ(IntegerAt(settings, "matchingServerPort"), server->Port());
}

// The constructor itself must throw, so that missing keys stop the start and do not surface at a
// later request, and the message must name the file to look for.
TEST(SetupTest, MissingKeysAreReportedByFile) {
    ServerOptions options;
    options.keyFolder = TestKeyFolder() / "nowhere";
    try {
        Server server(std::move(options));
        FAIL() << "started without keys";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("server_rsa.pem"), std::string::npos);
    }
}

TEST(SetupTest, FixturesFitTheClientsRecords) {
    const Fixtures fixtures = Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES);
    namespace Data = Zavel::Common::Network::Http::Protocol::Data;
    using Zavel::Common::Json::JsonConverter;
    const Json::JsonObject* items = ObjectAt(fixtures.titleInfo, "commonItemDefinition");
    ASSERT_NE(items, nullptr);
    // The converter takes JSON text, so the parsed fixture is written out again before the
    // client's record reads it.
    const auto read = JsonConverter::FromJson<Data::DisplayItemDatas>(ToJsonText(Object(*items)));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->fuboCurrency.gem.paid.itemType, Data::ItemType::gem);
    for (const auto& reward : *fixtures.tutorial.Find("rewards")->As<Json::JsonArray>()) {
        EXPECT_TRUE(JsonConverter::FromJson<Data::ItemData>(ToJsonText(reward)));
    }
    // These entries are looked up by name in the fixtures' server errors, so a renamed or dropped
    // one fails here.
    for (const char* name : {"noSession", "unknownDevice", "badRequest", "migrationFailed",
                             "migrationLocked", "migrationPassword"}) {
        EXPECT_NE(ObjectAt(fixtures.serverErrors, name), nullptr) << name;
    }
}

}  // namespace
}  // namespace localserver::testing
