#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/SceneCardDetailData.h"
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

namespace Zavel::Scenes::Common::SceneCard {

// One scene card's details. It shares the DetailPopup lock with the other detail popups, so
// only one is open in the whole app, and shows only once its pictures and sound have loaded.
class SceneCardDetailPopup : public Popup::CardDetailPopupBase {
public:
    using SceneCardDetailData = Zavel::Common::Network::Http::Protocol::Data::SceneCardDetailData;

    // Does nothing while another detail popup holds the lock; a template that cannot be
    // loaded frees the lock again, so later popups are not refused until the next scene change.
    static void Create(const SceneCardDetailData& data, bool withSE);

    // Template.
    std::string sceneCardLargeTemplate;
    engine::Ref<engine::SceneObject> cardArea;
    std::vector<engine::Ref<engine::SceneObject>> rarityStars;
    engine::Ref<engine::SceneObject> skillLevelMaxIcon;
    engine::Ref<engine::Image> skillExpGauge;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> cardNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> rankLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> skillDescLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> skillLevelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> skillDescText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> skillParamText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> usePointText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> usePointLimitText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> collectionText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> challengeBonusButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> usePointButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void initWith(const SceneCardDetailData& data, bool withSE);

    std::optional<DeckEdit::CardStagemapBonusModel> stagemapBonus;
};

}  // namespace Zavel::Scenes::Common::SceneCard
