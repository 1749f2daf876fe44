#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::Animation {
class AnimationPlayer;
}
namespace Zavel::Common::UIComponents {
class UIButton;
class UITouchArea;
}  // namespace Zavel::Common::UIComponents
namespace engine {
class Image;
}

namespace Zavel::Scenes::StageMap {

// The cut-in's background: the map's background pictures shuffled over its slots; slots
// without a picture are hidden, and a short set is reported once per map.
class StageMapStageClearCutinPopupBackground : public engine::Component {
public:
    void Initialize(const std::string& stageMapId);

    // Template.
    std::vector<engine::Ref<engine::Image>> imageList;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

// The row of slide thumbnails, slot i for slide i + 1, each with "In" and "Out". A slide
// beyond the slots plays without a thumbnail.
class StageMapStageClearCutinPopupSubImage : public engine::Component {
public:
    void Initialize(const std::string& stageMapId, const std::string& stageId);
    // The slide that stops being current.
    void PlayIn(int slideNo);
    // The slide that becomes current.
    void PlayOut(int slideNo);

    // Template.
    std::vector<engine::Ref<engine::Image>> imageList;
    std::vector<engine::Ref<Zavel::Common::Animation::AnimationPlayer>> animationList;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void play(int slideNo, const char* clip);
};

// What shows after the last slide: a touch anywhere closes, the two buttons page.
class StageMapStageClearCutinPopupUI : public engine::Component {
public:
    void Initialize(std::function<void()> okCallback, std::function<void()> prevCallback,
                    std::function<void()> nextCallback);
    void SetNextButtonEnable(bool isEnable);
    void SetPrevButtonEnable(bool isEnable);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UITouchArea> closeTouchArea;
    engine::Ref<Zavel::Common::UIComponents::UIButton> prevButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> nextButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> explanationButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::StageMap
