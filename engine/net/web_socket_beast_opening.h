/*
 * Takes an idle session to its first read in a chain of asynchronous steps: resolve, TCP connect,
 * TLS handshake when kTls is true, then the WebSocket handshake. Each step sets phase before it
 * starts its operation, and each completion handler returns at once if phase has moved on, so an
 * End() in between stops the chain. EndFailed leaves phase at Ended, which DoConnect refuses, so a
 * session serves one attempt only. The completion handlers hold a shared_ptr that keeps the
 * session alive while an operation is pending.
 */
#pragma once

// Resolving, connecting and the handshakes: the definitions of the session's members that
// instantiate these operations, for the units that instantiate them.
#include "engine/net/web_socket_beast_session.h"

namespace engine::web_socket_detail {

template <bool kTls>
void BeastSession<kTls>::DoConnect() {
    if (phase == Phase::Ended) {
        Report(WebSocketFailure::AlreadyDisconnected, "this socket has closed; reconnect instead");
        return;
    }
    if (phase != Phase::Idle) {
        Report(WebSocketFailure::AlreadyConnecting, "this socket is connecting or connected");
        return;
    }
    // Peer() and the later steps dereference where unchecked, so an empty one has to stop here.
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
            // A wait that expired just before cancel() still arrives without an error, hence the
            // phase check as well. The flag lets OnResolved say "timed out" instead of reporting a
            // cancelled operation.
            if (!error && self->phase == Phase::Resolving) {
                self->resolveTimedOut = true;
                self->resolver.cancel();
            }
        });
    }
    resolver.async_resolve(where->host, std::to_string(where->port),
                           [self = this->shared_from_this()](
                               const ErrorCode& error, const tcp::resolver::results_type& results) {
                               self->OnResolved(error, results);
                           });
}

template <bool kTls>
void BeastSession<kTls>::OnResolved(const ErrorCode& error,
                                    const tcp::resolver::results_type& results) {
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
    // Each stage gets the full limit afresh: with 10 seconds, a wss attempt may spend 10 each on
    // resolving, connecting, TLS and the WebSocket handshake, 40 in all.
    ArmTcpLimit();
    Tcp().async_connect(
        results, [self = this->shared_from_this()](const ErrorCode& e, const tcp::endpoint&) {
            self->OnTcpConnected(e);
        });
}

template <bool kTls>
void BeastSession<kTls>::OnTcpConnected(const ErrorCode& error) {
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
    // With kTls false the next layer is a bare tcp_stream without async_handshake, so this branch
    // must not be compiled for it.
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

// Has to run before the TLS handshake, which sends the server name and checks the certificate. A
// host that parses as an IP address is matched against the certificate's addresses and sends no
// server name, since that extension carries DNS names only.
template <bool kTls>
bool BeastSession<kTls>::VerifyPeerName() {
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

template <bool kTls>
void BeastSession<kTls>::OnTlsDone(const ErrorCode& error) {
    if (phase != Phase::TlsHandshake) {
        return;
    }
    if (error) {
        std::string why = Describe(error);
        if constexpr (kTls) {
            // The handshake error alone does not tell which certificate check failed; the verify
            // result does. It stays X509_V_OK for other causes, such as a timeout, and the text
            // from Describe is kept.
            const long verdict = SSL_get_verify_result(socket->next_layer().native_handle());
            if (verdict != X509_V_OK) {
                why = std::string("certificate refused: ") + X509_verify_cert_error_string(verdict);
            }
        }
        EndFailed(WebSocketFailure::TlsHandshakeFailed,
                  "TLS handshake with " + Peer() + " failed: " + why);
        return;
    }
    StartWebSocketHandshake();
}

template <bool kTls>
void BeastSession<kTls>::StartWebSocketHandshake() {
    // The WebSocket stream keeps its own timers from here on; a TCP limit left armed would cut the
    // open connection.
    Tcp().expires_never();
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = Limit(settings.connectTimeoutSeconds);
    timeouts.idle_timeout = Limit(settings.idleTimeoutSeconds);
    // Pings go out after half the idle timeout: with 30 seconds, a silent link is pinged at 15 and
    // timed out at 30.
    timeouts.keep_alive_pings = true;
    socket->set_option(timeouts);
    socket->set_option(websocket::stream_base::decorator([](websocket::request_type& request) {
        request.set(beast::http::field::user_agent, "zavel");
    }));
    socket->read_message_max(settings.maxMessageBytes);
    socket->auto_fragment(false);
    socket->binary(true);

    // The Host header leaves out the scheme's default port and brackets an IPv6 literal:
    // example.com on 443 stays as it is under TLS but becomes example.com:443 without it, and ::1
    // on 9000 becomes [::1]:9000.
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

template <bool kTls>
void BeastSession<kTls>::OnWebSocketDone(const ErrorCode& error) {
    if (phase != Phase::WebSocketHandshake) {
        return;
    }
    // Tested before the general case, which would otherwise report it as WebSocketHandshakeFailed.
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
    // The socket stores this callback and the session owns the socket, so a shared_ptr here would
    // keep the session alive through itself.
    socket->control_callback([this](websocket::frame_type kind, beast::string_view) {
        if (kind == websocket::frame_type::ping) {
            Call(callbacks.onPing);
        }
    });
    // Set before the callback so that IsConnected() is already true inside it. Reading starts
    // afterwards, so no message can precede onConnected.
    connected = true;
    Call(callbacks.onConnected);
    Read();
}

}  // namespace engine::web_socket_detail
