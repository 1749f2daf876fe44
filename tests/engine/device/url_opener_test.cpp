/*
 * Checks which addresses UrlOpener passes to its launcher, and what it returns and logs for the
 * rest. The fixture swaps in a launcher that records each address, so no browser starts, and that
 * returns launcherWorks, so a test can choose failure. The tests show the order of the steps: a
 * bad address is refused first, then the permission flag is looked at, and only then does the
 * launcher run.
 */
#include "engine/device/url_opener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/harness.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class UrlOpenerTest : public ::testing::Test {
protected:
    UrlOpenerTest() {
        UrlOpener::SetLauncher([this](const std::string& url) {
            launched.push_back(url);
            return launcherWorks;
        });
    }
    ~UrlOpenerTest() override {
        // The launcher and the flag are static. The launcher holds this fixture's address, so it
        // must be removed before the fixture is gone, and the flag goes back to off, which a later
        // test expects at its start.
        UrlOpener::SetLauncher({});
        UrlOpener::SetOpeningAllowed(false);
    }

    testing::Harness harness;  // records the log
    std::vector<std::string> launched;
    bool launcherWorks = true;
};

TEST_F(UrlOpenerTest, OnlyWebAddressesReachTheBrowser) {
    UrlOpener::SetOpeningAllowed(true);
    // The upper-case address shows that the scheme matches in either case and that the text is
    // passed on as written. The refusals cover other schemes, a missing host, missing slashes, and
    // spaces or a line break, a leading space included.
    const std::vector<std::pair<std::string, UrlOpenResult>> cases = {
        {"https://support.example.jp/inquiry?id=12&lang=ja", UrlOpenResult::Opened},
        {"http://example.jp", UrlOpenResult::Opened},
        {"HTTPS://EXAMPLE.JP/", UrlOpenResult::Opened},
        {"market://details?id=zavel", UrlOpenResult::Refused},
        {"file:///etc/passwd", UrlOpenResult::Refused},
        {"javascript:alert(1)", UrlOpenResult::Refused},
        {"--help", UrlOpenResult::Refused},
        {"", UrlOpenResult::Refused},
        {"https://", UrlOpenResult::Refused},
        {"https:///path", UrlOpenResult::Refused},
        {"http:example.jp", UrlOpenResult::Refused},
        {"https://example.jp/a b", UrlOpenResult::Refused},
        {"https://example.jp/\n--x", UrlOpenResult::Refused},
        {" https://example.jp", UrlOpenResult::Refused},
    };
    for (const auto& [url, result] : cases) {
        EXPECT_EQ(UrlOpener::Open(url), result) << "'" << url << "'";
    }
    EXPECT_THAT(launched, ElementsAre("https://support.example.jp/inquiry?id=12&lang=ja",
                                      "http://example.jp", "HTTPS://EXAMPLE.JP/"));
    // One warning for each refusal: 14 cases less the 3 opened leaves 11.
    EXPECT_EQ(harness.LogsOfType(LogType::Warning).size(), cases.size() - 3);
}

TEST_F(UrlOpenerTest, WithoutTheFlagARequestIsOnlyLogged) {
    EXPECT_FALSE(UrlOpener::IsOpeningAllowed());
    EXPECT_EQ(UrlOpener::Open("https://example.jp/store"), UrlOpenResult::NotAllowed);
    EXPECT_THAT(launched, IsEmpty());
    ASSERT_EQ(harness.LogsOfType(LogType::Log).size(), 1u);
    EXPECT_THAT(harness.LogsOfType(LogType::Log)[0].condition,
                HasSubstr("https://example.jp/store"));
    // Refusal does not wait for the flag.
    EXPECT_EQ(UrlOpener::Open("file:///x"), UrlOpenResult::Refused);
}

TEST_F(UrlOpenerTest, ABrowserThatDoesNotStartIsReported) {
    UrlOpener::SetOpeningAllowed(true);
    launcherWorks = false;
    EXPECT_EQ(UrlOpener::Open("https://example.jp"), UrlOpenResult::Failed);
    EXPECT_EQ(harness.LogsOfType(LogType::Error).size(), 1u);
}

TEST_F(UrlOpenerTest, TheFlagComesFromTheCommandLine) {
    std::vector<std::string> words = {"zavel",       "--seconds", "3",
                                      "--open-urls", "--",        "--open-urls"};
    // The entries point into the strings of words, so that vector must not change while argv is in
    // use.
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    // Ends the array as main receives it, with a null after the last word that argc does not
    // count.
    argv.push_back(nullptr);
    int argc = static_cast<int>(words.size());
    UrlOpener::ApplyCommandLine(argc, argv.data());
    EXPECT_TRUE(UrlOpener::IsOpeningAllowed());
    // The flag before "--" is recognised and taken out, so 6 words become 5. The one after "--" is
    // an ordinary argument and stays.
    ASSERT_EQ(argc, 5);
    EXPECT_THAT(std::vector<std::string>(argv.begin(), argv.begin() + argc),
                ElementsAre("zavel", "--seconds", "3", "--", "--open-urls"));
    // The closing null has to move down with the words.
    EXPECT_EQ(argv[argc], nullptr);
}

}  // namespace
}  // namespace engine
