#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class GraphicEffect;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::StageMap {

// The map's picture behind the road, which a clear cut-in fades to grey and back.
class StageMapBackground : public engine::Component {
public:
    static constexpr double kFadeSeconds = 0.8;

    // Places the map's background under `layer` once its template has loaded (counted on
    // `loadChecker`, may be null); a map without one is reported once and has none.
    static void Create(engine::SceneObject& layer, const std::string& stageMapId,
                       Zavel::Common::Utility::LoadChecker* loadChecker,
                       std::function<void(StageMapBackground&)> onCreated);

    // Each fades the tone over kFadeSeconds from where it stands; the two run independently,
    // so the one started last has the last word.
    void ToGrayscale();
    void ToNormal();
    // 0 shows the picture as it is, 1 fully grey.
    float ToneLevel() const;

    // The picture's tone effect, from the template.
    engine::Ref<engine::GraphicEffect> backGroundColorEffect;

private:
    engine::Task fade(bool toGrey);
};

}  // namespace Zavel::Scenes::StageMap
