#pragma once

#include <vector>

#include "Common/Network/Http/Protocol/Data/StageData.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/clone_map.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {

// The result's challenge descriptions, one shown at a time and led by its star icon; a
// cleared challenge reads in yellow. A failed stage shows only the failure message.
class UIChallengeText : public engine::Component {
public:
    using StageChallengeData =
        Zavel::Common::Network::Http::Protocol::Data::StageData::StageChallengeData;
    static constexpr engine::Color ClearedChallengeColor{255 / 255.0f, 239 / 255.0f, 58 / 255.0f,
                                                         1};
    static constexpr engine::Color NotClearedChallengeColor{1, 1, 1, 1};

    void Init(bool isStageClear, const std::vector<StageChallengeData>& challengeList);
    void ViewChangeText(int selectIndex);
    void SetTextColor(int index, bool isClear);
    // The counter may be null.
    engine::Task ChangeTextAnimation(int index,
                                     Zavel::Common::Utility::LoadChecker* animationChecker);
    // Recolours and shows a challenge a boost cleared; not skippable.
    engine::Task PlayBoostAnimationWithColor(int index,
                                             Zavel::Common::Utility::LoadChecker* animationChecker);
    bool IsPlaying() const { return animationPlayer && animationPlayer->IsPlay(); }
    void SkipAnimation() { isSkipAnimation = true; }

    const std::vector<engine::Ref<engine::SceneObject>>& DescriptionObjects() const {
        return challengeDescriptionObjList;
    }

    // Template.
    engine::Ref<engine::SceneObject> challengeTextRoot;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;
    std::vector<engine::Ref<engine::Image>> challengeDescriptionStar;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> notStageClearImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void viewStageClearLayout(const std::vector<StageChallengeData>& challengeList);
    void viewStageFaildLayout();

    std::vector<engine::Ref<engine::SceneObject>> challengeDescriptionObjList;
    bool isSkipAnimation = false;
};

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
