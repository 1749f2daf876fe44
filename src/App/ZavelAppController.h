#pragma once

#include <string>

#include "Common/SingletonComponent.h"

namespace Zavel::App {

// The root of the process: made once by the first scene, it fixes the engine-wide settings and
// creates the process-wide managers in a fixed order, each one existing before the next.
class ZavelAppController : public Common::SingletonComponent<ZavelAppController> {
public:
    static constexpr int FrameRate = 60;

    // Template paths, set by the controller's template. A manager whose path is empty or not
    // registered is made bare, as its first use would make it.
    std::string middlewareInitializerTemplate;
    std::string middlewareErrorHandlerTemplate;
    std::string networkLoadingTemplate;
    std::string popupManagerTemplate;
    std::string transitionAnimatorTemplate;
    std::string sceneManagerTemplate;
    std::string soundManagerTemplate;
    std::string touchStopperTemplate;
    std::string touchEffectManagerTemplate;
    std::string noticeManagerTemplate;
    std::string androidBackKeyManagerTemplate;

    // Where a build would show the player's customer id; this one shows none.
    void ShowCustomerIdText(const std::string&) {}

protected:
    void OnCreate() override;

private:
    template <class T>
    void MakeManager(const std::string& path);
    void MakeObject(const std::string& path);
};

}  // namespace Zavel::App
