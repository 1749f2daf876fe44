// A server killed with SIGKILL in the middle of a call keeps every call it committed (and the
// answers kept for their re-sends) and nothing of the one under way.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "engine/crypto/digest.h"
#include "engine/crypto/hex.h"
#include "tests/localserver/temp_folder.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/game_api.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver::testing {
namespace {

// Forks a child that commits a few calls on a database in a temporary folder and then stalls
// inside one more call, while the parent waits on a pipe, kills it and opens the same database
// again. The child sends two lines: what it committed, then the id issued by the unfinished call.
// The parent kills only after the second, when the uncommitted changes have been made. This
// variable is set in the child after the fork and before the stalling call, which needs it.
int stallReport = -1;  // the pipe the stalling handler reports on

// Writes inside the call's transaction, tells the test, then waits to be killed.
void StallMidCall(Call& call) {
    // Two kinds of change are left open, a newly issued id and an edit to an existing player; both
    // must be gone afterwards.
    const std::string issued = call.players.IssueDeviceId();
    if (Player* player = call.players.ByDevice(TextAt(call.body, "deviceId").value_or(""))) {
        player->nickName = "uncommitted";
    }
    const std::string line = issued + "\n";
    if (::write(stallReport, line.data(), line.size()) < 0) {
        _exit(3);
    }
    // pause returns after a handled signal, hence the loop. The handler must not return, or the
    // call could go on to commit.
    for (;;) {
        ::pause();
    }
}

// Registered before main, so the child can reach the handler through the ordinary Handle path.
const RegisterHandler registered("test/stall-mid-call", Session::NotNeeded, &StallMidCall);

std::string Issue(GameApi& api) {
    const auto answer = ReadJsonObject(api.Handle("user/first", {}, {}, "").answerJson);
    return TextAt(*ObjectAt(answer, "response"), "deviceId").value_or("");
}

// The digest of a title answer, kept for re-sends of the envelope "kept title".
std::string KeptTitleDigest(GameApi& api) {
    const std::string answer = api.Handle("title/info", {}, {}, "kept title").answerJson;
    // As hex the answer is a single word without spaces, which the space-separated report needs.
    return engine::ToHex(engine::Sha1(engine::BytesFromString(answer)));
}

bool Registers(GameApi& api, const std::string& deviceId) {
    Json::JsonObject body;
    Put(body, "deviceId", Text(deviceId));
    const auto answer = ReadJsonObject(api.Handle("user/registration", {}, body, "").answerJson);
    // Success is read from the answer itself: its common part carries no error.
    return ObjectAt(*ObjectAt(answer, "common"), "error") == nullptr;
}

TEST(CrashTest, AKillMidCallLosesNoCommittedChange) {
    TempFolder data;
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(report[0]);
        stallReport = report[1];
        // Opened only after the fork, since an SQLite connection must not be carried into a child
        // process.
        GameApi api(Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES), data.Database());
        const std::string registeredId = Issue(api);
        // Issued but left unregistered, so that the parent can register it after the restart.
        const std::string waitingId = Issue(api);
        const bool ok = Registers(api, registeredId);
        const std::string line = registeredId + " " + waitingId + " " + KeptTitleDigest(api) + "\n";
        if (!ok || ::write(stallReport, line.data(), line.size()) < 0) {
            _exit(2);
        }
        Json::JsonObject body;
        Put(body, "deviceId", Text(registeredId));
        api.Handle("test/stall-mid-call", {}, body, "");
        // Reached only if the stalled call returns; the normal exit then fails the parent's
        // WIFSIGNALED check.
        _exit(4);
    }
    ::close(report[1]);
    std::string lines;
    char buffer[256];
    // A read may bring part of a line or both lines at once, so newlines are counted. With the
    // parent's write end closed, a child that dies early ends the loop instead of blocking it.
    while (std::count(lines.begin(), lines.end(), '\n') < 2) {
        const ssize_t got = ::read(report[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        lines.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(report[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone before the database is opened again.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before the kill: " << status;

    std::istringstream read(lines);
    std::string registeredId, waitingId, titleDigest, uncommittedId;
    read >> registeredId >> waitingId >> titleDigest >> uncommittedId;
    ASSERT_FALSE(uncommittedId.empty()) << lines;

    GameApi api(Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES), data.Database());
    // Differs from both possible names, so a callback that never ran cannot pass for an empty
    // nickname.
    std::string nickName = "none";
    EXPECT_TRUE(api.WithPlayer(registeredId, [&](const Player& p) { nickName = p.nickName; }));
    EXPECT_EQ(nickName, "");
    EXPECT_TRUE(Registers(api, waitingId)) << "an id issued by a committed call";
    EXPECT_FALSE(Registers(api, uncommittedId)) << "an id of the call that was killed";
    EXPECT_EQ(KeptTitleDigest(api), titleDigest) << "a re-send gets the committed first answer";
}

}  // namespace
}  // namespace localserver::testing
