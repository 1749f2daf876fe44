#pragma once

#include <array>
#include <map>
#include <set>
#include <vector>

#include "Scenes/Game/UI/SkillCard/ArmedCallback.h"
#include "Scenes/Game/UI/UIBase.h"
#include "Scenes/Game/UI/UIParam.h"
#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Game::UI {

// The room's team panel: the members in room order, the big block's holder on the holder
// panel with the holder's name, the big block travelling forward place by place to a new
// holder, and the members who dropped out greyed.
class UIMultiPlayer : public UIBase {
public:
    static constexpr int PlayerUICount = 4;

    // Every frame with the member who visibly holds the big block and the room's drop-outs.
    void SetPlayerInfo(int userNo, const std::vector<int>& dropOutUserNoList);
    // Where support effects fly: the holder panel.
    engine::Vec3 BigBlockPlayerPos() const;
    // Shows or hides the panel; it stays stepped.
    void SetEnable(bool isEnable) { show(baseObject, isEnable); }
    void SetFadeSkill(bool value) override;

    // The places the row's travel starts from and goes to.
    int NowAnimeIndex() const { return nowAnimeIndex; }
    int NowBigBlockIndex() const { return nowBigBlockIndex; }

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float) override {}

private:
    int playerCount() const { return static_cast<int>(bigBlockOrderUserNoArray.size()); }
    const MultiParam::MultiPlayer* playerAt(int position) const;
    engine::Image* pictureOf(int position) const;
    void setPlayersUI(int place);
    void setDropOutPlayerUI();
    void playBigBlockAnime();
    void onEndBigBlockAnime();

    int nowAnimeIndex = 0;
    int nowBigBlockIndex = 0;
    engine::Ref<engine::Animator> bigBlockAnimator;
    SkillCard::ArmedCallback bigBlockAnimeCallback;
    engine::Ref<engine::Image> bigBlockImage;
    engine::Ref<engine::SceneObject> bigBlockPlayerTrans;
    engine::Ref<engine::Image> bigBlockPlayerFrame;
    engine::Ref<engine::Image> bigBlockPlayerBlock;
    std::array<engine::Ref<engine::Image>, PlayerUICount - 1> playerFrameArray;
    std::array<engine::Ref<engine::Image>, PlayerUICount - 1> notBigBlockPlayerBlockArray;
    engine::Ref<engine::Image> nameFrame;
    std::array<engine::Ref<Zavel::Common::UIComponents::UIText::UIText>, PlayerUICount>
        nameTextArray;
    std::set<int> dropOutUserNoSet;
    std::vector<int> bigBlockOrderUserNoArray;
    std::map<int, MultiParam::MultiPlayer> multiPlayerMap;
};

}  // namespace Zavel::Scenes::Game::UI
