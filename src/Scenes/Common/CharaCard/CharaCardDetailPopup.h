#pragma once

#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/CharaCardDetailData.h"
#include "Scenes/Common/DeckEdit/CardStagemapBonusModel.h"
#include "Scenes/Common/Popup/CardDetailPopupBase.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::CharaCard {

class UICharaCardNameText;
class UICharaCardProp;
class UICharaCardUsePoint;

// One chara card's details. It shares the DetailPopup lock with the other detail popups, so
// only one is open in the whole app, and shows only once its pictures and sound have loaded.
class CharaCardDetailPopup : public Popup::CardDetailPopupBase {
public:
    using CharaCardDetailData = Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailData;

    // Does nothing while another detail popup holds the lock; a template that cannot be
    // loaded frees the lock again, so later popups are not refused until the next scene change.
    static void Create(const CharaCardDetailData& data, bool withSE);
    // Asks the server for the card with its stage-map bonuses, then opens as above: the request
    // goes out even while another detail popup is open, and its answer is then dropped. A failed
    // request shows the network dialogs and opens nothing.
    static void Create(const std::string& charaCardId, bool withSE);

    // Template.
    std::string largeCardTemplate;
    std::string fuboTemplate;
    engine::Ref<engine::SceneObject> cardArea;
    engine::Ref<engine::SceneObject> fuboArea;
    engine::Ref<engine::SceneObject> propArea;
    engine::Ref<UICharaCardProp> prop;
    engine::Ref<engine::SceneObject> bgmIcon;
    engine::Ref<engine::SceneObject> cardLevelLockIcon;
    engine::Ref<engine::SceneObject> cardLevelMaxIcon;
    engine::Ref<engine::SceneObject> skillLevelMaxIcon;
    engine::Ref<engine::Image> cardExpGauge;
    engine::Ref<engine::Image> skillExpGauge;
    engine::Ref<UICharaCardNameText> charaCardNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> rankLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> levelLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> skillDescLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> scoreText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> cardLevelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> skillLevelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> skillDescText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> skillParamText;
    engine::Ref<UICharaCardUsePoint> usePoint;
    engine::Ref<Zavel::Common::UIComponents::UIButton> areaBonusButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> usePointRewardButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> rankUpRewardButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void initWith(const CharaCardDetailData& data, bool withSE);
    void redrawProps(const CharaCardDetailData& data);

    std::optional<DeckEdit::CardStagemapBonusModel> stagemapBonus;
};

}  // namespace Zavel::Scenes::Common::CharaCard
