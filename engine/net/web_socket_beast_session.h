#pragma once

// The WebSocket session over Beast. Its operations over a stream compile for minutes, so each
// stream type's opening, WebSocket handshake, reading, writing and control frames are
// instantiated in units of their own
// (web_socket_session_{tls,plain}{,_handshake,_reading,_writing,_control}.cpp), from the
// definitions in web_socket_beast_{opening,reading,writing}.h.
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <chrono>
#include <deque>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/post_slots.h"
#include "engine/net/url.h"
#include "engine/net/web_socket_session.h"

namespace engine::web_socket_detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

std::chrono::steady_clock::duration Seconds(double seconds);
// A limit of 0 seconds or less means none.
websocket::stream_base::duration Limit(double seconds);
bool IsTimeout(const ErrorCode& error);
std::string Describe(const ErrorCode& error);
// Loads the trust anchors once per socket; a failure is kept and reported when
// the socket connects, so that nothing is ever tried without verification.
ssl::context MakeTlsContext(const TlsTrust& trust, std::string& problem);

enum class Phase {
    Idle,
    Resolving,
    Connecting,
    TlsHandshake,
    WebSocketHandshake,
    Open,
    Closing,
    Ended
};

enum class OutgoingKind { Binary, Ping, Close };

struct Outgoing {
    OutgoingKind kind;
    std::vector<std::uint8_t> bytes;
};

template <bool kTls>
class BeastSession final : public WebSocketSession,
                           public std::enable_shared_from_this<BeastSession<kTls>> {
    using Transport =
        std::conditional_t<kTls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

public:
    BeastSession(std::optional<UrlParts> where, const WebSocketSettings& settings,
                 const WebSocketCallbacks& callbacks)
        : where(std::move(where)),
          settings(settings),
          callbacks(callbacks),
          tlsContext(MakeTlsContext(settings.trust, tlsProblem)),
          receiveBuffer(std::max<std::size_t>(1, settings.receiveBufferBytes)) {
        if constexpr (kTls) {
            socket.emplace(io, tlsContext);
        } else {
            socket.emplace(io);
        }
    }

    void Run() override {
        for (;;) {
            try {
                io.run();
                return;
            } catch (...) {
                Log::Unhandled(std::current_exception(), "WebSocket thread");
            }
        }
    }

    void Connect() override {
        Post([](BeastSession& s) { s.DoConnect(); });
    }

    void Send(std::vector<std::uint8_t> data) override {
        Post([data = std::move(data)](BeastSession& s) mutable {
            s.Queue({OutgoingKind::Binary, std::move(data)}, WebSocketFailure::SendFailed);
        });
    }

    void Ping() override {
        Post([](BeastSession& s) {
            s.Queue({OutgoingKind::Ping, {}}, WebSocketFailure::PingFailed);
        });
    }

    void Close() override {
        Post([](BeastSession& s) {
            if (s.phase != Phase::Idle && s.phase != Phase::Ended) {
                s.EndClosed(WebSocketCloseReason::Forced);
            }
        });
    }

    void CloseGracefully() override {
        Post([](BeastSession& s) {
            if (s.phase == Phase::Open) {
                s.phase = Phase::Closing;
                s.outgoing.push_back({OutgoingKind::Close, {}});
                s.Pump();
            } else if (s.phase != Phase::Idle && s.phase != Phase::Closing &&
                       s.phase != Phase::Ended) {
                // Nothing to hand shake with yet.
                s.EndClosed(WebSocketCloseReason::Forced);
            }
        });
    }

    void Shutdown() override {
        muted = true;
        Post([](BeastSession& s) {
            if (s.phase != Phase::Ended) {
                s.End();
            }
            s.keepRunning.reset();
        });
    }

private:
    // Work posted from another thread, built in the session's post slots.
    template <class Work>
    struct Posted {
        std::shared_ptr<BeastSession> self;
        Work work;

        using allocator_type = PostSlotAllocator<void>;
        allocator_type get_allocator() const noexcept { return allocator_type(self->postSlots); }
        void operator()() { work(*self); }
    };

    template <class Work>
    void Post(Work work) {
        asio::post(io, Posted<Work>{this->shared_from_this(), std::move(work)});
    }

    template <class... Args, class... Given>
    void Call(const std::function<void(Args...)>& callback, Given&&... args) {
        if (muted || !callback) {
            return;
        }
        try {
            callback(std::forward<Given>(args)...);
        } catch (...) {
            Log::Unhandled(std::current_exception(), "WebSocket callback");
        }
    }

    // Host and port only: the path and query carry the token.
    std::string Peer() const { return where->host + ":" + std::to_string(where->port); }

    beast::tcp_stream& Tcp() { return beast::get_lowest_layer(*socket); }

    void ArmTcpLimit() {
        if (settings.connectTimeoutSeconds > 0) {
            Tcp().expires_after(Seconds(settings.connectTimeoutSeconds));
        } else {
            Tcp().expires_never();
        }
    }

    // Resolving, connecting and the handshakes: web_socket_beast_opening.h.
    void DoConnect();
    void OnResolved(const ErrorCode& error, const tcp::resolver::results_type& results);
    void OnTcpConnected(const ErrorCode& error);
    // The certificate must name the host of the URL: a DNS name, or an IP
    // address when the URL gives one.
    bool VerifyPeerName();
    void OnTlsDone(const ErrorCode& error);
    void StartWebSocketHandshake();
    void OnWebSocketDone(const ErrorCode& error);

    // Reading an open connection: web_socket_beast_reading.h.
    void Read();
    void OnRead(const ErrorCode& error, std::size_t bytes);
    void OnReadFailed(const ErrorCode& error);

    // Writing to it: web_socket_beast_writing.h.
    void Queue(Outgoing item, WebSocketFailure refusal);
    // Beast allows one write of each kind at a time; one queue for messages,
    // pings and the close keeps them in the order asked for.
    void Pump();
    void WriteMessage(Outgoing& item);
    // The ping and the close frame (web_socket_session_*_control.cpp).
    void WritePing();
    void WriteClose();
    void OnWritten(const ErrorCode& error, WebSocketFailure failure);
    void OnCloseSent(const ErrorCode& error);

    // A failure that leaves the connection as it was.
    void Report(WebSocketFailure failure, std::string text) {
        Call(callbacks.onFailed, WebSocketError{failure, std::move(text)});
    }

    void End() {
        phase = Phase::Ended;
        connected = false;
        resolveTimer.cancel();
        resolver.cancel();
        Tcp().close();
        // Beast's own handshake and idle timer outlives a closed socket and
        // would hold the event loop until it fires; switching it off cancels it.
        socket->set_option(websocket::stream_base::timeout{websocket::stream_base::none(),
                                                           websocket::stream_base::none(), false});
        outgoing.clear();
        message.clear();
    }

    void EndClosed(WebSocketCloseReason reason) {
        End();
        Call(callbacks.onClosed, reason);
    }

    void EndFailed(WebSocketFailure failure, std::string text) {
        End();
        Report(failure, std::move(text));
    }

    const std::optional<UrlParts> where;
    const WebSocketSettings settings;
    const WebSocketCallbacks callbacks;
    std::atomic<bool> muted{false};

    std::string tlsProblem;
    // Before the loop, which frees the work still queued in them when it goes.
    PostSlots postSlots;
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{io.get_executor()};
    ssl::context tlsContext;
    tcp::resolver resolver{io};
    asio::steady_timer resolveTimer{io};
    std::optional<websocket::stream<Transport>> socket;

    Phase phase = Phase::Idle;
    bool resolveTimedOut = false;
    bool writing = false;
    std::vector<std::uint8_t> receiveBuffer;
    WebSocketSegments message;
    std::deque<Outgoing> outgoing;
};

// Each member defined outside the class is instantiated in one unit only. Without these
// declarations a unit that instantiates one member would also instantiate, from the same
// header, every member it calls, and the units would each compile most of the session again.
#define ZAVEL_BEAST_SESSION_MEMBERS(kTls)                                                    \
    extern template void BeastSession<kTls>::DoConnect();                                    \
    extern template void BeastSession<kTls>::OnResolved(const ErrorCode&,                    \
                                                        const tcp::resolver::results_type&); \
    extern template void BeastSession<kTls>::OnTcpConnected(const ErrorCode&);               \
    extern template bool BeastSession<kTls>::VerifyPeerName();                               \
    extern template void BeastSession<kTls>::OnTlsDone(const ErrorCode&);                    \
    extern template void BeastSession<kTls>::StartWebSocketHandshake();                      \
    extern template void BeastSession<kTls>::OnWebSocketDone(const ErrorCode&);              \
    extern template void BeastSession<kTls>::Read();                                         \
    extern template void BeastSession<kTls>::OnRead(const ErrorCode&, std::size_t);          \
    extern template void BeastSession<kTls>::OnReadFailed(const ErrorCode&);                 \
    extern template void BeastSession<kTls>::Queue(Outgoing, WebSocketFailure);              \
    extern template void BeastSession<kTls>::Pump();                                         \
    extern template void BeastSession<kTls>::WriteMessage(Outgoing&);                        \
    extern template void BeastSession<kTls>::WritePing();                                    \
    extern template void BeastSession<kTls>::WriteClose();                                   \
    extern template void BeastSession<kTls>::OnWritten(const ErrorCode&, WebSocketFailure);  \
    extern template void BeastSession<kTls>::OnCloseSent(const ErrorCode&);
ZAVEL_BEAST_SESSION_MEMBERS(true)
ZAVEL_BEAST_SESSION_MEMBERS(false)
#undef ZAVEL_BEAST_SESSION_MEMBERS

std::shared_ptr<WebSocketSession> MakeTlsSession(std::optional<UrlParts> where,
                                                 const WebSocketSettings& settings,
                                                 const WebSocketCallbacks& callbacks);
std::shared_ptr<WebSocketSession> MakePlainSession(std::optional<UrlParts> where,
                                                   const WebSocketSettings& settings,
                                                   const WebSocketCallbacks& callbacks);

}  // namespace engine::web_socket_detail
