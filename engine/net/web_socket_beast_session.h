#pragma once

// The WebSocket session over Beast, for the two units that instantiate it, one stream type
// each (web_socket_session_tls.cpp, web_socket_session_plain.cpp): one unit holding both
// compiled for many minutes.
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
    template <class Work>
    void Post(Work work) {
        asio::post(io, [self = this->shared_from_this(), work = std::move(work)]() mutable {
            work(*self);
        });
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

    void DoConnect() {
        if (phase == Phase::Ended) {
            Report(WebSocketFailure::AlreadyDisconnected,
                   "this socket has closed; reconnect instead");
            return;
        }
        if (phase != Phase::Idle) {
            Report(WebSocketFailure::AlreadyConnecting, "this socket is connecting or connected");
            return;
        }
        if (!where) {
            EndFailed(WebSocketFailure::UnspecifiedError, "not a ws or wss URL");
            return;
        }
        if (kTls && !tlsProblem.empty()) {
            EndFailed(WebSocketFailure::TlsError, tlsProblem);
            return;
        }
        phase = Phase::Resolving;
        if (settings.connectTimeoutSeconds > 0) {
            resolveTimer.expires_after(Seconds(settings.connectTimeoutSeconds));
            resolveTimer.async_wait([self = this->shared_from_this()](const ErrorCode& error) {
                if (!error && self->phase == Phase::Resolving) {
                    self->resolveTimedOut = true;
                    self->resolver.cancel();
                }
            });
        }
        resolver.async_resolve(
            where->host, std::to_string(where->port),
            [self = this->shared_from_this()](const ErrorCode& error,
                                              const tcp::resolver::results_type& results) {
                self->OnResolved(error, results);
            });
    }

    void OnResolved(const ErrorCode& error, const tcp::resolver::results_type& results) {
        resolveTimer.cancel();
        if (phase != Phase::Resolving) {
            return;
        }
        if (error) {
            EndFailed(WebSocketFailure::HostNameNotResolved,
                      "cannot resolve " + where->host + ": " +
                          (resolveTimedOut ? std::string("timed out") : error.message()));
            return;
        }
        phase = Phase::Connecting;
        ArmTcpLimit();
        Tcp().async_connect(
            results, [self = this->shared_from_this()](const ErrorCode& e, const tcp::endpoint&) {
                self->OnTcpConnected(e);
            });
    }

    void OnTcpConnected(const ErrorCode& error) {
        if (phase != Phase::Connecting) {
            return;
        }
        if (error) {
            EndFailed(WebSocketFailure::ConnectionFailed,
                      "cannot connect to " + Peer() + ": " + Describe(error));
            return;
        }
        // Small messages go out at once instead of waiting on the peer's acknowledgements.
        ErrorCode ignored;
        Tcp().socket().set_option(tcp::no_delay(true), ignored);
        if constexpr (kTls) {
            if (!VerifyPeerName()) {
                EndFailed(WebSocketFailure::TlsError, "cannot set up host name verification");
                return;
            }
            phase = Phase::TlsHandshake;
            ArmTcpLimit();
            socket->next_layer().async_handshake(
                ssl::stream_base::client,
                [self = this->shared_from_this()](const ErrorCode& e) { self->OnTlsDone(e); });
        } else {
            StartWebSocketHandshake();
        }
    }

    // The certificate must name the host of the URL: a DNS name, or an IP
    // address when the URL gives one.
    bool VerifyPeerName() {
        SSL* tls = socket->next_layer().native_handle();
        ErrorCode notAnAddress;
        asio::ip::make_address(where->host, notAnAddress);
        if (!notAnAddress) {
            return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls), where->host.c_str()) == 1;
        }
        SSL_set_hostflags(tls, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        return SSL_set_tlsext_host_name(tls, where->host.c_str()) == 1 &&
               SSL_set1_host(tls, where->host.c_str()) == 1;
    }

    void OnTlsDone(const ErrorCode& error) {
        if (phase != Phase::TlsHandshake) {
            return;
        }
        if (error) {
            std::string why = Describe(error);
            if constexpr (kTls) {
                const long verdict = SSL_get_verify_result(socket->next_layer().native_handle());
                if (verdict != X509_V_OK) {
                    why = std::string("certificate refused: ") +
                          X509_verify_cert_error_string(verdict);
                }
            }
            EndFailed(WebSocketFailure::TlsHandshakeFailed,
                      "TLS handshake with " + Peer() + " failed: " + why);
            return;
        }
        StartWebSocketHandshake();
    }

    void StartWebSocketHandshake() {
        Tcp().expires_never();
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = Limit(settings.connectTimeoutSeconds);
        timeouts.idle_timeout = Limit(settings.idleTimeoutSeconds);
        timeouts.keep_alive_pings = true;
        socket->set_option(timeouts);
        socket->set_option(websocket::stream_base::decorator([](websocket::request_type& request) {
            request.set(beast::http::field::user_agent, "zavel");
        }));
        socket->read_message_max(settings.maxMessageBytes);
        socket->auto_fragment(false);
        socket->binary(true);

        const bool defaultPort = where->port == (kTls ? 443 : 80);
        const bool literalV6 = where->host.find(':') != std::string::npos;
        std::string host = literalV6 ? "[" + where->host + "]" : where->host;
        if (!defaultPort) {
            host += ":" + std::to_string(where->port);
        }
        phase = Phase::WebSocketHandshake;
        socket->async_handshake(host, where->target,
                                [self = this->shared_from_this()](const ErrorCode& error) {
                                    self->OnWebSocketDone(error);
                                });
    }

    void OnWebSocketDone(const ErrorCode& error) {
        if (phase != Phase::WebSocketHandshake) {
            return;
        }
        if (error == websocket::error::bad_sec_accept) {
            EndFailed(WebSocketFailure::HandshakeKeyMismatch,
                      "the server at " + Peer() + " answered with a wrong accept key");
            return;
        }
        if (error) {
            EndFailed(WebSocketFailure::WebSocketHandshakeFailed,
                      "WebSocket handshake with " + Peer() + " failed: " + Describe(error));
            return;
        }
        phase = Phase::Open;
        socket->control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (kind == websocket::frame_type::ping) {
                Call(callbacks.onPing);
            }
        });
        connected = true;
        Call(callbacks.onConnected);
        Read();
    }

    void Read() {
        socket->async_read_some(
            asio::buffer(receiveBuffer),
            [self = this->shared_from_this()](const ErrorCode& error, std::size_t bytes) {
                self->OnRead(error, bytes);
            });
    }

    void OnRead(const ErrorCode& error, std::size_t bytes) {
        if (phase == Phase::Ended) {
            return;
        }
        if (error) {
            OnReadFailed(error);
            return;
        }
        if (bytes > 0) {
            message.emplace_back(receiveBuffer.begin(),
                                 receiveBuffer.begin() + static_cast<std::ptrdiff_t>(bytes));
        }
        if (socket->is_message_done() && !message.empty()) {
            Call(callbacks.onMessages, std::exchange(message, {}));
        }
        if (phase != Phase::Ended) {
            Read();
        }
    }

    void OnReadFailed(const ErrorCode& error) {
        if (error == websocket::error::closed) {
            EndClosed(phase == Phase::Closing ? WebSocketCloseReason::Graceful
                                              : WebSocketCloseReason::Server);
        } else if (IsTimeout(error)) {
            EndClosed(WebSocketCloseReason::Timeout);
        } else if (error.category() == asio::error::get_ssl_category() &&
                   ERR_GET_REASON(error.value()) == SSL_R_APPLICATION_DATA_AFTER_CLOSE_NOTIFY) {
            // Beast answers a broken or oversized frame with a close frame and
            // a TLS shutdown; the peer's reply to that close then trips the
            // shutdown, and this is the error that comes back.
            EndFailed(WebSocketFailure::ReceiveFailed,
                      "receiving from " + Peer() +
                          " failed: the stream broke the WebSocket protocol or a size limit");
        } else if (error.category() == asio::error::get_ssl_category()) {
            EndFailed(WebSocketFailure::TlsError,
                      "TLS failure on the link to " + Peer() + ": " + error.message());
        } else {
            // A reset, an end of stream without a close frame, or a frame that
            // breaks the protocol.
            EndFailed(WebSocketFailure::ReceiveFailed,
                      "receiving from " + Peer() + " failed: " + error.message());
        }
    }

    void Queue(Outgoing item, WebSocketFailure refusal) {
        if (phase == Phase::Ended) {
            Report(WebSocketFailure::AlreadyDisconnected, "this socket has closed");
            return;
        }
        if (phase != Phase::Open) {
            Report(refusal, phase == Phase::Closing ? "this socket is closing"
                                                    : "this socket is not open yet");
            return;
        }
        outgoing.push_back(std::move(item));
        Pump();
    }

    // Beast allows one write of each kind at a time; one queue for messages,
    // pings and the close keeps them in the order asked for.
    void Pump() {
        if (writing || outgoing.empty() || phase == Phase::Ended) {
            return;
        }
        writing = true;
        Outgoing& next = outgoing.front();
        auto self = this->shared_from_this();
        switch (next.kind) {
            case OutgoingKind::Binary:
                socket->async_write(asio::buffer(next.bytes),
                                    [self](const ErrorCode& error, std::size_t) {
                                        self->OnWritten(error, WebSocketFailure::SendFailed);
                                    });
                break;
            case OutgoingKind::Ping:
                socket->async_ping({}, [self](const ErrorCode& error) {
                    self->OnWritten(error, WebSocketFailure::PingFailed);
                });
                break;
            case OutgoingKind::Close:
                socket->async_close(websocket::close_code::normal,
                                    [self](const ErrorCode& error) { self->OnCloseSent(error); });
                break;
        }
    }

    void OnWritten(const ErrorCode& error, WebSocketFailure failure) {
        writing = false;
        if (phase == Phase::Ended) {
            return;
        }
        if (error) {
            EndFailed(failure, "writing to " + Peer() + " failed: " + error.message());
            return;
        }
        outgoing.pop_front();
        Pump();
    }

    void OnCloseSent(const ErrorCode& error) {
        writing = false;
        if (phase == Phase::Ended) {
            return;
        }
        if (!error) {
            EndClosed(WebSocketCloseReason::Graceful);
        } else if (IsTimeout(error)) {
            EndClosed(WebSocketCloseReason::Timeout);
        } else {
            EndFailed(WebSocketFailure::SendFailed,
                      "closing the link to " + Peer() + " failed: " + error.message());
        }
    }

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

std::shared_ptr<WebSocketSession> MakeTlsSession(std::optional<UrlParts> where,
                                                 const WebSocketSettings& settings,
                                                 const WebSocketCallbacks& callbacks);
std::shared_ptr<WebSocketSession> MakePlainSession(std::optional<UrlParts> where,
                                                   const WebSocketSettings& settings,
                                                   const WebSocketCallbacks& callbacks);

}  // namespace engine::web_socket_detail
