#pragma once

#include "Common/Network/Http/Protocol/Data/PuzzleType.h"
#include "Common/Network/Http/Protocol/Data/StageMapPuzzleSetupData.h"
#include "Common/Popup/PopupBase.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleSetup/StageRewardListPopup/UIStageRewardPanel.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::PuzzleSetup::StageRewardListPopup {

// What a stage can give: the three-star reward and the chests' drops with their rates. It
// shows once every icon has arrived; its close button destroys it.
class UIStageRewardListPopup : public Zavel::Common::Popup::PopupBase {
public:
    using PuzzleType = Zavel::Common::Network::Http::Protocol::Data::PuzzleType;
    using StageMapPuzzleSetupData =
        Zavel::Common::Network::Http::Protocol::Data::StageMapPuzzleSetupData;

    // Throws std::runtime_error when the downloaded assets hold no such popup, and
    // std::invalid_argument for a puzzle type it has no stage name for.
    static UIStageRewardListPopup* Open(PuzzleType puzzleType,
                                        const StageMapPuzzleSetupData& responseData);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> popupTitleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> stageNameText;
    engine::Ref<UIStageRewardPanel> stageRewardPanel;
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void setStageName(PuzzleType puzzleType, const StageMapPuzzleSetupData& responseData);
    void fill(const StageMapPuzzleSetupData& responseData);
    UIStageRewardPanel* newPanel();
    engine::Task showWhenLoaded();

    Zavel::Common::Utility::LoadChecker loadChecker;
};

}  // namespace Zavel::Scenes::Common::PuzzleSetup::StageRewardListPopup
