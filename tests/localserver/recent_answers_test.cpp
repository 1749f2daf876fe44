// Re-sends are answered from the kept first answer, byte for byte, and the text many answers
// hold alike (the title's message master) is kept once, across restarts and a changed master.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>

#include "tests/localserver/temp_folder.h"
#include "tools/localserver/envelope_cipher.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/game_api.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver::testing {
namespace {

// A clock a second on at each reading: an answer made again would differ in its time.
GameApi::Clock Ticking() {
    // The lambda is mutable and owns its counter, so each GameApi given its own Ticking() starts
    // from the same base. The step is added before the return: the first reading is
    // 1'767'000'001'000, the next 1'767'000'002'000.
    return [now = std::int64_t{1'767'000'000'000}]() mutable { return now += 1000; };
}

// The digest decides whether a call counts as a re-send: repeating one asks for the kept answer,
// while a new one has an answer made.
std::string Answer(GameApi& api, const std::string& path, const std::string& digest) {
    return api.Handle(path, {}, {}, digest).answerJson;
}

// One number from the players database, read beside the game API.
std::int64_t Count(const std::filesystem::path& file, const char* sql) {
    // The checks here are EXPECT because gtest's ASSERT macros can't be used in a function that
    // returns a value. Opening read-only keeps the helper from creating or changing the database
    // it inspects.
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK) << sql;
    // Stays -1 when the query gives no row, which no COUNT(*) can return, so a failed read can't
    // pass for a real count.
    std::int64_t value = -1;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        value = sqlite3_column_int64(statement, 0);
    }
    // The statement must be finalized first, since sqlite3_close refuses to close a connection
    // that still has one open.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

// The answer must hold a "common" object, which is dereferenced unchecked; only a missing master
// gives the empty text.
std::string MasterText(const Json::JsonObject& answer) {
    const Json::JsonObject* master = ObjectAt(*ObjectAt(answer, "common"), "msgMast");
    return master != nullptr ? ToJsonText(*master) : "";
}

TEST(RecentAnswersTest, AReSentCallGetsItsFirstAnswerByteForByte) {
    const Fixtures fixtures = Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES);
    // With the shared master, with none, and an error answer.
    const struct {
        const char* path;
        bool withMaster;
    } cases[] = {{"title/info", true}, {"user/first", false}, {"user/registration", false}};
    // Declared outside the block below so that the database outlives the first GameApi, whose
    // destruction at the block's end stands for the server stopping.
    TempFolder data;
    std::map<std::string, std::string> first;
    {
        GameApi api(fixtures, data.Database(), Ticking());
        for (const auto& c : cases) {
            const std::string digest = std::string("digest of ") + c.path;
            first[c.path] = Answer(api, c.path, digest);
            const Json::JsonObject answer = ReadJsonObject(first[c.path]);
            EXPECT_EQ(MasterText(answer), c.withMaster ? ToJsonText(fixtures.messageMaster) : "")
                << c.path;
            // Reading the answer and writing it again must change nothing, so a master joined in
            // as ready text has to match what the JSON writer would produce for the whole object.
            EXPECT_EQ(first[c.path], ToJsonText(answer)) << c.path << ": one plain JSON text";
            EXPECT_EQ(Answer(api, c.path, digest), first[c.path]) << c.path;
        }
    }
    GameApi api(fixtures, data.Database(), Ticking());
    for (const auto& c : cases) {
        EXPECT_EQ(Answer(api, c.path, std::string("digest of ") + c.path), first[c.path])
            << c.path << " after a restart";
    }
}

TEST(RecentAnswersTest, AnAnswerSealedAroundItsSharedPartOpensToTheSameBytes) {
    GameApi api(Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES), "", Ticking());
    const GameApi::Result result = api.Handle("title/info", {}, {}, "");
    ASSERT_NE(result.part, nullptr);
    // The shared text must sit in the answer exactly at partAt, because EncipherAnswer is given
    // that offset along with the part.
    EXPECT_EQ(result.answerJson.compare(result.partAt, result.part->text.size(), result.part->text),
              0);
    const std::string key = "0123456789abcdef";
    const std::string sealed = EncipherAnswer(result.answerJson, *result.part, result.partAt, key);
    EXPECT_EQ(DecipherText(sealed, key, 1 << 24), result.answerJson);
    EXPECT_EQ(api.Handle("user/first", {}, {}, "").part, nullptr);
}

TEST(RecentAnswersTest, TheMasterIsKeptOnceAndAnOldOneWhileAnAnswerHoldsIt) {
    Fixtures fixtures = Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES);
    TempFolder data;
    std::string before;
    {
        GameApi api(fixtures, data.Database(), Ticking());
        before = Answer(api, "title/info", "first");
        // These twenty digests and "first" are all different, so 21 answers are kept, yet all of
        // them share one answer_part row.
        for (int i = 0; i < 20; ++i) {
            Answer(api, "title/info", "call " + std::to_string(i));
        }
    }
    EXPECT_EQ(Count(data.Database(), "SELECT COUNT(*) FROM answer_part"), 1);
    EXPECT_EQ(Count(data.Database(), "SELECT COUNT(*) FROM recent_answer"), 21);
    // Measures the longest row: one that carried the master itself would go far past a quarter of
    // the master's length.
    EXPECT_LT(
        Count(data.Database(), "SELECT MAX(LENGTH(answer) + LENGTH(tail)) FROM recent_answer"),
        static_cast<std::int64_t>(ToJsonText(fixtures.messageMaster).size() / 4))
        << "no answer holds its own copy of the master";

    // New content: answers kept before still name the master they were sent with.
    Put(fixtures.messageMaster, "G_added_for_the_test", Text("added"));
    {
        // Started after the master changed. The known digest "first" must still bring back the old
        // text, while the new digest "after" gets an answer with the added entry.
        GameApi api(fixtures, data.Database(), Ticking());
        EXPECT_EQ(Answer(api, "title/info", "first"), before);
        EXPECT_EQ(MasterText(ReadJsonObject(Answer(api, "title/info", "after"))),
                  ToJsonText(fixtures.messageMaster));
    }
    // One row is the old master, still named by the 21 earlier answers, and the other is the
    // changed one, named by "after".
    EXPECT_EQ(Count(data.Database(), "SELECT COUNT(*) FROM answer_part"), 2);

    // Once no kept answer names the old master, a start lets it go.
    {
        GameApi api(fixtures, data.Database(), Ticking());
        // Every digest is new, so each call adds an answer. Going kPruneEvery calls beyond the
        // number kept without a player makes sure that pruning has pushed out all 21 answers
        // naming the old master.
        for (std::size_t i = 0;
             i < GameApi::kRecentAnswersWithoutPlayer + RecentAnswers::kPruneEvery; ++i) {
            Answer(api, "title/info", "later " + std::to_string(i));
        }
    }
    // This start has to come before the count, as it is what removes the master no answer names
    // any more.
    GameApi api(fixtures, data.Database(), Ticking());
    EXPECT_EQ(Count(data.Database(), "SELECT COUNT(*) FROM answer_part"), 1);
    EXPECT_NE(Answer(api, "title/info", "first"), before) << "pushed out: answered afresh";
}

}  // namespace
}  // namespace localserver::testing
