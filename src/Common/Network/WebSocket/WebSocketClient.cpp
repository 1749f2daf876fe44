/*
 * Runs one socket connection as a state machine driven by events. Connect builds a scene object
 * whose synchronizer, timers and disposer are tied to the dispatcher or its event list, and what
 * is reported there comes back through the On...Event methods. Those decide by the current state
 * whether to retry, pause, give up or call the owner's callbacks. Outgoing messages are framed,
 * queued and flushed by a Send event; incoming bytes are gathered, cut into messages and passed to
 * the handler registered for their name.
 */
#include "Common/Network/WebSocket/WebSocketClient.h"

#include <exception>
#include <utility>
#include <variant>
#include <vector>

#include "Common/Error/ServerLog.h"
#include "Common/Network/Http/IHttpPipelineHost.h"
#include "Common/Network/WebSocket/Internal/Synchronizer/WebSocketSynchronizer.h"
#include "Common/Network/WebSocket/Internal/Timer/WebSocketEventTimer.h"
#include "Common/Network/WebSocket/Internal/WebSocketDisposer.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/text/format.h"

namespace Zavel::Common::Network::WebSocket {

using namespace Internal;
using EventParam::WebSocketCloseEventParam;
using EventParam::WebSocketErrorEventParam;
using EventParam::WebSocketReceiveEventParam;
using Synchronizer::EventParamValue;

namespace {

const char* StateName(WebSocketClient::EState state) {
    switch (state) {
        case WebSocketClient::EState::None:
            return "None";
        case WebSocketClient::EState::FirstConnecting:
            return "FirstConnecting";
        case WebSocketClient::EState::AutoReconnecting:
            return "AutoReconnecting";
        case WebSocketClient::EState::Connection:
            return "Connection";
        case WebSocketClient::EState::Timeout:
            return "Timeout";
        case WebSocketClient::EState::Disconnection:
            return "Disconnection";
    }
    // Reached only by a value outside the enumerators; without a default label the compiler can
    // warn when a new state is left out above.
    return "";
}

// Reads the event's payload as T. If the variant holds another type, the caller gets a shared
// default-constructed T instead of an exception, so the returned reference is valid either way,
// though a payload's reference lives only as long as the event.
template <class T>
const T& Param(const EventParamValue& e) {
    static const T empty{};
    const T* value = std::get_if<T>(&e);
    return value ? *value : empty;
}

constexpr const char* kRetryText = "通信エラー\nリトライしますか？";
constexpr const char* kToTitleText = "タイトルに戻ります";

}  // namespace

// The handlers are passed by position, so their order must stay the one the dispatcher expects.
// They capture this, which is why the client can be neither copied nor moved. Nothing connects
// until Connect is called.
WebSocketClient::WebSocketClient(std::string url, std::function<void()> onConnect,
                                 CloseAction onConnectFail, bool isAutoReconnectAfterConnected,
                                 engine::TlsTrust trust)
    : connector(std::move(url), std::move(trust)),
      dispatcher({
          [this](const EventParamValue&) { return OnConnectEvent(); },
          [this](const EventParamValue& e) {
              return OnDisconnectEvent(Param<WebSocketCloseEventParam>(e));
          },
          [this](const EventParamValue&) { return OnRetryEvent(); },
          [this](const EventParamValue&) { return OnRetryTimeoutEvent(); },
          [this](const EventParamValue& e) {
              return OnErrorEvent(Param<WebSocketErrorEventParam>(e));
          },
          [this](const EventParamValue&) { return OnSendEvent(); },
          [this](const EventParamValue& e) {
              return OnReceiveEvent(Param<WebSocketReceiveEventParam>(e).data);
          },
          [this](const EventParamValue&) { return OnApplicationQuitEvent(); },
      }),
      isAutoReconnect(isAutoReconnectAfterConnected),
      onConnect(std::move(onConnect)),
      onConnectFail(std::move(onConnectFail)) {}

// The synchronizer and the disposer were given the address of the dispatcher, a member of this
// client, so both are detached before the client's memory goes. The connector is cut off from the
// event list last.
WebSocketClient::~WebSocketClient() {
    if (auto* sync = synchronizer.Get()) {
        sync->Detach();
        if (auto* dispose = disposer.Get()) {
            dispose->Detach();
        }
        engine::SceneObject::Destroy(&sync->Owner());
    }
    connector.SetSynchronizer(nullptr);
}

// The caller works out whether the call is refused; this only turns the refusal into a logic_error
// naming the method and the state. It is called before anything is changed, so a refused call
// leaves the client as it was.
void WebSocketClient::CheckState(const char* method, bool refused) const {
    if (refused) {
        throw std::logic_error(std::string("ステータス異常です。[method: ") + method +
                               "][state: " + StateName(state) + "]");
    }
}

void WebSocketClient::Connect() {
    CheckState("Connect", state == EState::Connection || state == EState::FirstConnecting ||
                              state == EState::AutoReconnecting);
    state = EState::FirstConnecting;
    // The object outlives a failed or lost connection, so Connect from Timeout or Disconnection
    // uses it again. It is built only the first time and after Disconnect, which clears the
    // references.
    if (!synchronizer.Get()) {
        auto* object = engine::SceneObject::Create("WebSocket");
        object->KeepAcrossScenes();
        auto* sync = object->AddComponent<Synchronizer::WebSocketSynchronizer>();
        sync->Init(&dispatcher);
        eventList = sync->EventList();
        auto* retry = object->AddComponent<Timer::WebSocketRetryTimer>();
        retry->Init(eventList);
        auto* timeout = object->AddComponent<Timer::WebSocketRetryTimeoutTimer>();
        timeout->Init(eventList);
        // Set before the socket is opened, so that its first report already has a list to go to.
        connector.SetSynchronizer(eventList);
        auto* dispose = object->AddComponent<WebSocketDisposer>();
        dispose->Init(&dispatcher);
        synchronizer = sync;
        retryTimer = retry;
        retryTimeoutTimer = timeout;
        disposer = dispose;
    }
    // From 0, a first connect makes up to four attempts: the one below and three repeats from
    // OnDisconnectEvent.
    reconnectCount = 0;
    connector.Connect();
}

void WebSocketClient::Disconnect() {
    CheckState("Disconnect", state == EState::None);
    // Set first, so that an event handled from here on finds None and starts no reconnect.
    state = EState::None;
    if (auto* sync = synchronizer.Get()) {
        sync->Detach();
        if (auto* dispose = disposer.Get()) {
            dispose->Detach();
        }
        engine::SceneObject::Destroy(&sync->Owner());
    }
    // With the references empty, the timer helpers do nothing and the next Connect builds a new
    // object.
    synchronizer = nullptr;
    retryTimer = nullptr;
    retryTimeoutTimer = nullptr;
    disposer = nullptr;
    // What the socket still reports lands nowhere.
    connector.SetSynchronizer(nullptr);
    eventList.reset();
    connector.Disconnect();
}

// Expects SendData to have just written the JSON into sendText. The frame is built in a buffer the
// connector has finished with, then moved into the queue, and a Send event asks for the flush.
void WebSocketClient::QueueSendText(WebSocketAPI api) {
    engine::Bytes frame = connector.TakeSpentBuffer();
    Analyzer::WebSocketDataAnalyzer::MakeSendData(api, sendText, frame);
    if (sendText.capacity() > Queue::WebSocketReceiveDataQueue::KeptBytes) {
        // Swapping with an empty string gives the memory back, where clear would keep it; one huge
        // message thus does not hold its room for good.
        std::string().swap(sendText);
    }
    sendDataQueue.Add(std::move(frame));
    PostSend();
}

void WebSocketClient::PostSend() {
    // There is no list before the first Connect or after Disconnect.
    if (eventList) {
        eventList->AddEvent(Dispatcher::WebSocketEventType::Send);
    }
}

void WebSocketClient::StartRetryTimer(double seconds) {
    if (auto* timer = retryTimer.Get()) {
        timer->StartTimer(seconds);
    }
}

void WebSocketClient::StartRetryTimeoutTimer(double seconds) {
    if (auto* timer = retryTimeoutTimer.Get()) {
        timer->StartTimer(seconds);
    }
}

void WebSocketClient::StopTimers() {
    if (auto* timer = retryTimer.Get()) {
        timer->RejectTimer();
    }
    if (auto* timer = retryTimeoutTimer.Get()) {
        timer->RejectTimer();
    }
}

void WebSocketClient::OpenConnectRetryDialog() {
    // The dialog can outlive the client, so the button holds only a weak pointer; once the client
    // is destroyed the lock fails and the press does nothing.
    std::weak_ptr<WebSocketClient*> weak = alive;
    auto& host = Http::IHttpPipelineHost::Current();
    host.CreateYesNoDialog(
        kRetryText,
        [weak] {
            if (auto self = weak.lock()) {
                WebSocketClient& client = **self;
                client.state = EState::FirstConnecting;
                // Starting at 1 leaves two repeats, so a press of Yes gives three attempts in all,
                // against four from Connect.
                client.reconnectCount = 1;
                client.connector.Connect();
            }
        },
        [] {
            // Refusing needs no client, so nothing is captured: the path to the title scene works
            // even after the client is gone.
            Http::IHttpPipelineHost::Current().CreateOkDialog(
                kToTitleText, [] { Http::IHttpPipelineHost::Current().LoadTitleScene(); });
        });
}

void WebSocketClient::OpenRetryTimeoutDialog() {
    std::weak_ptr<WebSocketClient*> weak = alive;
    auto& host = Http::IHttpPipelineHost::Current();
    host.CreateYesNoDialog(
        kRetryText,
        [weak] {
            if (auto self = weak.lock()) {
                WebSocketClient& client = **self;
                client.state = EState::AutoReconnecting;
                // Zero seconds sends the first attempt through OnRetryEvent, which keeps the
                // count, and the time-out below bounds the new round as it did the first.
                client.StartRetryTimer(0);
                client.StartRetryTimeoutTimer(client.retryTimeoutSeconds);
            }
        },
        [] {
            Http::IHttpPipelineHost::Current().CreateOkDialog(
                kToTitleText, [] { Http::IHttpPipelineHost::Current().LoadTitleScene(); });
        });
}

// The socket's reports are logged here, on the main thread, where log
// listeners run safely.
bool WebSocketClient::OnConnectEvent() {
    engine::Log::Info("Connected");
    if (state == EState::None) {
        // A connection that opens after the client went back to None is unwanted and is closed
        // again.
        connector.Disconnect();
    } else if (state == EState::FirstConnecting || state == EState::AutoReconnecting) {
        // A partial frame of the lost connection would corrupt the new stream.
        receiveDataQueue.Clear();
        reconnectCount = 0;
        // A retry or time-out still pending from the reconnect must not fire into the new
        // connection.
        StopTimers();
        // Set before the callback, so that onConnect already sees Connection.
        state = EState::Connection;
        if (onConnect) {
            onConnect();
        }
    }
    return true;
}

bool WebSocketClient::OnDisconnectEvent(const WebSocketCloseEventParam& e) {
    engine::Log::Info(engine::Format("WebSocket OnClose. [reason: {0}]", e.message));
    switch (state) {
        case EState::FirstConnecting:
            // The count goes 1, 2, 3 with each failed attempt; the fourth close finds 3 and gives
            // up.
            if (reconnectCount < MaxImmediateReconnectCount) {
                ++reconnectCount;
                connector.Connect();
            } else {
                // Set before the callback, because Connect is refused in FirstConnecting and
                // onConnectFail may want to call it.
                state = EState::Disconnection;
                if (onConnectFail) {
                    onConnectFail(e);
                } else {
                    OpenConnectRetryDialog();
                }
            }
            break;
        case EState::AutoReconnecting:
            // The next attempt goes through OnRetryEvent, where the limit and the pause are
            // applied. The time-out is not restarted, so it covers the whole round of attempts.
            StartRetryTimer(0);
            break;
        case EState::Connection:
            state = EState::Disconnection;
            if (isAutoReconnect) {
                // The state and timers are settled before onDisconnect runs, so a callback that
                // calls Disconnect has the last word and no timer is started after it.
                state = EState::AutoReconnecting;
                StartRetryTimer(0);
                StartRetryTimeoutTimer(retryTimeoutSeconds);
            }
            if (onDisconnect) {
                onDisconnect(e);
            }
            break;
        case EState::None:
        // The end was already handled when these states were entered, so a late close changes
        // nothing.
        case EState::Timeout:
        case EState::Disconnection:
            break;
    }
    return true;
}

// Makes the attempts of an automatic reconnect in groups of three. After a loss the count is 0:
// three events connect and raise it to 3, the fourth resets it to 0 and waits 0.5 seconds, and the
// next event begins a new group. This goes on until a connection opens or the time-out changes the
// state.
bool WebSocketClient::OnRetryEvent() {
    if (state != EState::AutoReconnecting) {
        return true;
    }
    if (reconnectCount < MaxImmediateReconnectCount) {
        ++reconnectCount;
        connector.Connect();
    } else {
        reconnectCount = 0;
        StartRetryTimer(OverTryigRetryWaitSeconds);
    }
    return true;
}

bool WebSocketClient::OnRetryTimeoutEvent() {
    // The connection may have come back before this event was handled; then the time-out no longer
    // applies.
    if (state != EState::AutoReconnecting) {
        return true;
    }
    // Set before the socket is closed, so that the close it causes is ignored by OnDisconnectEvent
    // instead of starting another retry.
    state = EState::Timeout;
    connector.Disconnect();
    if (onRetryTimeout) {
        onRetryTimeout();
    } else {
        OpenRetryTimeoutDialog();
    }
    return true;
}

bool WebSocketClient::OnErrorEvent(const WebSocketErrorEventParam& e) {
    engine::Log::Info(engine::Format("WebSocket OnError. [reason: {0} , massage: {1}]",
                                     engine::WebSocketFailureName(e.exception.failure), e.message));
    // None is kept, so an error arriving after Disconnect does not revive the state. Otherwise
    // Disconnection makes the following close do nothing, so an error does not lead into the
    // automatic reconnect. onError is called in both cases.
    if (state != EState::None) {
        state = EState::Disconnection;
        reconnectCount = 0;
    }
    if (onError) {
        onError(e);
    }
    return true;
}

// Hands all queued frames to the socket in one go. While the socket is not open it returns false,
// the only handler here to do so, and leaves the frames in the queue.
bool WebSocketClient::OnSendEvent() {
    if (state == EState::None) {
        return true;
    }
    if (!connector.IsConnected()) {
        return false;
    }
    sendDataQueue.TakeAll(sendingFrames);
    for (auto& frame : sendingFrames) {
        connector.SendData(std::move(frame));
    }
    // The frames were moved out, and clear keeps the vector's room for the next flush.
    sendingFrames.clear();
    return true;
}

void WebSocketClient::DeliverMessage(std::string_view apiName, std::string_view json) {
    const auto api = Json::EnumFromName<WebSocketAPI>(apiName);
    if (!api) {
        // A newer server may speak a name this client lacks: skip it and keep the link, but
        // tell the server's error log, since the game's own log is off.
        ReportReceiveFailure(
            "登録されていないAPIを受信しました。[WebSocketAPIType: " + std::string(apiName) + "]");
        return;
    }
    const auto found = receiveEventDictionary.find(*api);
    // A known message nobody registered for is dropped without a report.
    if (found == receiveEventDictionary.end()) {
        return;
    }
    try {
        // The handler runs inside this call, so a JsonException it throws itself is reported here
        // as well. Other exceptions pass through to the caller.
        found->second->ParseAndCall(json);
    } catch (const Json::JsonException& e) {
        ReportReceiveFailure("WebSocket message that does not fit its record. [apiType: " +
                             std::string(apiName) + "] " + e.what());
    }
}

void WebSocketClient::ReportReceiveFailure(const std::string& text) {
    engine::Log::Error(text);
    Error::ServerLog::SendError(Error::ServerLog::Request::Tag::NotHandleException, text,
                                Error::ServerLog::ExcludeType::TagAndMessageEqual);
}

void WebSocketClient::DropBrokenStream(const std::exception& error) {
    // The framing is lost: nothing behind the broken frame can be trusted.
    engine::Log::Error(std::string("WebSocket stream dropped: ") + error.what());
    engine::WebSocketError failure{engine::WebSocketFailure::ReceiveFailed, error.what()};
    // Comes before the disconnect: it moves the state to Disconnection, so the close that follows
    // is not taken for a lost connection to be retried.
    OnErrorEvent({failure, failure.message});
    connector.Disconnect();
}

// Adds the bytes to what is pending and reads as many messages as they complete. If 60 of 100
// pending bytes are read, Consume removes those 60 and the other 40 wait for the next data.
bool WebSocketClient::OnReceiveEvent(const engine::Bytes& data) {
    receiveDataQueue.Add(data);
    // The messages are kept in strings used again from one reading to the next, and handed on
    // only once the reading is done: a handler may disconnect, which empties the queue.
    std::size_t count = 0;
    bool broken = false;
    std::string brokenWhat;
    try {
        const std::size_t read = Analyzer::WebSocketDataAnalyzer::AnalyzeReceiveData(
            receiveDataQueue.Pending(),
            [this, &count](std::string_view name, std::string_view json) {
                // The vector grows only when a reading finds more messages than any before it.
                // Entries past count are leftovers: after a reading of three, a reading of one
                // fills slot 0 and leaves two old ones, so the loop below stops at count, not at
                // size.
                if (count == receivedMessages.size()) {
                    receivedMessages.emplace_back();
                }
                // Copied, because the views need not outlive the reading.
                receivedMessages[count].first.assign(name);
                receivedMessages[count].second.assign(json);
                ++count;
            },
            inflatedFrame);
        receiveDataQueue.Consume(read);
    } catch (const Analyzer::WebSocketFrameError& e) {
        // Nothing behind a broken frame is read again.
        receiveDataQueue.Clear();
        broken = true;
        // The messages found before the broken frame are still delivered, so the text is kept
        // until the stream is dropped after them.
        brokenWhat = e.what();
    }
    if (inflatedFrame.capacity() > Queue::WebSocketReceiveDataQueue::KeptBytes) {
        engine::Bytes().swap(inflatedFrame);
    }
    for (std::size_t i = 0; i < count; ++i) {
        DeliverMessage(receivedMessages[i].first, receivedMessages[i].second);
        if (receivedMessages[i].second.capacity() > Queue::WebSocketReceiveDataQueue::KeptBytes) {
            std::string().swap(receivedMessages[i].second);
        }
    }
    if (broken) {
        DropBrokenStream(Analyzer::WebSocketFrameError(brokenWhat));
    }
    return true;
}

bool WebSocketClient::OnApplicationQuitEvent() {
    // Disconnect throws in None, so quitting without a connection must skip it.
    if (state != EState::None) {
        Disconnect();
    }
    return true;
}

}  // namespace Zavel::Common::Network::WebSocket
