#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Common/Master/Data/StagemapStageClearEffectExplanationMaster.h"
#include "Common/Network/Http/Protocol/Data/StageMapTextEffectData.h"
#include "Common/Popup/PopupBase.h"
#include "Scenes/StageMap/StageMapClearEffectHost.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::UIComponents {
class UIButton;
class UITouchArea;
}  // namespace Zavel::Common::UIComponents
namespace Zavel::Common::Network::Http::Protocol {
struct StageMapInfoResponse;
}

namespace Zavel::Scenes::StageMap {

// A stage's clear text: its lines one after the other in line order, each in the slot of its
// number with its entry clip, over the stage's story music. A touch hurries every line still to
// come; once all are shown, a touch closes it, and the stage's characters, where the map has
// them, can be looked up. The map stays in its view mode meanwhile.
class StageMapStageClearText : public Zavel::Common::Popup::PopupBase {
public:
    using TextEffectData = Zavel::Common::Network::Http::Protocol::Data::StageMapTextEffectData;
    using Response = Zavel::Common::Network::Http::Protocol::StageMapInfoResponse;

    // The server's size is held within what the slots can show.
    static constexpr int kFontSizeMin = 12;
    static constexpr int kFontSizeMax = 64;

    // Null, after `onClose` has run, when there is nothing to show or the template is
    // missing: the map's view mode is left alone then.
    static StageMapStageClearText* Play(const Response& response, TextEffectData data,
                                        std::function<void()> onClose,
                                        StageMapClearEffectHost host);

    // The line numbers shown so far, in the order shown.
    const std::vector<int>& ShownLines() const { return shownLines; }
    bool IsAllShown() const { return isAllShown; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UITouchArea> touchArea;
    engine::Ref<Zavel::Common::UIComponents::UIButton> explanationButton;
    engine::Ref<engine::SceneObject> tapImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task doPlay(std::string bgm);
    void showLine(engine::SceneObject& slot, const TextEffectData::Data& line);
    void close();

    TextEffectData data;
    std::vector<Zavel::Common::Master::Data::StagemapStageClearEffectExplanationMaster>
        explanations;
    std::function<void()> onCloseCallback;
    StageMapClearEffectHost host;
    std::vector<int> shownLines;
    bool isSkip = false;
    bool isAllShown = false;
};

}  // namespace Zavel::Scenes::StageMap
