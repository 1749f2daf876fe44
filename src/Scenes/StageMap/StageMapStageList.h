#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Resource/AssetBundle/AssetBundleItem.h"
#include "Scenes/StageMap/IStageMapFuboMediator.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class SceneObject;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::StageMap {

class StageMapDataPack;
class StageMapStage;

// The stages of the map at the places of the map's position list, in the answer's order, and
// what the map does with them as a group: the in-animation, the star-get of the stage just
// played, the open sequence and replay mode. Each stands under a "RotationLayer" of its place.
class StageMapStageList : public IStageMapFuboMediator {
public:
    using AssetBundleItem = Zavel::Common::Resource::AssetBundle::AssetBundleItem;
    using StageTap = std::function<void(StageMapStage&)>;

    // The template of a stage type on a map type, none for a stage the map does not make.
    static std::optional<AssetBundleItem> TemplateOf(int stageType, const std::string& stageId,
                                                     bool isHardMap);

    // The position list and every stage stand when it returns; the stages' pictures count on
    // `loadChecker` (may be null).
    StageMapStageList(engine::SceneObject& layer, std::shared_ptr<StageMapDataPack> dataPack,
                      Zavel::Common::Utility::LoadChecker* loadChecker, StageTap onTap,
                      StageTap onReplay);

    // The size of the position list, which sets the scroll range.
    engine::Vec2 Size() const;
    // Where the stage stands on the layer; none for a stage the list does not hold.
    std::optional<engine::Vec2> GetOnLayerPosition(const std::string& stageId) const override;
    std::optional<engine::Vec2> GetOnLayerFuboPosition(const std::string& stageId) const override;
    void EnterFubo(const std::string& stageId) override;
    void OutOfFubo(const std::string& stageId) override;
    StageMapStage* Find(const std::string& stageId) const;
    const std::vector<engine::Ref<StageMapStage>>& Stages() const { return stages; }
    // Of the stages that are neither secret nor viewers (for the last, viewers count), in
    // `sortOrder` and list order among equals; empty when none qualifies.
    std::string GetFirstStageId() const;
    std::string GetLastStageId() const;

    // The stages come in together.
    void PlayInAnimation();
    // Every stage, with its height on the layer.
    void OnScroll(float scrollValue);
    // Every stage, open or not, in list order.
    void ChangeReplayEffectMode(bool isReplayMode);
    // True when the stage waits for a state change; the task then plays it.
    bool IsStarGetWaiting(const std::string& stageId) const;
    engine::Task PlayStarGetAnimation(std::string stageId);
    // The newly opened stages open one after another, each after `scrollTo` brought it into
    // view; the one the mascot walks to opens last.
    engine::Task PlayOpenAnimation(std::function<engine::Task(std::string)> scrollTo);

private:
    void placeStages(engine::SceneObject& positionList,
                     Zavel::Common::Utility::LoadChecker* loadChecker);

    std::shared_ptr<StageMapDataPack> dataPack;
    StageTap onTap;
    StageTap onReplay;
    engine::Ref<engine::SceneObject> layer;
    engine::Ref<engine::SceneObject> positionList;
    std::vector<engine::Ref<StageMapStage>> stages;
};

}  // namespace Zavel::Scenes::StageMap
