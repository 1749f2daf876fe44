/*
 * Listens to the engine's log and passes exception entries to the loader given to Initialize.
 * LogCallback filters by type and picks the thread; LoadErrorScene makes the call on the main
 * thread. The state is file-wide, so Initialize has to run before an exception can be handled.
 */
#include "Common/Error/GlobalExceptionHandler.h"

#include <exception>
#include <thread>

#include "engine/core/runtime.h"

namespace Zavel::Common::Error {
namespace {

std::thread::id mainThread;
bool isRegistered = false;
GlobalExceptionHandler::ErrorSceneLoader errorSceneLoader;

void LoadErrorScene(const std::string& condition, const std::string& stackTrace) {
    if (!errorSceneLoader) {
        return;
    }
    try {
        errorSceneLoader(condition, stackTrace);
    } catch (const std::exception& e) {
        // Thrown here it would only come back to this handler.
        engine::Log::Error(std::string("the Error scene cannot be opened: ") + e.what());
    }
}

}  // namespace

void GlobalExceptionHandler::Initialize(ErrorSceneLoader loader) {
    mainThread = std::this_thread::get_id();
    errorSceneLoader = std::move(loader);
    // A later call replaces the thread and the loader but adds no second listener, which would
    // open the scene twice for one exception.
    if (isRegistered) {
        return;
    }
    isRegistered = true;
    engine::Log::AddListener([](const engine::LogMessage& message) {
        LogCallback(message.condition, message.stackTrace, message.type);
    });
}

void GlobalExceptionHandler::LogCallback(const std::string& condition,
                                         const std::string& stackTrace, engine::LogType type) {
    if (type != engine::LogType::Exception) {
        return;
    }
    if (std::this_thread::get_id() == mainThread) {
        LoadErrorScene(condition, stackTrace);
        return;
    }
    if (engine::Runtime::Exists()) {
        // The strings are captured by copy, since the log's references may be gone when the main
        // thread runs this.
        engine::Runtime::Current().MainThread().Post(
            [condition, stackTrace] { LoadErrorScene(condition, stackTrace); });
    }
}

}  // namespace Zavel::Common::Error
