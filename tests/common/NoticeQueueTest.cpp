/*
 * Checks a queue that lets one notice out at a time. OpenRequest adds a notice, Next hands out the
 * one due at the given time, and Next then yields nothing until Closed takes that notice out of
 * the queue. The tests pass a fixed time instead of the real clock, so the expiry limits give the
 * same result on any day. They also cover the duplicate rule for missions, holding notices back
 * during a pause, and the stored check time.
 */
#include "Scenes/Common/Notice/NoticeQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MakeNotice.h"
#include "tests/support/log_capture.h"

namespace Zavel::Scenes::Common::Notice {
namespace {

using TestSupport::MakeNotice;

using Type = NoticeQueue::NoticeData::NoticeType;
using Zavel::Common::Utility::DateTime;

const DateTime kNow = *DateTime::Parse("2024-04-01T12:00:00Z");

// Shows every notice that the queue lets out now, closing each at once.
std::vector<std::string> ShowAll(NoticeQueue& queue) {
    // The loop ends at the first empty Next. A paused queue, or one whose last notice was never
    // closed, therefore gives an empty list here.
    std::vector<std::string> shown;
    while (auto notice = queue.Next(kNow)) {
        shown.push_back(notice->text);
        queue.Closed();
    }
    return shown;
}

TEST(NoticeQueue, ShowsInOrderOneAtATime) {
    NoticeQueue queue;
    queue.OpenRequest(MakeNotice(Type::ranking, "a"));
    queue.OpenRequest(MakeNotice(Type::exchange, "b"));
    ASSERT_EQ(queue.Next(kNow)->text, "a");
    EXPECT_FALSE(queue.Next(kNow));  // "a" is still on show
    queue.Closed();
    EXPECT_EQ(queue.Next(kNow)->text, "b");
    queue.Closed();
    EXPECT_TRUE(queue.IsEmpty());
}

// A mission counts as queued until Closed is called, not just until Next returns it. So m2 is
// dropped while m1 waits, m3 while m1 is on show, and m4 is accepted after the close, which leaves
// r and m4.
TEST(NoticeQueue, SecondMissionIsDroppedUntilTheFirstHasLeft) {
    NoticeQueue queue;
    queue.OpenRequest(MakeNotice(Type::mission, "m1"));
    queue.OpenRequest(MakeNotice(Type::ranking, "r"));
    queue.OpenRequest(MakeNotice(Type::mission, "m2"));
    ASSERT_EQ(queue.Next(kNow)->text, "m1");
    queue.OpenRequest(MakeNotice(Type::mission, "m3"));  // m1 is on show, still queued
    queue.Closed();
    queue.OpenRequest(MakeNotice(Type::mission, "m4"));
    EXPECT_EQ(ShowAll(queue), (std::vector<std::string>{"r", "m4"}));
}

TEST(NoticeQueue, ExpiredNoticesAreDroppedUnshown) {
    struct Case {
        std::string limitDt;
        bool shown;
    };
    // The limit is inclusive: a notice whose limit equals kNow is still shown, one second earlier
    // is too late. The second notice proves that a dropped one does not block those behind it.
    for (const Case& c : {Case{"", true}, Case{"2024-04-01T11:59:59Z", false},
                          Case{"2024-04-01T12:00:00Z", true}, Case{"2024-04-02T00:00:00Z", true}}) {
        NoticeQueue queue;
        queue.OpenRequest(MakeNotice(Type::maintenance, "x", c.limitDt));
        queue.OpenRequest(MakeNotice(Type::ranking, "next"));
        const std::vector<std::string> expected =
            c.shown ? std::vector<std::string>{"x", "next"} : std::vector<std::string>{"next"};
        EXPECT_EQ(ShowAll(queue), expected) << c.limitDt;
    }
}

// A limit that cannot be parsed does not hide the notice: it is shown, and exactly one error is
// logged.
TEST(NoticeQueue, UnreadableLimitIsShown) {
    TestSupport::LogCapture logs;
    NoticeQueue queue;
    queue.OpenRequest(MakeNotice(Type::ranking, "x", "soon"));
    EXPECT_EQ(ShowAll(queue), std::vector<std::string>{"x"});
    EXPECT_EQ(logs.Texts(engine::LogType::Error).size(), 1u);
}

TEST(NoticeQueue, PauseHoldsBackTheNextNotice) {
    NoticeQueue queue;
    queue.OpenRequest(MakeNotice(Type::ranking, "a"));
    ASSERT_TRUE(queue.Next(kNow));
    queue.SetState(NoticeQueue::State::Pause);  // a scene change starts
    queue.OpenRequest(MakeNotice(Type::exchange, "b"));
    queue.Closed();  // the banner on show finishes its own timing
    EXPECT_FALSE(queue.Next(kNow));
    queue.SetState(NoticeQueue::State::Play);
    EXPECT_EQ(ShowAll(queue), std::vector<std::string>{"b"});
}

TEST(NoticeQueue, KeepsTheLastCheckTime) {
    NoticeQueue queue;
    EXPECT_EQ(queue.LastCheckDt(), 0);
    // The value needs more than 32 bits, so a narrower field would fail here.
    queue.SetLastCheckDt(1'711'972'800'123);
    EXPECT_EQ(queue.LastCheckDt(), 1'711'972'800'123);
}

}  // namespace
}  // namespace Zavel::Scenes::Common::Notice
