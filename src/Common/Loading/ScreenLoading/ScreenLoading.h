#pragma once

#include <optional>

#include "Common/Loading/ScreenLoading/ScreenLoadingParameter.h"
#include "Common/Loading/ScreenLoading/ScreenLoadingPattern.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"

namespace Zavel::Common::Loading::ScreenLoading {

// The screen that covers one scene change. The normal screen reveals its animation only when
// the change takes longer than 0.4 s, and then keeps it at least 1.2 s, so a quick change never
// flashes it and a slow one never cuts it short.
class ScreenLoading : public engine::Component {
public:
    using Pattern = Loading::ScreenLoading::Pattern;

    static constexpr float NormalLoadingDelayTime = 0.4f;
    static constexpr float NormalLoadingShowTime = 1.2f;
    static constexpr const char* NormalTemplate =
        "InBuild/Common/Loading/ScreenLoading/Normal/CanvasNormalLoading";
    static constexpr const char* TipsTemplate =
        "InBuild/Common/Loading/ScreenLoading/Tips/CanvasTips";

    // No parameter stands for the normal screen; a tips parameter without tips data too.
    static ScreenLoading* Create(const std::optional<ScreenLoadingParameter>& param);

    void SetParent(engine::SceneObject* parent, bool worldPositionStays) {
        Owner().SetParent(parent, worldPositionStays);
    }
    bool CanDestroy() const { return canDestroy; }
    bool IsSafeDestroy() const { return pattern != Pattern::Normal; }
    Pattern GetPattern() const { return pattern; }

    // Set by the normal screen's template.
    engine::Ref<engine::SceneObject> bgImageTransform;

protected:
    void OnCloned(const engine::CloneMap& map) override {
        bgImageTransform = map.Remap(bgImageTransform);
    }

private:
    static ScreenLoading* FromTemplate(const char* path, Pattern pattern);
    void Show();
    engine::Task RevealAnimation();

    Pattern pattern = Pattern::None;
    bool canDestroy = true;
};

}  // namespace Zavel::Common::Loading::ScreenLoading
