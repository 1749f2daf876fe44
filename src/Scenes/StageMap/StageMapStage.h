#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "engine/animation/tween.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class Image;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::Animation {
class AnimationPlayer;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::StageMap {

class StageMapBossFigure;
class StageMapStageRippleMaterial;

// One stage on the road: its open or closed look, its stars, the first of the friends who
// cleared it, the label of what clearing it unlocks, and the tap of its open look. In replay
// mode a stage with a clear to tell again shows its replay button instead of taking taps. Its
// record is the scene's copy of the answer's, which only the star-get changes. Its kind adds
// parts of its template: a scene-card stage its picture and ripple, a boss stage the boss's
// figure, a secret stage its lock, a movie stage its name picture; a viewer stage stands only
// once it is open. A stage not shown yet keeps its children held back until its open sequence.
// The stage stands under a "RotationLayer" of its tilted place on the road, which turns it
// upright while the mascot stands on it.
class StageMapStage : public engine::Component {
public:
    using StageData = Zavel::Common::Network::Http::Protocol::Data::StageData;
    using Response = Zavel::Common::Network::Http::Protocol::StageMapInfoResponse;
    using FriendInfo = Response::StageMapFriendInfo;
    static constexpr std::size_t kStarCount = 3;

    // The friend's icon load counts on `loadChecker` (may be null).
    void Initialize(StageData stageData, const Response& response,
                    Zavel::Common::Utility::LoadChecker* loadChecker,
                    std::function<void(StageMapStage&)> onTap,
                    std::function<void(StageMapStage&)> onReplay = nullptr);

    const StageData& Data() const { return stageData; }
    const std::vector<FriendInfo>& Friends() const { return friends; }
    const std::string& StageId() const;
    bool IsOpenLook() const;
    bool IsUnlockLabelShown() const;
    // Stars shown as got, in star order.
    std::vector<bool> StarsGot() const;
    // A challenge of any kind the last play newly cleared.
    bool IsStatusChangeWait() const;
    bool IsReplayButtonShown() const;
    // A boss normal stage has no clear to tell again: it only stops taking taps. A viewer
    // stage keeps its stage button, whose tap then replays at once.
    void ChangeReplayEffectMode(bool isReplayMode);

    // The in-animation: the template's "Default", after which a boss figure follows the scroll.
    void PlayInAnimation();
    // `onLayerY` is the stage's height on the stage layer.
    void OnScroll(float scrollValue, float onLayerY);
    // Its children held back until the open sequence shows them: the boss figure does not come
    // out meanwhile.
    bool IsHeldBack() const { return !heldBackChildren.empty(); }

    // Where the stage's place stands on the stage layer, and where the mascot stands at it: a
    // scene-card stage's mascot stands beside the picture, on the side towards the road's middle.
    engine::Vec2 GetOnLayerPosition() const;
    engine::Vec2 GetOnLayerFuboPosition() const;
    // The mascot arrives: the stage turns upright. It leaves: the stage turns back to its place's
    // tilt, the short way round. A viewer stage turns at once.
    void EnterFubo();
    void OutOfFubo();
    // The open sequence: a newly shown stage comes out ("Show"), then a newly opened one takes
    // its open look ("Open"), each with its sound.
    engine::Task PlayOpenAnimation();
    // A newly opened stage is told as open; then each newly got star plays its effect and
    // sound and turns got, one after another, and is told as known.
    engine::Task PlayStarGetAnimation();

    // Template.
    engine::Ref<engine::SceneObject> normalObject;
    engine::Ref<engine::SceneObject> disableObject;
    engine::Ref<Zavel::Common::UIComponents::UIButton> normalButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> replayButton;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> normalStageNoText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> disableStageNoText;
    std::array<engine::Ref<engine::SceneObject>, kStarCount> starOnObjectList;
    std::array<engine::Ref<engine::SceneObject>, kStarCount> starOffObjectList;
    // Each star's get effect, hidden until its star is got.
    std::array<engine::Ref<Zavel::Common::Animation::AnimationPlayer>, kStarCount>
        starEffectAnimationPlayerList;
    // The first friend's icon, with the marks for more friends and for a clear with items: in its
    // usual place, and aside where the mascot stands on the stage. Either opens the friend list.
    engine::Ref<Zavel::Common::UIComponents::UIButton> friendNormalButton;
    engine::Ref<engine::SceneObject> friendNormalMultiObject;
    engine::Ref<engine::Image> friendNormalProfielIcon;
    engine::Ref<engine::SceneObject> friendNormalUsedIcon;
    engine::Ref<Zavel::Common::UIComponents::UIButton> friendOnFuboButton;
    engine::Ref<engine::SceneObject> friendOnFuboMultiObject;
    engine::Ref<engine::Image> friendOnFuboProfielIcon;
    engine::Ref<engine::SceneObject> friendOnFuboUsedIcon;
    // What clearing the stage unlocks: on the open look, placed clear of the mascot while it
    // stands on the stage (optional), and on the closed look.
    engine::Ref<engine::SceneObject> unlockNormalObject;
    engine::Ref<engine::SceneObject> unlockNormalOnFuboObject;
    engine::Ref<engine::SceneObject> unlockDisableObject;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> unlockNormalText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> unlockNormalOnFuboText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> unlockDisableText;
    // Plays "Default" (in), "Open" and, on a secret stage, "Show".
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> stageAnimationPlayer;
    engine::Ref<engine::SceneObject> openEffectObject;
    // The stage's picture: a scene-card, movie or viewer stage's own, shown once it has come.
    engine::Ref<engine::Image> normalSceneImage;
    engine::Ref<engine::Image> stageNameImage;
    engine::Ref<StageMapStageRippleMaterial> rippleMaterial;
    engine::Ref<StageMapBossFigure> bossFigure;
    // On a secret stage's closed look: what opens it.
    engine::Ref<Zavel::Common::UIComponents::UIButton> lockButton;
    // Where the mascot stands, as offsets from the stage's place: above it, or, on a scene-card
    // stage, left or right of its picture.
    engine::Ref<engine::SceneObject> centerFuboPosition;
    engine::Ref<engine::SceneObject> leftFubo;
    engine::Ref<engine::SceneObject> rightFubo;
    // A scene-card stage's progress towards each star, filled from 0 to 1, and each gauge with
    // its track: a star the stage does not have shows no gauge.
    std::array<engine::Ref<engine::Image>, kStarCount> starGaugeImageList;
    std::array<engine::Ref<engine::SceneObject>, kStarCount> starGaugeObjectList;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void showLook(bool open);
    void showStars();
    void showUnlockLabel();
    engine::Task playStarEffect(std::size_t star);
    engine::Task inAnimation();
    engine::Task playClip(const char* clip);
    // Left of the road's middle line.
    bool standsInLeftHalf() const;
    void holdBackUntilShown();
    void showHeldBack();
    void fillStarGauges();
    engine::SceneObject* rotationLayer() const;
    engine::SceneObject* placeOnRoad() const;
    float placeTilt() const;
    void turnUpright(float from, float to);
    void loadPictures(Zavel::Common::Utility::LoadChecker* loadChecker);
    void setLock(const Response& response);
    void setUnlockLabel(const Response& response);
    void setFriend(const Response& response, Zavel::Common::Utility::LoadChecker* loadChecker);

    StageData stageData;
    std::vector<FriendInfo> friends;
    std::function<void(StageMapStage&)> onTap;
    std::function<void(StageMapStage&)> onReplay;
    // The children the stage had shown before it held them back until its show.
    std::vector<engine::Ref<engine::SceneObject>> heldBackChildren;
    std::string lockText;
    engine::TweenPtr turn;
    float onLayerY = 0;
    bool isUnlockExist = false;
    bool isOnFubo = false;
};

}  // namespace Zavel::Scenes::StageMap
