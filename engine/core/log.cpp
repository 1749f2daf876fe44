/*
 * Each log call becomes a LogMessage, printed to stderr and handed to the listeners on the calling
 * thread. Ordinary calls pass through EmitIfEnabled and are dropped while logging is off;
 * Unhandled goes straight to Emit, where the switch mutes only its echo. One process-wide state
 * holds the listeners under a mutex and the two switches as atomics, which are read without the
 * lock.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, LogListener>> listeners;
    // Removal does not give an id back, so a stale id does not hit a later listener.
    int nextId = 1;
    std::atomic<bool> enabled{true};
    std::atomic<bool> echo{true};
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* TypeName(LogType type) {
    switch (type) {
        case LogType::Log:
            return "log";
        case LogType::Warning:
            return "warning";
        case LogType::Error:
            return "error";
        case LogType::Exception:
            return "exception";
    }
    return "?";
}

void Emit(const LogMessage& message, bool echo) {
    LogState& state = State();
    if (echo) {
        std::fprintf(stderr, "[%s] %s%s%s\n", TypeName(message.type), message.condition.c_str(),
                     message.stackTrace.empty() ? "" : "\n  at ", message.stackTrace.c_str());
    }
    // Copy the listeners so that one may add or remove listeners while called.
    std::vector<std::pair<int, LogListener>> listeners;
    {
        std::lock_guard lock(state.mutex);
        listeners = state.listeners;
    }
    // Called with the mutex free, since it is not recursive and a listener that adds another would
    // deadlock. A listener removed by another thread after the copy can still get this message.
    for (auto& [id, listener] : listeners) {
        listener(message);
    }
}

void EmitIfEnabled(LogType type, std::string_view text, std::string_view where = {}) {
    if (!State().enabled) {
        return;
    }
    Emit({std::string(text), std::string(where), type}, State().echo);
}

}  // namespace

void Log::Info(std::string_view text) {
    EmitIfEnabled(LogType::Log, text);
}
void Log::Warning(std::string_view text) {
    EmitIfEnabled(LogType::Warning, text);
}
void Log::Error(std::string_view text) {
    EmitIfEnabled(LogType::Error, text);
}
void Log::Exception(const std::exception& e, std::string_view where) {
    EmitIfEnabled(LogType::Exception, e.what(), where);
}

void Log::Unhandled(std::exception_ptr error, std::string_view where) {
    Emit({DescribeException(error), std::string(where), LogType::Exception},
         State().echo && State().enabled);
}

void Log::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool Log::IsEnabled() {
    return State().enabled;
}
void Log::SetEcho(bool echo) {
    State().echo = echo;
}

int Log::AddListener(LogListener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    int id = state.nextId++;
    state.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [id](const auto& entry) { return entry.first == id; });
}

std::string DescribeException(std::exception_ptr error) {
    // Rethrowing a null exception_ptr is undefined, so it is answered first.
    if (!error) {
        return "unknown error";
    }
    try {
        // An exception_ptr cannot be inspected directly; throwing it again lets the handlers sort
        // it by type.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "non-standard exception";
    }
}

}  // namespace engine
