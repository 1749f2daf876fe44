#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Common/Master/Data/StagemapStageClearEffectExplanationMaster.h"

#include "Common/Popup/PopupBase.h"
#include "Scenes/StageMap/StageMapClearEffectHost.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::UIComponents {
class UITouchArea;
}
namespace Zavel::Common::Network::Http::Protocol {
struct StageMapInfoResponse;
}

namespace Zavel::Scenes::StageMap {

class StageMapStageClearCutinPopupMainImage;
class StageMapStageClearCutinPopupSubImage;
class StageMapStageClearCutinPopupUI;

// A stage's story told as a cut-in: its slides one after the other over shuffled background
// pictures and a row of thumbnails, each typing its text, to the stage's story music, with the
// map in its view mode and its background greyed until it closes. A touch
// hurries a slide's typing; after the last the player pages back and forth and a touch
// closes. The slides are the map's content from slide 1 up to the first that is missing.
class StageMapStageClearCutinPopup : public Zavel::Common::Popup::PopupBase {
public:
    using Response = Zavel::Common::Network::Http::Protocol::StageMapInfoResponse;

    // Null, after `onClose` has run, when the stage has no slide 1 or the template is
    // missing: nothing else changes then.
    static StageMapStageClearCutinPopup* Play(const Response& response, const std::string& stageId,
                                              std::function<void()> onClose,
                                              StageMapClearEffectHost host);

    const std::string& StageId() const { return stageId; }
    int NowSlideNo() const { return nowSlideNo; }
    // Known once the last slide has shown; 0 before.
    int MaxSlideNo() const { return maxSlideNo; }
    StageMapStageClearCutinPopupMainImage* MainImage() const;
    // The buttons, once the last slide has shown.
    StageMapStageClearCutinPopupUI* UI() const;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UITouchArea> touchArea;
    engine::Ref<engine::SceneObject> layerBackground;
    engine::Ref<engine::SceneObject> layerSubImage;
    engine::Ref<engine::SceneObject> layerMainImage;
    engine::Ref<engine::SceneObject> layerUI;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task doPlay();
    void showButtons();
    // Browsing: the shown slide is replaced without an exit, its entry starts at once.
    void page(int step);
    void close();

    std::string stageMapId;
    std::string stageId;
    // The stage's characters, looked up from the buttons after the last slide.
    std::vector<Zavel::Common::Master::Data::StagemapStageClearEffectExplanationMaster>
        explanations;
    std::function<void()> onCloseCallback;
    StageMapClearEffectHost host;
    engine::Ref<StageMapStageClearCutinPopupMainImage> mainImage;
    engine::Ref<StageMapStageClearCutinPopupSubImage> subImage;
    engine::Ref<StageMapStageClearCutinPopupUI> ui;
    int nowSlideNo = 1;
    int maxSlideNo = 0;
    bool isSkipEffect = false;
};

}  // namespace Zavel::Scenes::StageMap
