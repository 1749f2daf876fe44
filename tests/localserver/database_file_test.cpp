// A players database the server cannot use stops it at start with a message naming the file,
// and the file is left as it was; one it can use keeps its log short.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/game_api.h"
#include "tools/localserver/sqlite_database.h"

namespace localserver::testing {
namespace {

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A database of a few players, closed (so its WAL is folded in).
void MakePlayers(const std::filesystem::path& file) {
    GameApi api(Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES), file);
    for (int i = 0; i < 20; ++i) {
        api.Handle("user/first", {}, {}, "");
    }
}

struct BadFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

TEST(DatabaseFileTest, AnUnusableFileStopsTheStartAndIsKept) {
    const BadFile cases[] = {
        {"not a database", [](const auto& file) { WriteBytes(file, std::string(8192, 'x')); }},
        {"damaged pages",
         [](const auto& file) {
             MakePlayers(file);
             std::string bytes = ReadBytes(file);
             ASSERT_GT(bytes.size(), 3u * 4096);
             std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\xA5');
             WriteBytes(file, bytes);
         }},
        {"truncated",
         [](const auto& file) {
             MakePlayers(file);
             const std::string bytes = ReadBytes(file);
             WriteBytes(file, bytes.substr(0, bytes.size() / 2));
         }},
        {"newer schema",
         [](const auto& file) {
             MakePlayers(file);
             Database database(file);
             database.Execute("UPDATE schema_version SET version = 99");
         }},
    };
    for (const BadFile& c : cases) {
        TempFolder data;
        c.make(data.Database());
        const std::string before = ReadBytes(data.Database());
        ServerOptions options;
        options.keyFolder = TestKeyFolder();
        options.dataFolder = data.Path();
        try {
            Server server(std::move(options));
            ADD_FAILURE() << c.name << ": started";

        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(data.Database().string()), std::string::npos)
                << c.name << ": " << e.what();
        }
        EXPECT_EQ(ReadBytes(data.Database()), before) << c.name;
    }
}

TEST(DatabaseFileTest, AFolderInPlaceOfTheFileStopsTheStart) {
    TempFolder data;
    std::filesystem::create_directory(data.Database());
    EXPECT_THROW(GameApi(Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES), data.Database()),
                 DatabaseError);
    EXPECT_TRUE(std::filesystem::is_directory(data.Database()));
}

// The write-ahead log is copied into the file as calls go on, so that it stays about as long
// as LogCheckpointer::kDueFrames however many calls come.
TEST(LogCheckpointerTest, TheLogStaysShortOverManyCalls) {
    TempFolder data;
    GameApi api(Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES), data.Database());
    const std::filesystem::path log = data.Database().string() + "-wal";
    constexpr std::uintmax_t kFrameBytes = 4096 + 24;
    std::uintmax_t longest = 0;
    for (int i = 0; i < 4000; ++i) {
        api.Handle("title/info", {}, {}, "call " + std::to_string(i));
        longest = std::max(longest, std::filesystem::file_size(log));
    }
    EXPECT_GT(longest, LogCheckpointer::kDueFrames / 2 * kFrameBytes) << "the calls were logged";
    EXPECT_LT(longest, 2 * LogCheckpointer::kDueFrames * kFrameBytes);
}

}  // namespace
}  // namespace localserver::testing
