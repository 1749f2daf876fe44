#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::Animation {
class AnimationPlayer;
}
namespace engine {
class Image;
}

namespace Zavel::Scenes::StageMap {

class StageMapStageClearCutinPopupText;

// One slide of a cut-in: its picture and its text. The entry plays "In", then types the
// text; the exit plays "Out". Neither clip can be cut short, only the typing.
class StageMapStageClearCutinPopupMainImage : public engine::Component {
public:
    // The slide under `layer`, built and hidden; null when its picture or its text template is
    // not in the map's content (or the slide's own template is missing).
    static StageMapStageClearCutinPopupMainImage* Load(engine::SceneObject& layer,
                                                       const std::string& stageMapId,
                                                       const std::string& stageId, int slideNo);

    void PlayInAndTextEffect();
    void SkipInAndTextEffect();
    bool IsPlayInAndTextEffect() const { return isPlayInAndTextEffect; }
    void PlayOutEffect();
    bool IsPlayOutEffect() const { return isPlayOutEffect; }
    StageMapStageClearCutinPopupText* TextEffect() const;

    // Template.
    engine::Ref<engine::Image> image;
    engine::Ref<engine::SceneObject> textRoot;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task doInAndText();
    engine::Task doOut();
    // Plays the clip when the template has it; a missing one is reported and skipped.
    bool playClip(const char* clip);

    engine::Ref<StageMapStageClearCutinPopupText> textEffect;
    bool isPlayInAndTextEffect = false;
    bool isPlayOutEffect = false;
};

}  // namespace Zavel::Scenes::StageMap
