#pragma once

#include <vector>

#include "Scenes/StageMap/StageMapClearPopup.h"

namespace Zavel::Common::Animation {
class AnimationPlayer;
}

namespace Zavel::Scenes::StageMap {

// A normal map's clear popup: the character in three layers over a ticker of the map's
// scene-card stage pictures, which runs leftwards for ever, one width a picture.
class StageMapNormalClearPopup : public StageMapClearPopup {
public:
    // Leftwards, in units a second.
    static constexpr float kTickerSpeed = 100;
    // A picture whose x falls below minus half a width and this wraps to the right end.
    static constexpr float kTickerWrapMargin = 370;

    void Initialize(const Response& response, std::function<void()> onClose,
                    std::function<void()> playMapBgm);

    const std::vector<engine::Ref<engine::SceneObject>>& TickerPictures() const {
        return scrollSceneCardImageList;
    }
    float SceneCardWidth() const { return sceneCardWidth; }

    // Template.
    engine::Ref<engine::Image> scrollCharacterImage;
    engine::Ref<engine::Image> characterAddImage;
    // The ticker stands still while it plays.
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> scrollAnimationTimerAnimation;
    engine::Ref<engine::SceneObject> sceneCardScrollRoot;
    engine::Ref<engine::Image> scrollSceneCardImageBase;

protected:
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void buildTicker(const Response& response);

    std::vector<engine::Ref<engine::SceneObject>> scrollSceneCardImageList;
    float sceneCardWidth = 0;
};

}  // namespace Zavel::Scenes::StageMap
