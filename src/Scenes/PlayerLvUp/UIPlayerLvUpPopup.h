/*
 * Declares the level-up popup, whose state falls into two groups. The public fields are the
 * template's parts, filled by the builder and redirected by OnCloned when the template is copied.
 * The private ones belong to a single showing: Open stores the callback and hands the checker to
 * each load, and showWhenLoaded waits on that checker.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Common/Network/Http/Protocol/Data/PlayerLevelupRewardData.h"
#include "Common/Network/Http/Protocol/Data/PuzzlePartyMemberData.h"
#include "Common/Popup/PopupBase.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberImageInt.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/animation/timeline.h"
#include "engine/animation/timeline_player.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::PlayerLvUp {

// The player's new level: the level in digits, the party's blocks jumping and scattered, what
// the level brings, a first timeline and then a looping one. OK closes it and calls back once.
class UIPlayerLvUpPopup : public Zavel::Common::Popup::PopupBase {
public:
    using PartyMember = Zavel::Common::Network::Http::Protocol::Data::PuzzlePartyMemberData;
    using RewardData = Zavel::Common::Network::Http::Protocol::Data::PlayerLevelupRewardData;

    // Throws std::runtime_error when the downloaded assets hold no such popup.
    static UIPlayerLvUpPopup* Open(const std::vector<PartyMember>& partyMemberList,
                                   const RewardData& playerLevelupRewardData,
                                   std::function<void()> closePopupCallback);

    // Template.
    engine::Ref<engine::TimelinePlayer> playableDirector;
    // If this or the looping timeline is null, playAnimation plays neither and simply switches the
    // contents on.
    engine::TimelinePtr firstTimeline;
    engine::TimelinePtr loopTimelineAsset;
    engine::Ref<Zavel::Common::UIComponents::UIDigitFixNumber::UIDigitFixNumberImageInt>
        levelNumImage;
    // Its length sets how many party members can be scattered; images left over are hidden.
    std::vector<engine::Ref<engine::Image>> scatteredFuboImageList;
    // Shows the party's first member.
    engine::Ref<engine::Image> jumpFuboImage1;
    // Shows the support member, or else a random one after the first.
    engine::Ref<engine::Image> jumpFuboImage2;
    // A model for the reward lines: it stays inactive and is copied once per line.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> rewardListItem;
    engine::Ref<Zavel::Common::UIComponents::UIButton> okButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void setFuboImages(const std::vector<PartyMember>& partyMemberList);
    void loadFuboImage(const engine::Ref<engine::Image>& fuboImage, const std::string& charaCardId);
    void setRewardText(const RewardData& playerLevelupRewardData);
    engine::Task showWhenLoaded();
    engine::Task playAnimation();
    void onClickOk();

    // May be empty; onClickOk tests it before calling.
    std::function<void()> closePopupCallback;
    // Shared ownership, because the cue sheet load receives the pointer itself; the sprite loads
    // get only the bare address.
    std::shared_ptr<Zavel::Common::Utility::LoadChecker> checker =
        std::make_shared<Zavel::Common::Utility::LoadChecker>();
};

}  // namespace Zavel::Scenes::PlayerLvUp
