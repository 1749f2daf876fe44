/*
 * Declares a panel that keeps a row for each challenge and shows one of them by index. Init has to
 * come first, since ViewChangeText picks from the rows it makes.
 */
#pragma once

#include <vector>

#include "Common/Network/Http/Protocol/Data/StageData.h"
#include "Common/Utility/AnimationPlayer.h"
#include "engine/core/clone_map.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::PuzzleSetup::UIComponents {

// The star challenges' descriptions, one shown at a time, each led by its star icon in the
// cleared or open colour.
class UIChallengeText : public engine::Component {
public:
    using StageChallengeData =
        Zavel::Common::Network::Http::Protocol::Data::StageData::StageChallengeData;

    // Meant to run once per object, because rows are appended to the list.
    void Init(const std::vector<StageChallengeData>& challengeList);
    void ViewChangeText(int selectIndex);
    void PlaySlideInAnimation();

    // Row i belongs to challenge i of the list given to Init; test an entry before use, as
    // ViewChangeText does.
    const std::vector<engine::Ref<engine::SceneObject>>& DescriptionObjects() const {
        return challengeDescriptionObjList;
    }

    // Template.
    engine::Ref<engine::SceneObject> challengeTextRoot;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;
    // Paired with the challenges by position. It may be shorter or hold empty entries; those rows
    // go without an icon.
    std::vector<engine::Ref<engine::Image>> challengeDescriptionStar;
    engine::Color clearedChallengeColor = engine::Color::White();
    engine::Color notClearedChallengeColor = engine::Color::White();

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::vector<engine::Ref<engine::SceneObject>> challengeDescriptionObjList;
};

}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
