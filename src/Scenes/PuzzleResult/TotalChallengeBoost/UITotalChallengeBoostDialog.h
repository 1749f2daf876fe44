#pragma once

#include <functional>
#include <vector>

#include "Common/Dialog/DialogBase.h"
#include "Common/Network/Http/Protocol/Data/PuzzleFinishChallengeBoostData.h"
#include "Common/Network/Http/Protocol/Data/StageData.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/PuzzleResult/TotalChallengeBoost/UITotalChallengeBoostStar.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::PuzzleResult::TotalChallengeBoost {

// The offer to raise a cumulative stage's challenge values for gems: the multiplier, the star
// gauges now and after, the price and the gems before and after paying. Boost asks first (or
// offers the gem shop when the gems are short) and sends the request; exactly one of the
// callbacks runs, after the dialog is gone.
class UITotalChallengeBoostDialog : public Zavel::Common::Dialog::DialogBase {
public:
    using StageData = Zavel::Common::Network::Http::Protocol::Data::StageData;
    using StageChallengeData = StageData::StageChallengeData;
    using BoostData = Zavel::Common::Network::Http::Protocol::Data::PuzzleFinishChallengeBoostData;
    using BoostCallback = std::function<void(const std::vector<StageChallengeData>&)>;

    // `beforeChallengeList`: the stage's star challenges as the result shows them now. Throws
    // std::runtime_error when the downloaded assets hold no such dialog.
    static UITotalChallengeBoostDialog* Open(
        const StageData& stageData, const std::vector<StageChallengeData>& beforeChallengeList,
        const BoostData& challengeBoostData, BoostCallback clickBoostCallback,
        std::function<void()> clickCancelCallback);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> descriptionText;
    std::vector<engine::Ref<UITotalChallengeBoostStar>> challengeStarList;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> moneyItemNameText;
    engine::Ref<engine::Image> beforeMoneyItemImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> beforeMoneyItemQty;
    engine::Ref<engine::Image> afterMoneyItemImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> afterMoneyItemQty;
    engine::Ref<Zavel::Common::UIComponents::UIButton> boostButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> cancelButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task init(std::vector<StageChallengeData> beforeChallengeList);
    void updateMoneyItemQtyText();
    void onClickBoost();
    void sendChallengeBoostRequest();
    void onClickCancel();

    BoostCallback clickBoostCallback;
    std::function<void()> clickCancelCallback;
    BoostData challengeBoostData;
    StageData stageData;
    Zavel::Common::Utility::LoadChecker loadChecker;
};

}  // namespace Zavel::Scenes::PuzzleResult::TotalChallengeBoost
