#include "tools/localserver/request_log.h"

namespace localserver {

std::vector<std::string> LoggedRequest::HeaderNames() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : headers) {
        names.push_back(name);
    }
    return names;
}

RequestLog::RequestLog(std::size_t capacity) : capacity(capacity) {}

void RequestLog::Add(LoggedRequest entry) {
    std::lock_guard lock(mutex);
    if (capacity == 0) {
        return;
    }
    if (entries.size() >= capacity) {
        entries.pop_front();
    }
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

void RequestLog::Clear() {
    std::lock_guard lock(mutex);
    entries.clear();
}

}  // namespace localserver
