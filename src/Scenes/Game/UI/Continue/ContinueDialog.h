#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>

#include "Common/Popup/PopupBase.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Game/UI/Continue/ConditionView.h"
#include "Scenes/Game/UI/Continue/ContinueDialogParam.h"
#include "engine/core/clone_map.h"
#include "engine/core/task.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Game::UI {
class UIParam;
}

namespace Zavel::Scenes::Game::UI::Continue {

// The continue offer: title and question, the stage's names, the gems before and after paying,
// a character picture and the one view that tells what is within reach. Yes and No go back to
// the play flow.
class ContinueDialog : public Zavel::Common::Popup::PopupBase {
public:
    using ConditionType = Continue::ConditionType;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;
    static constexpr int CharacterImageTypeNormal = 0;
    static constexpr int CharacterImageTypeBoss = 1;
    static constexpr int CharacterImageTypeChara = 2;
    struct CharacterImagePanel {
        engine::Ref<engine::SceneObject> panel;
        engine::Ref<engine::Image> imageCharacter;
    };

    // Empties the texts, takes the HUD's gem icons into the holders and looks up the views'
    // parts (a missing one goes to `finder`).
    void Init(const UIParam* param, const PartFinder& finder);
    void SetParam(const ContinueDialogParam& param);
    void UpdateHaveGem(std::int64_t haveGem);
    void SetButtonAction(std::function<void()> yesAction, std::function<void()> noAction);
    void SetDescriptionFactory(const DescriptionFactory& factory);

    // Editor values.
    engine::Ref<UIText> textTitle;
    engine::Ref<UIText> textMain;
    engine::Ref<UIText> textStageName;
    engine::Ref<UIText> textAreaName;
    engine::Ref<UIText> textGemBefore;
    engine::Ref<UIText> textGemAfter;
    engine::Ref<engine::SceneObject> gemBeforeHolder;
    engine::Ref<engine::SceneObject> gemAfterHolder;
    engine::Ref<engine::HorizontalLayoutGroup> layoutGroupBefore;
    engine::Ref<engine::HorizontalLayoutGroup> layoutGroupAfter;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonYes;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonNo;
    std::array<CharacterImagePanel, 3> characterImagePanel;
    engine::Ref<ConditionViewBase> conditionViewHighScoreRanking;
    engine::Ref<ConditionViewBase> conditionViewHighScoreChara;
    engine::Ref<ConditionViewBase> conditionViewHighScorePlayer;
    engine::Ref<ConditionViewBase> conditionViewHighScoreRankingOver;
    engine::Ref<ConditionViewBase> conditionViewHighScoreCharaOver;
    engine::Ref<ConditionViewBase> conditionViewHighScorePlayerOver;
    engine::Ref<ConditionViewBase> conditionViewClearTargetScore;
    engine::Ref<ConditionViewBase> conditionViewClearTargetOther;
    engine::Ref<ConditionViewBase> conditionViewChallenge;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task relayout();

    std::map<ConditionType, engine::Ref<ConditionViewBase>> dictConditionView;
    ContinueDialogParam continueDialogParam;
};

}  // namespace Zavel::Scenes::Game::UI::Continue
