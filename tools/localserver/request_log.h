#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "src/Common/Json/JsonValue.h"

namespace localserver {

// One request as the server saw it. Nothing secret is kept: the per-request key is dropped
// once used, and token and password values are replaced (see README.md).
struct LoggedRequest {
    std::string path;  // without leading "/" and without "review/"
    bool review = false;
    // In the order received; the values of "X-ENC" and "X-COMMON" are replaced by their SHA-1
    // (hex), since the server's key would recover the token from them.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string envelopeDigest;  // SHA-1 (hex) over X-ENC, X-COMMON and the body
    std::optional<Zavel::Common::Json::JsonObject> common;
    std::optional<Zavel::Common::Json::JsonObject> body;
    std::string tokenState;  // "null", "empty", "valid", "invalid"; empty when undecoded
    int status = 0;          // the HTTP status answered
    std::string fault;       // the fault applied, or empty
    std::string error;       // why the envelope was refused, or empty

    // The header names alone, in order.
    std::vector<std::string> HeaderNames() const;
};

// The latest requests of a server run, in arrival order; beyond `capacity` the oldest go.
// Safe from any thread.
class RequestLog {
public:
    static constexpr std::size_t kCapacity = 10000;

    explicit RequestLog(std::size_t capacity = kCapacity);

    void Add(LoggedRequest entry);
    std::vector<LoggedRequest> Entries() const;
    // Those of one path.
    std::vector<LoggedRequest> EntriesFor(const std::string& path) const;
    std::size_t Size() const;
    void Clear();

private:
    mutable std::mutex mutex;
    std::size_t capacity;
    std::deque<LoggedRequest> entries;
};

}  // namespace localserver
