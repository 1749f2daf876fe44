/*
 * Holds the latest requests in memory, bounded by both their number and their bytes, and drops the
 * oldest to make room. KeepLoggedPart prepares a JSON part for an entry, whole or as an excerpt.
 * RequestLog's methods take the mutex, and its readers return copies made under it.
 */
#include "tools/localserver/request_log.h"

#include "engine/crypto/digest.h"
#include "engine/crypto/hex.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver {

std::vector<std::string> LoggedRequest::HeaderNames() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : headers) {
        names.push_back(name);
    }
    return names;
}

// Must give the same number when an entry is added and when it is dropped, or the log's running
// total drifts.
std::size_t LoggedRequest::Bytes() const {
    std::size_t total = path.size() + envelopeDigest.size() + commonExcerpt.size() +
                        bodyExcerpt.size() + commonDigest.size() + bodyDigest.size() +
                        tokenState.size() + fault.size() + error.size() + note.size() + wholeBytes;
    for (const auto& [name, value] : headers) {
        total += name.size() + value.size();
    }
    return total;
}

// The digest covers the full text even when only an excerpt is kept. `wholeBytes` is added to, so
// several parts of one entry can share it.
std::string KeepLoggedPart(const Json::JsonObject& object, std::optional<Json::JsonObject>& whole,
                           std::string& excerpt, std::size_t& wholeBytes) {
    const std::string text = ToJsonText(Object(object));
    if (text.size() <= LoggedRequest::kWholeBytes) {
        whole = object;
        wholeBytes += text.size();
    } else {
        excerpt = text.substr(0, LoggedRequest::kWholeBytes);
    }
    return engine::ToHex(engine::Sha1(engine::BytesFromString(text)));
}

RequestLog::RequestLog(std::size_t capacity, std::size_t byteCapacity)
    : capacity(capacity), byteCapacity(byteCapacity) {}

void RequestLog::Add(LoggedRequest entry) {
    std::lock_guard lock(mutex);
    const std::size_t size = entry.Bytes();
    // Refused before the loop, which would otherwise empty the log for an entry that can never
    // fit.
    if (capacity == 0 || size > byteCapacity) {
        return;
    }
    // With room for 100 bytes and entries of 40, 30 and 20 held, adding 50 drops only the 40: the
    // remaining 50 and the new 50 just fit.
    while (!entries.empty() && (entries.size() >= capacity || bytes + size > byteCapacity)) {
        bytes -= entries.front().Bytes();
        entries.pop_front();
    }
    bytes += size;
    entries.push_back(std::move(entry));
}

std::vector<LoggedRequest> RequestLog::Entries() const {
    std::lock_guard lock(mutex);
    return {entries.begin(), entries.end()};
}

std::vector<LoggedRequest> RequestLog::EntriesFor(const std::string& path) const {
    std::lock_guard lock(mutex);
    std::vector<LoggedRequest> found;
    for (const auto& entry : entries) {
        if (entry.path == path) {
            found.push_back(entry);
        }
    }
    return found;
}

std::size_t RequestLog::Size() const {
    std::lock_guard lock(mutex);
    return entries.size();
}

std::size_t RequestLog::Bytes() const {
    std::lock_guard lock(mutex);
    return bytes;
}

void RequestLog::Clear() {
    std::lock_guard lock(mutex);
    entries.clear();
    bytes = 0;
}

}  // namespace localserver
