#pragma once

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
    std::vector<std::pair<std::string, std::string>> headers;  // in the order received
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

// The requests of a server run, in arrival order. Safe from any thread.
class RequestLog {
public:
    void Add(LoggedRequest entry);
    std::vector<LoggedRequest> Entries() const;
    // Those of one path.
    std::vector<LoggedRequest> EntriesFor(const std::string& path) const;
    std::size_t Size() const;
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<LoggedRequest> entries;
};

}  // namespace localserver
