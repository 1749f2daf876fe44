#pragma once

#include <string>
#include <vector>

#include "Common/Master/Data/StagemapStageClearEffectExplanationMaster.h"
#include "Common/Popup/PopupBase.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::StageMap {

class StageMapClearExplanationPopupListData;

// The characters of a stage's story, a row each in the order received, above the cut-in or
// clear text that opened it, which stays open beneath. Its close button is its only action.
class StageMapClearExplanationPopup : public Zavel::Common::Popup::PopupBase {
public:
    using ExplanationMaster =
        Zavel::Common::Master::Data::StagemapStageClearEffectExplanationMaster;

    // The entries of `list` for this map's stage, which get the popup's rows.
    static std::vector<ExplanationMaster> EntriesOf(const std::vector<ExplanationMaster>* list,
                                                    const std::string& stageMapId,
                                                    const std::string& stageId);
    // Shows `button` only when `entries` has one; its tap then opens the popup with them.
    static void SetUpButton(Zavel::Common::UIComponents::UIButton* button,
                            std::vector<ExplanationMaster> entries);
    // A row for each entry. Null, reported once, without its template.
    static StageMapClearExplanationPopup* Open(const std::vector<ExplanationMaster>& entries);

    const std::vector<engine::Ref<StageMapClearExplanationPopupListData>>& Rows() const {
        return rows;
    }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;
    engine::Ref<StageMapClearExplanationPopupListData> listDataCloneBase;
    engine::Ref<engine::SceneObject> scrollAreaRoot;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void initialize(const std::vector<ExplanationMaster>& entries);

    std::vector<engine::Ref<StageMapClearExplanationPopupListData>> rows;
};

}  // namespace Zavel::Scenes::StageMap
