/*
 * Sends each kind of friend request through FriendNetworkMsgManager against a stubbed server and
 * checks who hears of the answer. One shared log collects the lines of two handlers and of the
 * caller's answer callback, so a single comparison covers both content and order. The table of
 * cases drives one parameterised test, where each entry pairs a canned response with the lines it
 * should cause. The remaining tests cover the manager's life: no handlers, a manager destroyed and
 * made again, and one destroyed while its request is under way.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Common/Network/FriendNetworkMsgManager.h"
#include "Common/Network/IFriendEventHandler.h"
#include "engine/core/scene_object.h"
#include "tests/network/PipelineFixture.h"

namespace Zavel::Common::Network {
namespace {

using TestSupport::PipelineFixture;
using TestSupport::StubAnswer;

// Writes down what it is told, with a name to tell handlers apart.
class RecordingHandler : public IFriendEventHandler {
public:
    // The log is held by reference and shared between handlers, so it must be declared before them
    // and outlive them.
    RecordingHandler(std::string name, std::vector<std::string>& log)
        : name(std::move(name)), log(log) {}
    // This event carries no number, so its line is the name and the word alone, as in "a:added".
    void OnAddedFriend() override { log.push_back(name + ":added"); }
    void OnRemovedFriend(std::int32_t userNo) override {
        log.push_back(name + ":removed " + std::to_string(userNo));
    }
    void OnApplyedFriend(std::int32_t userNo) override {
        log.push_back(name + ":applied " + std::to_string(userNo));
    }
    void OnCanceledApply(std::int32_t userNo) override {
        log.push_back(name + ":canceled " + std::to_string(userNo));
    }

private:
    std::string name;
    std::vector<std::string>& log;
};

// One row of the table: what to send, what the server replies, and which lines the handlers should
// write.
struct FriendCase {
    // Also becomes part of the test's name, so it has to be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    // Sends through the manager; the answer handler logs "answer".
    std::function<void(FriendNetworkMsgManager&, std::vector<std::string>&)> send;
    // Compared with the raw request target, so it keeps its leading slash.
    std::string path;
    // The body the stub returns whatever was sent, which lets a case answer with other values than
    // it asked for.
    std::string response;
    // The handlers' lines in order, without the closing "answer", which the test adds. Empty means
    // that nobody is told.
    std::vector<std::string> told;
};
// GoogleTest finds this by argument lookup and prints the name in failures instead of the raw
// bytes of the struct.
void PrintTo(const FriendCase& c, std::ostream* os) {
    *os << c.name;
}

// Makes a callback that ignores the answer's content and only marks when it arrived. It holds the
// log by reference, so the log must still exist when the answer comes.
template <class TRes>
std::function<void(const TRes&)> LogAnswer(std::vector<std::string>& log) {
    return [&log](const TRes&) { log.push_back("answer"); };
}

class FriendManagerTest : public PipelineFixture,
                          public ::testing::WithParamInterface<FriendCase> {};

// Handlers are added as "a" then "b", so the log shows the order in which they were told as well
// as the fact.
TEST_P(FriendManagerTest, TellsEveryHandlerInOrderBeforeTheAnswer) {
    const FriendCase& c = GetParam();
    // Capturing the case by reference is fine here, because GoogleTest keeps the parameter for the
    // length of the test.
    answer = [&c](const TestSupport::ServerCall&) {
        return StubAnswer::Json(Answer("{}", c.response));
    };
    std::vector<std::string> log;
    RecordingHandler first("a", log);
    RecordingHandler second("b", log);
    auto* manager = FriendNetworkMsgManager::Instance();
    manager->AddEventHandler(&first);
    manager->AddEventHandler(&second);

    c.send(*manager, log);
    // Waits for "answer" to be the last line and not merely present. A handler told after the
    // callback would leave its own line at the end, and the wait would fail.
    ASSERT_TRUE(Pump([&] { return !log.empty() && log.back() == "answer"; }));
    EXPECT_EQ(server.Calls().at(0).raw.target, c.path);
    std::vector<std::string> expected = c.told;
    expected.push_back("answer");
    EXPECT_EQ(log, expected);
}

using namespace Http::Protocol;
// Apply, cancel and remove all send 5, while their answers name 77, 8 and 9. The number that
// reaches the handlers therefore has to come from the answer.
const FriendCase friendCases[] = {
    {"ApplyTellsThePlayerOfTheAnswer",
     [](auto& m, auto& log) { m.SendApplyRequest(5, LogAnswer<FriendApplyResponse>(log)); },
     "/friend/apply",
     R"({"responseCode":"success","userData":{"userNo":77}})",
     {"a:applied 77", "b:applied 77"}},
    {"ApplyAlreadyRequestedTellsNobody",
     [](auto& m, auto& log) { m.SendApplyRequest(5, LogAnswer<FriendApplyResponse>(log)); },
     "/friend/apply",
     R"({"responseCode":"already_requested","userData":{"userNo":77}})",
     {}},
    {"CancelTellsTheCanceledPlayer",
     [](auto& m, auto& log) {
         // The handlers get canceledUserNo, here 8, and not the 5 that was sent.
         m.SendCancelRequestRequest(5, LogAnswer<FriendCancelRequestResponse>(log));
     },
     "/friend/cancelRequest",
     R"({"responseCode":"success","canceledUserNo":8})",
     {"a:canceled 8", "b:canceled 8"}},
    {"AcceptedReply",
     [](auto& m, auto& log) { m.SendReplyRequest(5, true, LogAnswer<FriendReplyResponse>(log)); },
     "/friend/reply",
     R"({"responseCode":"success","userNo":5,"isAccept":true})",
     {"a:added", "b:added"}},
    {"DeclinedReplyTellsNobody",
     [](auto& m, auto& log) { m.SendReplyRequest(5, false, LogAnswer<FriendReplyResponse>(log)); },
     "/friend/reply",
     R"({"responseCode":"success","userNo":5,"isAccept":false})",
     {}},
    {"ReplyFollowsTheAnswersAcceptNotTheRequests",
     [](auto& m, auto& log) { m.SendReplyRequest(5, true, LogAnswer<FriendReplyResponse>(log)); },
     "/friend/reply",
     R"({"responseCode":"success","userNo":5,"isAccept":false})",
     {}},
    {"BatchAcceptedInPartTellsOnce",
     [](auto& m, auto& log) {
         // Three numbers are accepted together, yet each handler writes one "added" line, not
         // three. The partial warning still counts as an acceptance.
         m.SendReplyBatchRequest({1, 2, 3}, true, false, LogAnswer<FriendReplyBatchResponse>(log));
     },
     "/friend/replyBatch",
     R"({"responseCode":"warn_accept_part_of_request","userNoList":[1,2,3],"isAccept":true})",
     {"a:added", "b:added"}},
    {"BatchOverTheSlotsTellsNobody",
     [](auto& m, auto& log) {
         // Here isAccept is true as well, but this response code means that nothing was accepted,
         // so the code must be looked at and not the flag alone.
         m.SendReplyBatchRequest({1, 2}, true, false, LogAnswer<FriendReplyBatchResponse>(log));
     },
     "/friend/replyBatch",
     R"({"responseCode":"warn_not_enough_friend_slot","userNoList":[1,2],"isAccept":true})",
     {}},
    {"RemoveTellsTheRemovedFriend",
     [](auto& m, auto& log) { m.SendRemoveFriendRequest(5, LogAnswer<FriendRemoveResponse>(log)); },
     "/friend/remove",
     R"({"responseCode":"success","removedUserNo":9})",
     {"a:removed 9", "b:removed 9"}},
    {"SearchTellsNobody",
     [](auto& m, auto& log) { m.SendSearchRequest("P1", LogAnswer<FriendSearchResponse>(log)); },
     "/friend/search",
     R"({"responseCode":"success","userList":[]})",
     {}},
    {"StaminaTellsNobody",
     [](auto& m, auto& log) {
         // The answer names a player, yet no handler event belongs to sending stamina.
         m.SendSendStaminaRequest(5, LogAnswer<FriendSendStaminaResponse>(log));
     },
     "/friend/sendStamina",
     R"({"responseCode":"success","userNo":5})",
     {}},
};
INSTANTIATE_TEST_SUITE_P(Actions, FriendManagerTest, ::testing::ValuesIn(friendCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Kept apart from FriendManagerTest, whose tests need a parameter.
class FriendManagerLifeTest : public PipelineFixture {};

TEST_F(FriendManagerLifeTest, WithoutHandlersTheAnswerStillArrives) {
    answer = [](const TestSupport::ServerCall&) {
        // An accepted reply is an answer that would be told to handlers, so this goes through the
        // telling step with none registered.
        return StubAnswer::Json(Answer("{}", R"({"responseCode":"success","isAccept":true})"));
    };
    bool answered = false;
    FriendNetworkMsgManager::Instance()->SendReplyRequest(
        1, true, [&](const Http::Protocol::FriendReplyResponse&) { answered = true; });
    EXPECT_TRUE(Pump([&] { return answered; }));
}

TEST_F(FriendManagerLifeTest, FoundInTheSceneAndFreshAfterItIsGone) {
    auto* made = FriendNetworkMsgManager::Instance();
    EXPECT_EQ(made->Owner().Name(), "FriendNetworkMsgManager");
    EXPECT_EQ(FriendNetworkMsgManager::Instance(), made);

    std::vector<std::string> log;
    RecordingHandler handler("a", log);
    made->AddEventHandler(&handler);
    // The frame stepped after Destroy lets the removal take effect before Instance is asked again.
    engine::SceneObject::Destroy(&made->Owner());
    harness.StepFrames(1, 0.0);

    answer = [](const TestSupport::ServerCall&) {
        return StubAnswer::Json(Answer("{}", R"({"responseCode":"success","removedUserNo":3})"));
    };
    auto* fresh = FriendNetworkMsgManager::Instance();
    ASSERT_NE(fresh, nullptr);
    fresh->SendRemoveFriendRequest(3, LogAnswer<Http::Protocol::FriendRemoveResponse>(log));
    ASSERT_TRUE(Pump([&] { return !log.empty(); }));
    // Handler "a" was added to the destroyed manager. A log with nothing but "answer" shows that
    // the new manager did not take it over.
    EXPECT_EQ(log, std::vector<std::string>{"answer"});
}

TEST_F(FriendManagerLifeTest, AnAnswerAfterTheManagerIsGoneReachesOnlyTheCaller) {
    answer = [](const TestSupport::ServerCall&) {
        return StubAnswer::Json(Answer("{}", R"({"responseCode":"success","removedUserNo":3})"));
    };
    std::vector<std::string> log;
    RecordingHandler handler("a", log);
    auto* manager = FriendNetworkMsgManager::Instance();
    manager->AddEventHandler(&handler);
    manager->SendRemoveFriendRequest(3, LogAnswer<Http::Protocol::FriendRemoveResponse>(log));
    // No frame is run between sending and destroying, so the answer has to arrive with the manager
    // already gone.
    engine::SceneObject::Destroy(&manager->Owner());
    ASSERT_TRUE(Pump([&] { return !log.empty(); }));
    // The handler is still alive and was registered when the request went out, but only the
    // caller's own callback outlasts the manager.
    EXPECT_EQ(log, std::vector<std::string>{"answer"});
}

}  // namespace
}  // namespace Zavel::Common::Network
