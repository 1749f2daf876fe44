#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/StagecharaLoadStageResponse.h"
#include "Scenes/StagecharaStage/DataPack/StagecharaAnimationPack.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
class ObjectTemplateAsset;
class SceneObject;
}  // namespace engine
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Scenes::StagecharaStage::DataPack {
struct StagecharaMassMissionDetailData;
}

namespace Zavel::Scenes::StagecharaStage::UIComponent {

namespace UIMass {
class UIStagecharaBaseMass;
}
class UIStagecharaLine;
class UIStagecharaMassPopup;
class UIStagecharaScroll;

// The visible board: the card's pictures, the all-clear panel, one view per mass at the place
// of its id in the layout, one per active line, the scroll, and the mass popup.
class UIStagecharaStageMain : public engine::Component {
public:
    using Response = Zavel::Common::Network::Http::Protocol::StagecharaLoadStageResponse;
    using MassResVo = Zavel::Common::Network::Http::Protocol::Data::StagecharaMassResVo;

    void LoadResources(Zavel::Common::Utility::LoadChecker* checker, const Response& response);
    // The answer and the records live with the scene, as long as this view.
    void Initialize(const Response& response, DataPack::StagecharaBoardRecords& records);
    // The after-play step: every pack at once, then one report of the masses it moved.
    void StartAnimation(const Response& response,
                        const std::vector<DataPack::StagecharaAnimationPack>& packs,
                        const DataPack::LineIndex& lineIndex);
    void OnUpdate() override;

    UIMass::UIStagecharaBaseMass* MassView(const std::string& massId) const;
    UIStagecharaLine* LineView(const std::string& lineId) const;
    UIStagecharaMassPopup* Popup() const;
    UIStagecharaScroll* Scroll() const;

private:
    void findParts();
    void updateAllClearUI(const Response& response);
    engine::SceneObject* makeMass(MassResVo& mass);
    engine::SceneObject* makeLine(const DataPack::LineResVo& line, engine::SceneObject& place);
    void onShowMissionDetail(const DataPack::StagecharaMassMissionDetailData& detail);
    void closePopup();
    MassResVo* findMass(const std::string& massId) const;
    void redrawLinesOf(const std::string& massId, const DataPack::LineIndex& lineIndex);

    engine::Ref<engine::SceneObject> scrollArea;
    engine::Ref<engine::SceneObject> objectMass;
    engine::Ref<engine::SceneObject> objectLine;
    engine::Ref<engine::SceneObject> objectMissionDetailArea;
    engine::Ref<engine::SceneObject> objectAllClear;
    engine::Ref<engine::SceneObject> objectAllCleared;
    engine::Ref<UIStagecharaScroll> scroll;
    std::shared_ptr<engine::ObjectTemplateAsset> templateLine1;
    std::shared_ptr<engine::ObjectTemplateAsset> templateLine2;
    std::shared_ptr<engine::ObjectTemplateAsset> templateMass;
    engine::SpritePtr spriteCharaBg;
    engine::SpritePtr spriteCharaCenter;
    engine::SpritePtr spriteClearRewardItem;
    std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>> dictMassUi;
    std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>> dictLineUi;
    const Response* response = nullptr;
    DataPack::StagecharaBoardRecords* records = nullptr;
};

}  // namespace Zavel::Scenes::StagecharaStage::UIComponent
