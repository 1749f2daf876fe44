#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Json/JsonConverter.h"
#include "Common/Network/WebSocket/EventParam/WebSocketCloseEventParam.h"
#include "Common/Network/WebSocket/EventParam/WebSocketErrorEventParam.h"
#include "Common/Network/WebSocket/Internal/Analyzer/WebSocketDataAnalyzer.h"
#include "Common/Network/WebSocket/Internal/Connecctor/WebSocketConnector.h"
#include "Common/Network/WebSocket/Internal/Dispatcher/WebSocketEventDispatcher.h"
#include "Common/Network/WebSocket/Internal/Parsers/IWebSocketParser.h"
#include "Common/Network/WebSocket/Internal/Queue/WebSocketReceiveDataQueue.h"
#include "Common/Network/WebSocket/Internal/Queue/WebSocketSendDataQueue.h"
#include "Common/Network/WebSocket/WebSocketAPI.h"
#include "engine/core/object.h"
#include "engine/net/tls_trust.h"

namespace Zavel::Common::Network::WebSocket {

namespace Internal {
class WebSocketDisposer;
namespace Synchronizer {
class WebSocketSynchronizer;
class WebSocketEventList;
}  // namespace Synchronizer
namespace Timer {
class WebSocketRetryTimer;
class WebSocketRetryTimeoutTimer;
}  // namespace Timer
}  // namespace Internal

// One WebSocket connection to a multiplayer server: a first connect that
// retries at once up to three times, an automatic reconnect after a loss
// bounded by a time-out, typed messages sent as frames and received ones
// handed to their handlers, all on the main thread.
class WebSocketClient {
public:
    enum class EState {
        None = 0,
        FirstConnecting = 1,
        AutoReconnecting = 2,
        Connection = 3,
        Timeout = 4,
        Disconnection = 5
    };

    static constexpr std::int32_t MaxImmediateReconnectCount = 3;
    static constexpr float OverTryigRetryWaitSeconds = 0.5f;
    static constexpr float DefaultRetryTimeoutSeconds = 30.0f;

    using CloseAction = std::function<void(const EventParam::WebSocketCloseEventParam&)>;
    using ErrorAction = std::function<void(const EventParam::WebSocketErrorEventParam&)>;

    WebSocketClient(std::string url, std::function<void()> onConnect, CloseAction onConnectFail,
                    bool isAutoReconnectAfterConnected, engine::TlsTrust trust = {});
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    void SetDisconnectAction(CloseAction action) { onDisconnect = std::move(action); }
    void SetErrorAction(ErrorAction action) { onError = std::move(action); }
    void SetRetryTimeoutAction(std::function<void()> action, float seconds) {
        onRetryTimeout = std::move(action);
        retryTimeoutSeconds = seconds;
    }

    // Throws when the name already has a handler.
    template <class T>
    void SetReceiveAction(WebSocketAPI api, std::function<void(const T&)> onReceive) {
        if (receiveEventDictionary.contains(api)) {
            throw std::logic_error(
                "既に登録済みのAPIです。[apiType: " + std::string(*Json::EnumToName(api)) + "]");
        }
        receiveEventDictionary.emplace(
            api, std::make_unique<Internal::Parsers::WebSocketParser<T>>(std::move(onReceive)));
    }

    // Connect is refused while connecting or connected, Disconnect and
    // SendData in None; a refused call throws.
    void Connect();
    void Disconnect();
    // Queued until the socket is open. Written through kept room (the text, the frame sent
    // before), so that a steady stream of reports allocates nothing.
    template <class T>
    void SendData(WebSocketAPI api, const T& sendData) {
        CheckState("SendData", EState::None == state);
        static_assert(Json::JsonRecord<T>, "a message is a record");
        Json::JsonConverter::ToJson(sendData, sendText);
        QueueSendText(api);
    }

    bool IsConnected() const { return connector.IsConnected(); }
    EState State() const { return state; }
    std::int32_t ReconnectCount() const { return reconnectCount; }

private:
    void CheckState(const char* method, bool refused) const;
    void QueueSendText(WebSocketAPI api);
    void PostSend();
    void StartRetryTimer(double seconds);
    void StartRetryTimeoutTimer(double seconds);
    void StopTimers();
    void OpenConnectRetryDialog();
    void OpenRetryTimeoutDialog();
    void DeliverMessage(std::string_view apiName, std::string_view json);
    static void ReportReceiveFailure(const std::string& text);
    void DropBrokenStream(const std::exception& error);

    bool OnConnectEvent();
    bool OnDisconnectEvent(const EventParam::WebSocketCloseEventParam& e);
    bool OnRetryEvent();
    bool OnRetryTimeoutEvent();
    bool OnErrorEvent(const EventParam::WebSocketErrorEventParam& e);
    bool OnSendEvent();
    bool OnReceiveEvent(const engine::Bytes& data);
    bool OnApplicationQuitEvent();

    Internal::Queue::WebSocketSendDataQueue sendDataQueue;
    // The JSON of the message being sent, and the frames being handed to the socket.
    std::string sendText;
    std::vector<engine::Bytes> sendingFrames;
    Internal::Queue::WebSocketReceiveDataQueue receiveDataQueue;
    // What one reading inflated and found, with their room kept for the next (API name, JSON).
    engine::Bytes inflatedFrame;
    std::vector<std::pair<std::string, std::string>> receivedMessages;
    Internal::Connecctor::WebSocketConnector connector;
    engine::Ref<Internal::Synchronizer::WebSocketSynchronizer> synchronizer;
    std::shared_ptr<Internal::Synchronizer::WebSocketEventList> eventList;
    Internal::Dispatcher::WebSocketEventDispatcher dispatcher;
    engine::Ref<Internal::Timer::WebSocketRetryTimer> retryTimer;
    engine::Ref<Internal::Timer::WebSocketRetryTimeoutTimer> retryTimeoutTimer;
    engine::Ref<Internal::WebSocketDisposer> disposer;
    EState state = EState::None;
    bool isAutoReconnect = false;
    std::int32_t reconnectCount = 0;
    float retryTimeoutSeconds = DefaultRetryTimeoutSeconds;
    std::function<void()> onConnect;
    CloseAction onConnectFail;
    CloseAction onDisconnect;
    std::function<void()> onRetryTimeout;
    ErrorAction onError;
    std::map<WebSocketAPI, std::unique_ptr<Internal::Parsers::IWebSocketParser>>
        receiveEventDictionary;
    // Dialog buttons may be pressed after the client is gone.
    std::shared_ptr<WebSocketClient*> alive = std::make_shared<WebSocketClient*>(this);
};

}  // namespace Zavel::Common::Network::WebSocket
