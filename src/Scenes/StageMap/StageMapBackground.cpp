/*
 * Loads a map's background picture, attaches it to a layer and fades its tone between normal and
 * grey. Create finishes in a load callback, so the caller receives the component through onCreated
 * rather than as a return value. The fades run as tasks that write the tone effect once a frame.
 */
#include "Scenes/StageMap/StageMapBackground.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/StageMapIdLoader.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/StageMap/StageMapReport.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/graphic_effect.h"

namespace Zavel::Scenes::StageMap {

void StageMapBackground::Create(engine::SceneObject& layer, const std::string& stageMapId,
                                Zavel::Common::Utility::LoadChecker* loadChecker,
                                std::function<void(StageMapBackground&)> onCreated) {
    // The layer may be destroyed while the template loads, so the callback holds a reference it
    // can test instead of a plain one.
    engine::Ref<engine::SceneObject> target = &layer;
    Zavel::Common::Resource::AssetBundle::Loader::IdLoader::StageMapIdLoader::
        LoadStageMapBackground(stageMapId, loadChecker,
                               [target, stageMapId, onCreated = std::move(onCreated)](
                                   std::shared_ptr<engine::ObjectTemplateAsset> asset) {
                                   engine::SceneObject* made = Common::InstantiateTemplate(asset);
                                   if (!made) {
                                       ReportOnce("no stage map background for " + stageMapId);
                                       return;
                                   }
                                   // The picture already exists but has no parent yet, so it must
                                   // be destroyed here or it would be left behind.
                                   if (!target) {
                                       engine::SceneObject::Destroy(made);
                                       return;
                                   }
                                   made->SetParent(target.Get(), false);
                                   auto* background = made->AddComponent<StageMapBackground>();
                                   // May be null when the template has no such effect; ToneLevel
                                   // then gives 0 and the fades change nothing.
                                   background->backGroundColorEffect =
                                       made->GetComponent<engine::GraphicEffect>();
                                   // Called last, so the receiver can fade at once; it is not
                                   // called when the template or the layer is missing.
                                   if (onCreated) {
                                       onCreated(*background);
                                   }
                               });
}

void StageMapBackground::ToGrayscale() {
    StartTask(fade(true));
}

void StageMapBackground::ToNormal() {
    StartTask(fade(false));
}

float StageMapBackground::ToneLevel() const {
    return backGroundColorEffect ? backGroundColorEffect->ToneLevel() : 0;
}

engine::Task StageMapBackground::fade(bool toGrey) {
    double elapsed = 0;
    // The tone depends on elapsed time, not on the frame count: 0.2 s into the 0.8 s fade the rate
    // is 0.25, giving tone 0.25 towards grey or 0.75 towards normal.
    while (elapsed < kFadeSeconds) {
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
        // The last frame usually overshoots, so the rate is capped: 0.82 s would give 1.025, and
        // the cap makes the fade end at exactly 1 or 0.
        const float rate = static_cast<float>(std::min(1.0, elapsed / kFadeSeconds));
        // Tested on every frame, since the effect can disappear between two of them.
        if (backGroundColorEffect) {
            backGroundColorEffect->SetToneLevel(toGrey ? rate : 1 - rate);
        }
    }
}

}  // namespace Zavel::Scenes::StageMap
