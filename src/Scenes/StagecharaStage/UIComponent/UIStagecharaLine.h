#pragma once

#include "Common/Network/Http/Protocol/Data/StagecharaMassResVo.h"
#include "engine/core/component.h"

namespace Zavel::Scenes::StagecharaStage::UIComponent {

// One drawn line of the board: active once both of its masses are reached.
class UIStagecharaLine : public engine::Component {
public:
    using MassResVo = Zavel::Common::Network::Http::Protocol::Data::StagecharaMassResVo;

    // Placed already: lays its dots along the diagonal of its place, falling from upper left
    // for the first look ("Border01"), rising for the second.
    void Initialize(const MassResVo& mass1, const MassResVo& mass2);
    void UpdateUi(const MassResVo& mass1, const MassResVo& mass2);
    bool IsActiveLook() const;
};

}  // namespace Zavel::Scenes::StagecharaStage::UIComponent
