#include "Common/Error/IErrorSceneHost.h"

#include <utility>

#include "Common/Error/FatalReport.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::Error {
namespace {

class FatalReportRunner : public engine::Component {
public:
    void Run(std::string errorMessage, std::string stackTrace) {
        StartTask(FatalReport::SendAndQuit(std::move(errorMessage), std::move(stackTrace)));
    }
};

class StandInErrorSceneHost : public IErrorSceneHost {
public:
    void LoadErrorScene(const std::string& errorMessage, const std::string& stackTrace) override {
        auto* object = engine::SceneObject::Create("ErrorScene");
        // The task runs on this object's component, so the object must outlive a scene change
        // during the wait for the report.
        object->KeepAcrossScenes();
        object->AddComponent<FatalReportRunner>()->Run(errorMessage, stackTrace);
    }
};

std::shared_ptr<IErrorSceneHost>& Installed() {
    static std::shared_ptr<IErrorSceneHost> host = std::make_shared<StandInErrorSceneHost>();
    return host;
}

}  // namespace

// Gives no ownership: SetCurrent may destroy the host behind this reference, so fetch it for each
// use.
IErrorSceneHost& IErrorSceneHost::Current() {
    return *Installed();
}

void IErrorSceneHost::SetCurrent(std::shared_ptr<IErrorSceneHost> host) {
    Installed() = host ? std::move(host) : std::make_shared<StandInErrorSceneHost>();
}

}  // namespace Zavel::Common::Error
