/*
 * Declares the stage block component, whose public references belong to the template and whose
 * Init fills them with one stage's data.
 */
#pragma once

#include <vector>

#include "Common/Network/Http/Protocol/Data/StageMapPuzzleSetupData.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/PuzzleSetup/UIComponents/UIChallengeList.h"
#include "Scenes/PuzzleSetup/UIComponents/UITotalChallengeList.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::PuzzleSetup::UIComponents {

// The setup's top block: which stage is about to be played, its silhouette, clear condition,
// high score and star challenges.
class UPuzzleSetupStageInfo : public engine::Component {
public:
    using StageMapPuzzleSetupData =
        Zavel::Common::Network::Http::Protocol::Data::StageMapPuzzleSetupData;

    // Reads the data during the call and copies the challenges it keeps; the checker is passed on
    // to the silhouette's sprite request.
    void Init(const StageMapPuzzleSetupData& data, Zavel::Common::Utility::LoadChecker* checker);

    // Template.
    engine::Ref<engine::Image> nomalStagemapImage;
    // showSilhouette uses either this image or the normal one and deactivates the owner of the
    // other.
    engine::Ref<engine::Image> bossStagemapImage;
    engine::Ref<engine::Image> panelBg;
    // The two backgrounds for panelBg, chosen together with the silhouette by stage type.
    engine::SpritePtr nomalStagePanel;
    engine::SpritePtr bossStagePanel;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> stagemapNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> stageNameText;
    // Parent of the clear condition object that Init creates.
    engine::Ref<engine::SceneObject> clearConditionTextRoot;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> highScoreText;
    // Init activates the owner of one of these two lists and deactivates the other's.
    engine::Ref<UIChallengeList> challengeList;
    engine::Ref<UITotalChallengeList> totalChallengeList;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void showSilhouette(const StageMapPuzzleSetupData& data,
                        Zavel::Common::Utility::LoadChecker* checker);

    // Filled anew by each Init in the order of the stage's challenges, which decides the clear
    // condition shown.
    std::vector<UIChallengeText::StageChallengeData> clearTypeChallengeList;
    std::vector<UIChallengeText::StageChallengeData> starTypeChallengeList;
};

}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
