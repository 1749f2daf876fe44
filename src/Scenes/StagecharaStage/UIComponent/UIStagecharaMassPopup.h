#pragma once

#include <functional>
#include <string>

#include "Common/Network/Http/Protocol/Data/StagecharaMassResVo.h"
#include "engine/core/component.h"

namespace Zavel::Scenes::StagecharaStage::DataPack {
struct StagecharaMassMissionDetailData;
}

namespace Zavel::Scenes::StagecharaStage::UIComponent {

// A mass's mission over the board, standing above its mass: the kind's panel, the number, the
// record, the sentence, and the easy mode while it is not bought.
class UIStagecharaMassPopup : public engine::Component {
public:
    using MassResVo = Zavel::Common::Network::Http::Protocol::Data::StagecharaMassResVo;
    static constexpr float popupY = 185;

    // The base, the label and the texts of a mission type.
    struct MissionTypePack {
        const char* ObjectBase;
        const char* ObjectLabel;
        const char* MissionTypeMsgId;
        const char* RecordMsgId;
    };

    // Finds its parts among the template's children by name.
    // `onShowMassEasy` runs once the server has sold the easy mode, even when the popup has
    // been closed meanwhile.
    void Show(const DataPack::StagecharaMassMissionDetailData& detail,
              std::function<void()> onShowMassEasy);
    void hide();

    static MissionTypePack makeMissionTypePack(const MassResVo& mass);

    std::string Text(const char* name) const;
    bool IsEasyButtonShown() const;

private:
    void onEasy();

    std::string charaCardId;
    MassResVo* mass = nullptr;
    std::function<void()> onShowMassEasy;
};

}  // namespace Zavel::Scenes::StagecharaStage::UIComponent
