#pragma once

#include <functional>
#include <optional>

#include "Common/Network/Http/Protocol/Data/CharaCardUsePointUpData.h"
#include "Common/Network/Http/Protocol/Data/PuzzlePartyMemberData.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UICharaCardUsePoint.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIFuboExp.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

// One party member on the result: its card, score and experience gauge, in one of three views
// (owned, borrowed support, not owned) fixed at Init.
class UIPuzzleMember : public engine::Component {
public:
    using MemberData = UIFuboExp::MemberData;
    using UsePointUpData = Zavel::Common::Network::Http::Protocol::Data::CharaCardUsePointUpData;
    enum class View { Owned, Support, NotOwned };

    // Sorts the record's growth list by level, in place: later readers see it sorted. A record
    // without growth entries reads as a card the player does not own.
    void Init(MemberData& puzzleCharaData, bool isMainFubo,
              Zavel::Common::Utility::LoadChecker* checker,
              const std::optional<UsePointUpData>& charaCardUsePointUpData);
    engine::Task PlayGetFuboExpAnimation(std::function<void()> endCallback);
    engine::Task PlayLevelUpResultAnimation(std::function<void()> endCallback);
    engine::Task PlayCharaCardUsePointAnimation(std::function<void()> endCallback);
    // Stays set for the rest of the screen.
    void SkipAnimation() { isSkipAnimation = true; }

    View GetView() const { return view; }
    bool IsMainFubo() const { return isMainFubo; }

    // Template.
    engine::Ref<engine::Image> charaCardImage;
    engine::Ref<engine::Image> charaCardFrameImage;
    engine::Ref<engine::Image> blockImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> scoreText;
    engine::Ref<UICharaCardUsePoint> charaCardUsePoint;
    engine::Ref<UIFuboExp> fuboExp;
    engine::Ref<engine::Image> unacquiredImage;
    engine::Ref<engine::Image> supportImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void showScoreOf(std::int32_t level);
    void updateFuboLevel(std::int32_t level, bool isFirstLevelUp);
    void loadImages(Zavel::Common::Utility::LoadChecker* checker);
    engine::Task runGauge(engine::Task (UIFuboExp::*play)(Zavel::Common::Utility::LoadChecker*),
                          std::function<void()> endCallback);

    MemberData puzzleCharaData;
    bool isMainFubo = false;
    std::optional<UsePointUpData> charaCardUsePointUpData;
    View view = View::NotOwned;
    bool isSkipAnimation = false;
};

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
