#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Common/Network/Http/Protocol/RankingRewardListResponse.h"
#include "Common/Popup/PopupBase.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Ranking::Popup {

class UICharaRankingRewardList;

// What one ranking pays by rank range, in three class tabs, opening on the player's class. It
// opens on the "ranking/rewardList" answer; OK closes it.
class CharaRankingRewardPopup : public Zavel::Common::Popup::PopupBase {
public:
    using RankingRewardListResponse =
        Zavel::Common::Network::Http::Protocol::RankingRewardListResponse;
    using UIButton = Zavel::Common::UIComponents::UIButton;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    enum class ClassType { class_B = 0, class_A = 1, class_S = 2 };
    static constexpr std::size_t ClassCount = 3;

    // The class a class id names; any other id, the empty one included, is class_B.
    static ClassType ClassOf(std::string_view classId);

    static void Open(std::string rankingPeriodId, std::string rankingCharaGroupId,
                     std::string rankingCharaGroupMsgId, std::string myClassId);
    // The popup of an arrived answer.
    static CharaRankingRewardPopup* Create(const RankingRewardListResponse& response,
                                           const std::string& rankingCharaGroupMsgId,
                                           const std::string& myClassId);
    ClassType CurrentClass() const { return currentClass; }
    UICharaRankingRewardList& List(ClassType type) const;

    engine::Ref<UIText> textTitle;
    engine::Ref<UIText> textInfo;
    engine::Ref<UIButton> buttonOk;
    engine::Ref<UIButton> buttonClassTabB;
    engine::Ref<UIButton> buttonClassTabA;
    engine::Ref<UIButton> buttonClassTabS;
    engine::SpritePtr spriteTabBaseEnable;
    engine::SpritePtr spriteTabBaseDisable;
    engine::Ref<UICharaRankingRewardList> rewardListOriginal;
    engine::Ref<engine::SceneObject> objListRoot;
    engine::Ref<engine::SceneObject> objListRootHide;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void init(const RankingRewardListResponse& response, const std::string& rankingCharaGroupMsgId,
              const std::string& myClassId);
    void changeClass(ClassType targetType);

    // By ClassType's value; every class has a list, empty when the answer gave it none.
    std::array<engine::Ref<UICharaRankingRewardList>, ClassCount> dictRewardList;
    std::array<engine::Ref<UIButton>, ClassCount> dictClassTab;
    ClassType currentClass = ClassType::class_B;
};

}  // namespace Zavel::Scenes::Ranking::Popup
