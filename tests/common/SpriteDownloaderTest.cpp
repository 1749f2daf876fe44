/*
 * Runs the sprite downloader inside an engine harness against a loopback HTTPS server that plays
 * the content server. A request resolves its address, joins a download under way or is served from
 * the cache, and ends in a callback with a sprite or with nothing. Tests put answers into the
 * folder first, send requests, and step frames until the callbacks have run. They then compare the
 * sprites, the number of requests served and the error lines in the log. The HTTP settings and the
 * review flag are global, so the fixture sets them before each test and restores them afterwards.
 */
#include "Common/Utility/SpriteDownloader.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Common/Data/GlobalDataManager.h"
#include "Common/Network/Http/HttpSettings.h"
#include "engine/testing/harness.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/loopback_tls.h"
#include "tests/support/movie_fixture.h"
#include "tests/support/wait_until.h"

namespace Zavel::Common::Utility {
namespace {

using engine::loopback::CannedAnswer;
using engine::loopback::RecordedRequest;
using Network::Http::HttpSettings;

// Returns the encoded image as a response body. Building the string from a range keeps zero bytes,
// which a PNG contains.
std::string PngText(int width, int height) {
    const auto bytes = movie_fixture::Png(width, height, {200, 40, 10, 255});
    return {bytes.begin(), bytes.end()};
}

// What the content server's image folder holds, by path below its address.
struct ImageFolder {
    // Keys are full request targets with a leading slash, such as "/real/img/gacha/banner.png".
    std::map<std::string, CannedAnswer> files;
    CannedAnswer Answer(const RecordedRequest& request) const {
        auto found = files.find(request.target);
        // A path nobody added gets a 404, so a test has to fill in files before it sends the
        // request.
        return found == files.end() ? CannedAnswer{404, "not found"} : found->second;
    }
};

// One callback's outcome: whether it ran, and the sprite it got.
struct Outcome {
    // Needed besides sprite because a failed request also calls back, with a null sprite. Only
    // this flag tells "failed" from "not yet called".
    bool called = false;
    engine::SpritePtr sprite;
    // The returned function keeps a pointer to this Outcome, so the object must neither move nor
    // go away while its request is pending.
    SpriteDownloader::Callback Callback() {
        return [this](engine::SpritePtr s) {
            called = true;
            sprite = std::move(s);
        };
    }
};

// A scene on a harness, with the content server on loopback HTTPS as the configured one.
class SpriteDownloaderTest : public testing::Test {
protected:
    // The members depend on one another in the order of declaration. The authority issues the
    // certificate, and the server holds a pointer to the certificate and reads folder from its
    // handler, so both must exist before the server and outlive it. The harness comes last and is
    // destroyed first, while the server still exists.
    engine::loopback::TestAuthority authority{"Zavel Sprite Test Authority"};
    engine::loopback::TempFile caFile{authority.CertificatePem()};
    engine::loopback::TestCertificate certificate = authority.IssueForLoopback();
    ImageFolder folder;
    engine::loopback::LoopbackHttpServer server{
        &certificate, [this](const RecordedRequest& r) { return folder.Answer(r); }};
    engine::testing::Harness harness;

    void SetUp() override {
        HttpSettings settings;
        // The server's certificate comes from the test authority, so the client needs this file to
        // accept the HTTPS connection.
        settings.caFile = caFile.Path();
        // Ends in a slash; the folder and the image path are appended directly to it.
        settings.contentServerAddress = server.Url("/");
        HttpSettings::SetCurrent(settings);
        Data::GlobalDataManager::Instance().SetIsReviewVersion(false);
        harness.GetRuntime().Scenes().Register(0, "Gacha", [] {});
        // A second scene for the test that leaves the first one.
        harness.GetRuntime().Scenes().Register(1, "Next", [] {});
        harness.Boot();
    }
    void TearDown() override {
        // Keeps the address of this test's server, which is about to go away, from reaching the
        // next test.
        HttpSettings::SetCurrent({});
        Data::GlobalDataManager::Instance().SetIsReviewVersion(false);
    }

    // Steps frames until every outcome has been called back, the transfers taking real time.
    bool StepUntilCalled(std::vector<Outcome*> outcomes) {
        // Each poll steps one frame and then looks at the outcomes, so frames and the network both
        // move on. The result is false if the wait ends with a callback still missing.
        return engine::loopback::WaitUntil([&] {
            harness.StepFrames(1);
            for (const Outcome* o : outcomes) {
                if (!o->called) {
                    return false;
                }
            }
            return true;
        });
    }
    // Counts requests that reached the server, including those answered with an error.
    std::size_t ServedCount() const { return server.Requests().size(); }
    std::size_t LoadingErrors() const {
        std::size_t count = 0;
        for (const auto& line : harness.Logs()) {
            // The comparison adds 1 for a matching line and 0 otherwise. The whole log is
            // searched, so a test with several rounds compares against an earlier count.
            count += line.condition.find("*** Image Loading Error[") != std::string::npos;
        }
        return count;
    }
};

TEST_F(SpriteDownloaderTest, RequestsInOneFrameShareOneDownloadAndThenTheCache) {
    folder.files["/real/img/gacha/banner.png"] = {200, PngText(6, 4)};
    Outcome first, second;
    SpriteDownloader::Instance()->Request("gacha/banner.png", first.Callback());
    // No frame is stepped between the two requests, so the second arrives while the first is still
    // waiting.
    SpriteDownloader::Instance()->Request("gacha/banner.png", second.Callback());
    ASSERT_TRUE(StepUntilCalled({&first, &second}));

    EXPECT_EQ(ServedCount(), 1u);
    ASSERT_TRUE(first.sprite);
    ASSERT_TRUE(second.sprite);
    // Each caller gets a sprite object of its own, but both draw from the one downloaded texture.
    EXPECT_NE(first.sprite, second.sprite);
    EXPECT_EQ(first.sprite->texture, second.sprite->texture);
    // The sprite covers the full 6 by 4 image, with its pivot in the centre.
    EXPECT_EQ(first.sprite->rect.width, 6);
    EXPECT_EQ(first.sprite->rect.height, 4);
    EXPECT_FLOAT_EQ(first.sprite->pivot.x, 0.5f);
    EXPECT_FLOAT_EQ(first.sprite->pivot.y, 0.5f);

    // The absolute form of the same image is the same cache entry.
    Outcome cached;
    SpriteDownloader::Instance()->Request(server.Url("/real/img/gacha/banner.png"),
                                          cached.Callback());
    EXPECT_TRUE(cached.called) << "a cached image is handed over before Request returns";
    ASSERT_TRUE(cached.sprite);
    EXPECT_EQ(cached.sprite->texture, first.sprite->texture);
    EXPECT_EQ(ServedCount(), 1u);
}

TEST_F(SpriteDownloaderTest, AddressesResolveOnlyToTheContentServer) {
    const std::string base = server.Url("/");
    // The same host and port with only the scheme changed, to show that the scheme has to match
    // too.
    const std::string plainHttp = "http://" + base.substr(std::string("https://").size());
    struct Case {
        std::string url;
        bool review;
        // Empty means that the address is refused.
        std::optional<std::string> expected;
    };
    // A relative path goes below "real/img/" or, with the review flag, "review/img/". An absolute
    // address is kept as it is if it belongs to the content server. "127.0.0.1.example.net" starts
    // like the loopback address but is another host, so comparing only the beginning of the host
    // would not do. The remaining rows are refused for their path: empty, rooted, with parent
    // steps written plainly or percent-encoded, a doubled slash, a backslash, a query, a fragment
    // or a line break.
    const Case cases[] = {
        {"gacha/banner.png", false, base + "real/img/gacha/banner.png"},
        {"gacha/banner.png", true, base + "review/img/gacha/banner.png"},
        {base + "real/img/a.png", false, base + "real/img/a.png"},
        {plainHttp + "real/img/a.png", false, std::nullopt},
        {"https://images.example.net/a.png", false, std::nullopt},
        {"https://127.0.0.1.example.net/a.png", false, std::nullopt},
        {"", false, std::nullopt},
        {"/etc/passwd", false, std::nullopt},
        {"../secret.png", false, std::nullopt},
        {"gacha/../../secret.png", false, std::nullopt},
        {"gacha/%2e%2e/secret.png", false, std::nullopt},
        {"gacha//banner.png", false, std::nullopt},
        {"gacha\\banner.png", false, std::nullopt},
        {"banner.png?token=1", false, std::nullopt},
        {"banner.png#top", false, std::nullopt},
        {"banner\n.png", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // ResolveUrl picks the folder by this flag when it is called, so the flag is set before
        // each case.
        Data::GlobalDataManager::Instance().SetIsReviewVersion(c.review);
        EXPECT_EQ(SpriteDownloader::ResolveUrl(c.url), c.expected);
    }

    HttpSettings unset;
    HttpSettings::SetCurrent(unset);
    EXPECT_EQ(SpriteDownloader::ResolveUrl("gacha/banner.png"), std::nullopt)
        << "without a content server nothing is fetched";
}

TEST_F(SpriteDownloaderTest, ARefusedAddressCallsBackWithNothingAndAsksNoOne) {
    Outcome refused;
    SpriteDownloader::Instance()->Request("https://images.example.net/a.png", refused.Callback());
    // Refusal is reported before Request returns, with no frame stepped in between.
    EXPECT_TRUE(refused.called);
    EXPECT_FALSE(refused.sprite);
    EXPECT_EQ(LoadingErrors(), 1u);
    // Gives a download that was queued by mistake some frames to start in before the count is
    // checked.
    harness.StepFrames(2);
    EXPECT_EQ(ServedCount(), 0u);
}

TEST_F(SpriteDownloaderTest, AFailedDownloadGivesNothingAndIsTriedAgain) {
    struct Case {
        const char* name;
        CannedAnswer answer;
    };
    const std::string png = PngText(4, 4);
    // The last two cases arrive with status 200, so the status alone can't decide success; the
    // body must also decode as an image.
    const Case cases[] = {
        {"not found", {404, "not found"}},
        {"server error", {500, ""}},
        {"a page, not an image", {200, "<html><body>maintenance</body></html>"}},
        {"an image cut short", {200, png.substr(0, png.size() / 2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Server and log live through all the cases, so each round measures from its own starting
        // counts.
        const std::size_t servedBefore = ServedCount();
        const std::size_t errorsBefore = LoadingErrors();
        // The path is the same in each round, so a failure kept from an earlier case would show up
        // in the next one.
        folder.files["/real/img/broken.png"] = c.answer;

        Outcome a, b;
        SpriteDownloader::Instance()->Request("broken.png", a.Callback());
        SpriteDownloader::Instance()->Request("broken.png", b.Callback());
        ASSERT_TRUE(StepUntilCalled({&a, &b}));
        EXPECT_FALSE(a.sprite);
        EXPECT_FALSE(b.sprite);
        EXPECT_EQ(LoadingErrors(), errorsBefore + 2) << "one line per waiting request";

        Outcome again;
        SpriteDownloader::Instance()->Request("broken.png", again.Callback());
        EXPECT_FALSE(again.called) << "a failure is not cached";
        ASSERT_TRUE(StepUntilCalled({&again}));
        // One download shared by a and b, plus one for the new attempt.
        EXPECT_EQ(ServedCount(), servedBefore + 2);
    }
}

TEST_F(SpriteDownloaderTest, TheCacheAndDownloadsInFlightEndWithTheScene) {
    folder.files["/real/img/kept.png"] = {200, PngText(2, 2)};
    // The third value makes the server hold this answer back until ReleaseHeld.
    folder.files["/real/img/slow.png"] = {200, PngText(2, 2), true};
    Outcome kept;
    SpriteDownloader::Instance()->Request("kept.png", kept.Callback());
    ASSERT_TRUE(StepUntilCalled({&kept}));
    Outcome slow;
    SpriteDownloader::Instance()->Request("slow.png", slow.Callback());
    // Waits until the request has reached the server, so that the scene changes with the transfer
    // truly under way.
    ASSERT_TRUE(engine::loopback::WaitUntil([&] { return server.HeldCount() == 1; }));

    harness.GetRuntime().Scenes().LoadAsync(1);
    harness.StepFrames(2);
    // The answer is released only after the change, and the frames that follow give a late
    // callback the chance to show itself.
    server.ReleaseHeld({200, PngText(2, 2)});
    harness.StepFrames(5);
    EXPECT_FALSE(slow.called) << "a download of the old scene calls nobody back";

    Outcome afterChange;
    // Instance is called again here because the downloader belongs to the scene; a pointer kept
    // from before the change would be the old one.
    SpriteDownloader::Instance()->Request("kept.png", afterChange.Callback());
    EXPECT_FALSE(afterChange.called) << "the new scene's downloader starts with an empty cache";
    ASSERT_TRUE(StepUntilCalled({&afterChange}));
    EXPECT_TRUE(afterChange.sprite);
    // kept.png, slow.png, and kept.png once more for the new scene.
    EXPECT_EQ(ServedCount(), 3u);
}

}  // namespace
}  // namespace Zavel::Common::Utility
