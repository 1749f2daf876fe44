#pragma once

#include <memory>
#include <string>

namespace Zavel::Common::Error {

// Opens the Error scene: SceneManager.LoadScene(Error, its data pack, no
// transition, no loading screen), which is accepted even during another
// change. The Error scene's host replaces the stand-in once that scene exists;
// until then the stand-in runs the fatal report on a kept object of its own and
// ends the application.
class IErrorSceneHost {
public:
    virtual ~IErrorSceneHost() = default;
    virtual void LoadErrorScene(const std::string& errorMessage, const std::string& stackTrace) = 0;

    static IErrorSceneHost& Current();
    // Null restores the stand-in.
    static void SetCurrent(std::shared_ptr<IErrorSceneHost> host);
};

}  // namespace Zavel::Common::Error
