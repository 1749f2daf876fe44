#pragma once

#include <memory>

#include "Scenes/SceneDataPack.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes {

// The root behaviour of every scene: the scene change calls these in its fixed order.
class SceneBase : public engine::Component {
public:
    // Whether the change may open the screen without waiting for SceneManager::OpenTransition.
    virtual bool IsAutoTransitionOpen() const { return true; }
    virtual void OverwriteEventSystemPixelDragThreshold();
    // Stepped once per frame; the change waits until it has ended.
    virtual engine::Task LoadResources(std::shared_ptr<SceneDataPack> dataPack) = 0;
    virtual void Initialize(std::shared_ptr<SceneDataPack> dataPack) = 0;
    // After the loading screen is gone, just before the open transition starts.
    virtual void PrepareTransitionOpen() {}
    // The change is complete; overrides call the base.
    virtual void OnTransitionOpened();

    static constexpr const char* AppControllerTemplate = "InBuild/Common/ZavelAppController";

protected:
    // Overrides call the base first.
    void OnCreate() override;
};

}  // namespace Zavel::Scenes
