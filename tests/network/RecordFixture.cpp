/*
 * Runs the golden-file cases that other units list: a case's file is loaded and compacted, passed
 * through its `readAndWrite`, and the result must equal the compacted text. The suites in those
 * units bind to the test body here by the fixture class, so this unit must be linked with them.
 */
#include "RecordFixture.h"

#include <filesystem>

#include "engine/storage/files.h"

namespace Zavel::Common::Network::Http::Protocol {
namespace {

// The fixture's text without the layout: whitespace outside strings dropped.
std::string Compact(const std::string& text) {
    std::string out;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            escaped = !escaped && c == '\\';
            inString = escaped || c != '"';
        } else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            continue;
        } else {
            inString = c == '"';
        }
        out.push_back(c);
    }
    return out;
}

}  // namespace

// gtest finds this by argument type; without it a failure would show the case as raw bytes.
void PrintTo(const FixtureCase& c, std::ostream* os) {
    *os << c.record;
}

std::string FixtureCaseName(const ::testing::TestParamInfo<FixtureCase>& info) {
    return info.param.record;
}

TEST_P(RecordFixtureTest, ReadsAndWritesBackItsFile) {
    // `golden` lies beside the data directory, so the macro's path must not end in a slash: the
    // parent of `a/data/` is `a/data`.
    const auto path = std::filesystem::path(ZAVEL_TEST_DATA_DIR).parent_path() / "golden" /
                      (std::string(GetParam().record) + ".json");
    const auto text = engine::ReadAllText(path);
    ASSERT_TRUE(text) << path;
    const std::string golden = Compact(*text);
    EXPECT_EQ(GetParam().readAndWrite(golden), golden);
}

}  // namespace Zavel::Common::Network::Http::Protocol
