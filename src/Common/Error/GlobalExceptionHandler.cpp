#include "Common/Error/GlobalExceptionHandler.h"

// Ahead of Scenes/Common/..., whose namespace would capture the
// "Common::Json" that SceneBuildIndex.h names.
#include "Scenes/SceneManager.h"

#include <exception>
#include <memory>
#include <thread>

#include "Common/ZavelAppController.h"
#include "Scenes/Error/ErrorSceneDataPack.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::Error {
namespace {

std::thread::id mainThread;
bool isRegistered = false;

void LoadErrorScene(const std::string& condition, const std::string& stackTrace) {
    // The road belongs to the app its controller made: a runtime without one (a tool's, a
    // test's after its app has ended) has no scene manager to take it.
    if (!engine::Runtime::Exists() || !engine::SceneObject::FindFirstActive<ZavelAppController>()) {
        return;
    }
    try {
        Scenes::SceneManager::Instance()->LoadScene(
            Scenes::SceneBuildIndex::Error,
            std::make_shared<Scenes::Error::ErrorSceneDataPack>(condition, stackTrace),
            Transition::Pattern::None,
            Loading::ScreenLoading::ScreenLoadingParameter(Loading::ScreenLoading::Pattern::None));
    } catch (const std::exception& e) {
        // Thrown here it would only come back to this handler.
        engine::Log::Error(std::string("the Error scene cannot be opened: ") + e.what());
    }
}

}  // namespace

void GlobalExceptionHandler::Initialize() {
    mainThread = std::this_thread::get_id();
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
        engine::Runtime::Current().MainThread().Post(
            [condition, stackTrace] { LoadErrorScene(condition, stackTrace); });
    }
}

}  // namespace Zavel::Common::Error
