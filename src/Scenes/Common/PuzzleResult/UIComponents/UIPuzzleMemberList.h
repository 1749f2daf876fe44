#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIPuzzleMember.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

// The party's rows on the result, animated together: the gauges, then the level-up results;
// the use-point gauge runs alongside.
class UIPuzzleMemberList : public engine::Component {
public:
    using MemberData = UIPuzzleMember::MemberData;
    using UsePointUpData = UIPuzzleMember::UsePointUpData;

    // Sorts each record's growth list in place (see UIPuzzleMember::Init).
    void Init(std::vector<MemberData>& memberDataList,
              const std::optional<UsePointUpData>& charaCardUsePointUpData,
              Zavel::Common::Utility::LoadChecker* checker);
    engine::Task PlayFuboExpAnimation(Zavel::Common::Utility::LoadChecker* animationChecker);
    engine::Task PlayCharaCardUsePointAnimation(
        Zavel::Common::Utility::LoadChecker* animationChecker);
    // Also skips the phases still to come: the flag is never cleared between them.
    void SkipAnimation() { isSkipAnimation = true; }

    const std::vector<engine::Ref<UIPuzzleMember>>& Members() const { return memberList; }

    // Template: the row kept inactive, copied under its parent.
    engine::Ref<UIPuzzleMember> listElement;

protected:
    void OnCloned(const engine::CloneMap& map) override { listElement = map.Remap(listElement); }

private:
    using RowTask = engine::Task (UIPuzzleMember::*)(std::function<void()>);
    // Starts the task on every row and waits for all their callbacks.
    engine::Task runRows(RowTask task);

    std::vector<engine::Ref<UIPuzzleMember>> memberList;
    bool isSkipAnimation = false;
};

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
