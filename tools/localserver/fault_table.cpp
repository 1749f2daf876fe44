/*
 * Keeps the faults by path behind one mutex, so tests can change them while requests are being
 * answered. Set and Clear normalize the path, but Take looks it up as given, so its caller must
 * pass the normalized form.
 */
#include "tools/localserver/fault_table.h"

#include <charconv>

#include "tools/localserver/request_path.h"

namespace localserver {

void FaultTable::Set(const std::string& path, Fault fault) {
    std::lock_guard lock(mutex);
    faults[NormalizePath(path)] = std::move(fault);
}

void FaultTable::Clear(const std::string& path) {
    std::lock_guard lock(mutex);
    faults.erase(NormalizePath(path));
}

void FaultTable::ClearAll() {
    std::lock_guard lock(mutex);
    faults.clear();
}

std::optional<Fault> FaultTable::Take(const std::string& path) {
    std::lock_guard lock(mutex);
    const auto it = faults.find(path);
    if (it == faults.end()) {
        return std::nullopt;
    }
    // Copied first, because the entry may be erased below. A fault with 2 calls left drops to 1,
    // then to 0 and goes; a negative count is never lowered.
    Fault fault = it->second;
    if (it->second.remaining > 0 && --it->second.remaining == 0) {
        faults.erase(it);
    }
    return fault;
}

bool FaultTable::SetFromText(std::string_view text) {
    // The first '=' separates, so a fault's message may contain others.
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) {
        return false;
    }
    std::string_view path = text.substr(0, equals);
    std::optional<Fault> fault = Fault::Parse(text.substr(equals + 1));
    if (!fault) {
        return false;
    }
    if (const auto star = path.find('*'); star != std::string_view::npos) {
        const std::string_view count = path.substr(star + 1);
        const auto [end, error] =
            std::from_chars(count.data(), count.data() + count.size(), fault->remaining);
        // "PATH*", "PATH*0" and "PATH*2x" are refused. Without a '*', `remaining` stays at -1.
        if (error != std::errc() || end != count.data() + count.size() || fault->remaining < 1) {
            return false;
        }
        path = path.substr(0, star);
    }
    if (NormalizePath(std::string(path)).empty()) {
        return false;
    }
    // Set takes the lock itself, and std::mutex is not recursive, so it must not be held here.
    Set(std::string(path), *fault);
    return true;
}

}  // namespace localserver
