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
    // The deciphered common part and body, secrets replaced: whole when their text is at most
    // kWholeBytes; else only the first kWholeBytes of the text, in the excerpt. The digests
    // (SHA-1, hex, of that text) are kept either way. All empty when undecoded.
    std::optional<Zavel::Common::Json::JsonObject> common;
    std::optional<Zavel::Common::Json::JsonObject> body;
    std::string commonExcerpt;
    std::string bodyExcerpt;
    std::string commonDigest;
    std::string bodyDigest;
    std::size_t wholeBytes = 0;  // the text size of what common and body keep
    std::string tokenState;      // "null", "empty", "valid", "invalid"; empty when undecoded
    int status = 0;              // the HTTP status answered
    std::string fault;           // the fault applied, or empty
    std::string error;           // why the envelope was refused, or empty
    std::string note;            // what the handler flagged (a refused purchase), or empty

    static constexpr std::size_t kWholeBytes = 4 * 1024;
    // Header values longer than this keep only their start.
    static constexpr std::size_t kHeaderBytes = 1024;

    // The header names alone, in order.
    std::vector<std::string> HeaderNames() const;
    // What the entry holds, as text: what the log's bound counts.
    std::size_t Bytes() const;
};

// Keeps a deciphered part in `whole` or `excerpt` as LoggedRequest describes; `object` has
// had its secrets replaced. Returns its digest.
std::string KeepLoggedPart(const Zavel::Common::Json::JsonObject& object,
                           std::optional<Zavel::Common::Json::JsonObject>& whole,
                           std::string& excerpt, std::size_t& wholeBytes);

// The latest requests of a server run, in arrival order; beyond `capacity` entries or
// `byteCapacity` bytes (LoggedRequest::Bytes) the oldest go. Safe from any thread.
class RequestLog {
public:
    static constexpr std::size_t kCapacity = 10000;
    static constexpr std::size_t kByteCapacity = 8 * 1024 * 1024;

    explicit RequestLog(std::size_t capacity = kCapacity, std::size_t byteCapacity = kByteCapacity);

    void Add(LoggedRequest entry);
    std::vector<LoggedRequest> Entries() const;
    // Those of one path.
    std::vector<LoggedRequest> EntriesFor(const std::string& path) const;
    std::size_t Size() const;
    std::size_t Bytes() const;
    void Clear();

private:
    mutable std::mutex mutex;
    std::size_t capacity;
    std::size_t byteCapacity;
    std::size_t bytes = 0;
    std::deque<LoggedRequest> entries;
};

}  // namespace localserver
