/*
 * Chooses a TLS or plain session for a URL and holds what both kinds share: time and error
 * helpers, the TLS trust setup and a small pool of send buffers. KeepSpent() puts a written
 * message's buffer into the pool on the socket's thread and TakeSpent() hands it out to a sender,
 * so spentLock guards the pool.
 */
#include "engine/net/web_socket_session.h"

#include <utility>

#include "engine/net/url.h"
#include "engine/net/web_socket_beast_session.h"

namespace engine {

namespace web_socket_detail {

// The cast is explicit because floating-point seconds do not convert to integer ticks by
// themselves; 0.25 becomes 250 milliseconds.
std::chrono::steady_clock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds));
}

websocket::stream_base::duration Limit(double seconds) {
    return seconds > 0 ? Seconds(seconds) : websocket::stream_base::none();
}

bool IsTimeout(const ErrorCode& error) {
    return error == beast::error::timeout;
}

std::string Describe(const ErrorCode& error) {
    return IsTimeout(error) ? std::string("timed out") : error.message();
}

ssl::context MakeTlsContext(const TlsTrust& trust, std::string& problem) {
    ssl::context context(ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    context.set_verify_mode(ssl::verify_peer);
    ErrorCode error;
    if (trust.caFile.empty()) {
        context.set_default_verify_paths(error);
    } else {
        context.load_verify_file(trust.caFile, error);
    }
    // The context is returned even so; callers have to look at problem, which is left untouched on
    // success.
    if (error) {
        problem = "cannot load the trusted certificates: " + error.message();
    }
    return context;
}

}  // namespace web_socket_detail

std::vector<std::uint8_t> WebSocketSession::TakeSpent() {
    const std::lock_guard guard(spentLock);
    if (spent.empty()) {
        return {};
    }
    std::vector<std::uint8_t> bytes = std::move(spent.back());
    spent.pop_back();
    return bytes;
}

void WebSocketSession::KeepSpent(std::vector<std::uint8_t>&& bytes) {
    // Larger buffers are freed rather than kept, which bounds the pool at 8 buffers of 64 KiB, 512
    // KiB in all.
    if (bytes.capacity() == 0 || bytes.capacity() > kKeptSpentBytes) {
        return;
    }
    // clear() drops the contents but keeps the capacity, which is what the pool is for.
    bytes.clear();
    const std::lock_guard guard(spentLock);
    if (spent.size() < kKeptSpent) {
        // Room for all 8 entries is reserved once, so later calls do not allocate while holding
        // the lock.
        if (spent.capacity() == 0) {
            spent.reserve(kKeptSpent);
        }
        spent.push_back(std::move(bytes));
    }
}

std::shared_ptr<WebSocketSession> MakeWebSocketSession(const std::string& url,
                                                       const WebSocketSettings& settings,
                                                       const WebSocketCallbacks& callbacks) {
    std::optional<UrlParts> where = SplitUrl(url);
    // An http or https URL is treated like one that could not be split: the caller still gets a
    // session, and its Connect() reports the bad URL through onFailed.
    if (where && (where->scheme == "http" || where->scheme == "https")) {
        where.reset();
    }
    if (where && where->scheme == "wss") {
        return web_socket_detail::MakeTlsSession(std::move(where), settings, callbacks);
    }
    return web_socket_detail::MakePlainSession(std::move(where), settings, callbacks);
}

}  // namespace engine
