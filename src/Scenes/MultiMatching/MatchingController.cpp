/*
 * Runs matching as a state machine polled once per frame. The HTTP answer and the socket handlers
 * store their data in optionals, and stepMatching moves on when the optional it waits for is
 * filled, so clients are created and replaced from the frame update and not from inside a handler.
 * The failure paths all go through leaveMatching, which sets Failed and drops both clients.
 * Callbacks hold a weak pointer to the alive member, so one that fires after the controller is
 * destroyed does nothing.
 */
#include "Scenes/MultiMatching/MatchingController.h"

#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/HttpSettings.h"
#include "Common/Network/Http/IHttpPipelineHost.h"
#include "Common/Network/Http/Protocol/MultiEntryRequest.h"
#include "Common/Network/WebSocket/Protocol/MatchingReceiveProtocol.h"
#include "Common/Network/WebSocket/Protocol/MatchingSendProtocol.h"
#include "Common/Network/WebSocket/Protocol/RoomEnterSendProtocol.h"
#include "Common/Network/WebSocket/Protocol/RoomInfoSendProtocol.h"
#include "Common/Network/WebSocket/WebSocketClient.h"
#include "Common/Network/WebSocket/WebSocketUrl.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/log.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::MultiMatching {

namespace {
namespace Http = Zavel::Common::Network::Http;
namespace WebSocket = Zavel::Common::Network::WebSocket;
namespace Protocol = WebSocket::Protocol;
using WebSocket::WebSocketAPI;

// The close handler puts the socket's close code in {0}: a code of 1006 gives "code : 1006" as the
// first line, above the notice that the game returns to the title.
constexpr const char* kConnectFailFormat = "code : {0}\n通信エラー\nタイトルに戻ります。";
}  // namespace

// Closes whatever connection is still open when the screen goes away in the middle of matching.
MatchingController::~MatchingController() {
    // A room found belongs to the play from then on.
    if (step == Step::Done) {
        // Gives up only this controller's reference. Without it dropClients would disconnect the
        // socket that the play's data pack shares.
        wsMultiClient.reset();
    }
    dropClients();
}

// Returns at once; the entry answer is picked up by a later OnUpdate. The data pack is not read,
// so a null one does no harm.
void MatchingController::StartMatching(std::shared_ptr<ToMultiMatchingSceneDataPack>,
                                       std::vector<engine::Ref<UIText>> texts,
                                       std::function<void(const RoomInfo&)> onRoomInfo) {
    memberTextList = std::move(texts);
    callback = std::move(onRoomInfo);
    step = Step::Entry;
    engine::Log::Info("MultiEntryRequest");
    std::weak_ptr<MatchingController*> self = alive;
    // A failed request has had the game API's own dialog; the screen has no other way out.
    Http::RequestOption option;
    // Goes straight to the title without a dialog of its own. Leaving matching first puts the step
    // at Failed, so no later event can open one either.
    option.ErrorCallback = [self] {
        if (auto controller = self.lock()) {
            (*controller)->leaveMatching();
            Http::IHttpPipelineHost::Current().LoadTitleScene();
        }
    };
    Http::HttpManager::SendRequest<Http::Protocol::MultiEntryRequest, EntryResponse>(
        {},
        [self](const EntryResponse& response) {
            if (auto controller = self.lock()) {
                (*controller)->multiEntryInfo = response;
            }
        },
        std::move(option));
}

void MatchingController::OnUpdate() {
    // Clients dropped since the last frame are destroyed here, outside their own event dispatch
    // and before the step can create new ones.
    retired.clear();
    stepMatching();
}

// Makes at most one step per call. The connect and wait cases use their client without a null
// check: the client is set before the step that needs it, and leaveMatching empties the pointers
// only after setting Failed, a step that touches neither.
void MatchingController::stepMatching() {
    const auto settings = [] { return Http::HttpSettings::Current().MultiServer(); };
    switch (step) {
        case Step::Entry: {
            if (!multiEntryInfo) {
                return;
            }
            wsMatchingClient = makeWebSocketClient(
                WebSocket::WebSocketUrl::Matching(settings(), multiEntryInfo->token));
            std::weak_ptr<MatchingController*> self = alive;
            // Both handlers are in place before Connect, so no message can arrive without one.
            wsMatchingClient->SetReceiveAction<Protocol::MatchingReceiveProtocol>(
                WebSocketAPI::matching, [self](const Protocol::MatchingReceiveProtocol& data) {
                    if (auto controller = self.lock()) {
                        (*controller)->updateMemberText(data.matchingMemberList);
                    }
                });
            wsMatchingClient->SetReceiveAction<Protocol::MatchingDoneReceiveProtocol>(
                WebSocketAPI::matching_done,
                [self](const Protocol::MatchingDoneReceiveProtocol& data) {
                    if (auto controller = self.lock()) {
                        (*controller)->matchingDone = data;
                    }
                });
            // Set before Connect: if an error were raised inside that call, its handler would set
            // Failed, and assigning the step afterwards would bring a dead matching back to life.
            step = Step::MatchingConnect;
            engine::Log::Info("MatchingConnect");
            wsMatchingClient->Connect();
            return;
        }
        case Step::MatchingConnect:
            if (!wsMatchingClient->IsConnected()) {
                return;
            }
            wsMatchingClient->SendData(WebSocketAPI::matching, Protocol::MatchingSendProtocol{});
            engine::Log::Info("MatchingSendData");
            step = Step::Matching;
            return;
        case Step::Matching: {
            if (!matchingDone) {
                return;
            }
            // The matching connection has served its purpose once the done message is here; it is
            // closed before the room connection is made, so only one is held at a time.
            wsMatchingClient->Disconnect();
            wsMatchingClient.reset();
            // The done message has its own member list, so the texts show the final members even
            // if no matching message announced the last one.
            updateMemberText(matchingDone->matchingMemberList);
            // The token goes only to a room host the settings name.
            const auto url = WebSocket::WebSocketUrl::Room(
                settings(), matchingDone->ip, matchingDone->port, multiEntryInfo->token);
            // No URL means no room to join, so matching ends with the general error text.
            if (!url) {
                ReplaceToTitleWithErrorDialog(UnexpectedErrorText);
                return;
            }
            wsMultiClient = makeWebSocketClient(*url);
            std::weak_ptr<MatchingController*> self = alive;
            wsMultiClient->SetReceiveAction<RoomInfo>(WebSocketAPI::room_info,
                                                      [self](const RoomInfo& data) {
                                                          if (auto controller = self.lock()) {
                                                              (*controller)->roomInfo = data;
                                                          }
                                                      });
            step = Step::RoomConnect;
            engine::Log::Info("MultiConnect");
            wsMultiClient->Connect();
            return;
        }
        case Step::RoomConnect:
            if (!wsMultiClient->IsConnected()) {
                return;
            }
            // The room is entered before its state is asked for; keep this order.
            wsMultiClient->SendData(WebSocketAPI::room_enter, Protocol::RoomEnterSendProtocol{});
            wsMultiClient->SendData(WebSocketAPI::room_info, Protocol::RoomInfoSendProtocol{});
            engine::Log::Info("MultiSendData");
            step = Step::RoomInfoWait;
            return;
        case Step::RoomInfoWait:
            if (!roomInfo) {
                return;
            }
            // Set before the callback, so that if the callback ends matching its Failed is not
            // overwritten by Done.
            step = Step::Done;
            if (callback) {
                callback(*roomInfo);
            }
            return;
        case Step::Idle:
        case Step::Done:
        case Step::Failed:
            return;
    }
}

// Makes a client whose close and error events both lead back to the title; the caller adds the
// receive actions and connects. Close events show the close code, errors the general text. The
// handlers stay attached after matching is done, so while the controller lives a lost room
// connection still ends in the dialog.
std::shared_ptr<MatchingController::Client> MatchingController::makeWebSocketClient(
    const std::string& url) {
    std::weak_ptr<MatchingController*> self = alive;
    auto client = std::make_shared<Client>(
        url, nullptr,
        [self](const WebSocket::EventParam::WebSocketCloseEventParam& e) {
            if (auto controller = self.lock()) {
                (*controller)
                    ->ReplaceToTitleWithErrorDialog(
                        engine::Format(kConnectFailFormat, e.closeCode));
            }
        },
        true, engine::TlsTrust{Http::HttpSettings::Current().caFile});
    client->SetErrorAction([self](const WebSocket::EventParam::WebSocketErrorEventParam&) {
        if (auto controller = self.lock()) {
            (*controller)->ReplaceToTitleWithErrorDialog(UnexpectedErrorText);
        }
    });
    return client;
}

// Loops over the texts and not the members. With four texts and two members, the first two show
// number and nickname and the last two are cleared, so someone who left does not linger. Members
// beyond the last text are not shown, and a text that is missing or gone is skipped.
void MatchingController::updateMemberText(const std::vector<MatchingUser>& matchingMemberList) {
    for (std::size_t i = 0; i < memberTextList.size(); ++i) {
        UIText* text = memberTextList[i].Get();
        if (!text) {
            continue;
        }
        if (i < matchingMemberList.size()) {
            text->SetTextFormat("{0}  {1}", matchingMemberList[i].userNo,
                                matchingMemberList[i].nickname);
        } else {
            text->SetText("");
        }
    }
}

// One broken connection can report both an error and a close; the second call finds matching
// already ended and opens no second dialog.
void MatchingController::ReplaceToTitleWithErrorDialog(const std::string& dialogMsg) {
    if (!leaveMatching()) {
        return;
    }
    Http::IHttpPipelineHost::Current().CreateOkDialog(
        dialogMsg, [] { Http::IHttpPipelineHost::Current().LoadTitleScene(); });
}

bool MatchingController::leaveMatching() {
    if (step == Step::Failed) {
        return false;
    }
    // Set before the clients are dropped, so a close event raised by the disconnect itself would
    // find matching ended and be ignored. Done counts as not yet failed, so a room already found
    // can still be given up here.
    step = Step::Failed;
    dropClients();
    return true;
}

// Moving each pointer into retired leaves its member null, so a repeated call finds nothing to do.
// The retired clients live until the next OnUpdate or the controller's end.
void MatchingController::dropClients() {
    for (auto* client : {&wsMatchingClient, &wsMultiClient}) {
        if (*client && (*client)->State() != Client::EState::None) {
            (*client)->Disconnect();
        }
        // An error arrives inside the client's own dispatch: it goes on the next frame.
        if (*client) {
            retired.push_back(std::move(*client));
        }
    }
}

}  // namespace Zavel::Scenes::MultiMatching
