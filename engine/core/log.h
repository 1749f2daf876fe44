#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

// One log line as listeners receive it. `stackTrace` names where an unhandled
// exception was caught; C++ gives no portable call stack, so the engine records
// the component and hook (or the thread) that was running.
struct LogMessage {
    std::string condition;
    std::string stackTrace;
    LogType type;
};

using LogListener = std::function<void(const LogMessage&)>;

// The engine's log. Listeners are called on the thread that logs, from every
// thread; they must not block. The output switch silences the game's own log
// calls but never an unhandled exception: the game's failure route listens for
// those even when logging is off.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(const std::exception& e, std::string_view where = {});

    // Reports an exception that nothing caught. Always reaches the listeners.
    static void Unhandled(std::exception_ptr error, std::string_view where);

    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Returns an id for RemoveListener.
    static int AddListener(LogListener listener);
    static void RemoveListener(int id);

    // Whether lines are also written to stderr (on by default; tests may turn it off).
    static void SetEcho(bool echo);
};

// The text of an exception_ptr's exception, or a fixed text for non-std throws.
std::string DescribeException(std::exception_ptr error);

}  // namespace engine
