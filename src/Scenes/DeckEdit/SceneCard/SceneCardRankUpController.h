#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Scenes/DeckEdit/Dialogs/CardGrowthItemSelectDialog.h"
#include "Scenes/DeckEdit/ExpGainData.h"
#include "Scenes/DeckEdit/Item/CardEnhanceItemModelFactory.h"
#include "engine/core/object.h"

namespace Zavel::Common::Network::Http::Protocol {
struct DeckEditSceneCardUseItemSkillExpResponseData;
}
namespace Zavel::Scenes::Common::DeckEdit {
class GrowthConfirmDialog;
}

namespace Zavel::Scenes::DeckEdit {

class SceneCardModel;

// A slotted scene card's rank raised with the rank items of its rarity: the item choice with
// its live preview, the confirmation, the server's answer and the result effect over the
// large card. The choice stays beneath the confirmation until the answer, so that a failed
// request and the confirmation's Cancel show it again.
class SceneCardRankUpController
    : public CardGrowthItemSelectDialog::ICardEnhanceItemSelectDialogDelegate,
      public UIItemSelector::IItemSelectorDelegate,
      public std::enable_shared_from_this<SceneCardRankUpController> {
public:
    // A new model of the card from the answer; called at the result's OK.
    using Complete = std::function<void(std::shared_ptr<SceneCardModel> updated)>;

    // A card at its highest rank gets the OK dialog that says so and no flow (null).
    static std::shared_ptr<SceneCardRankUpController> StartRankUpFlow(
        std::shared_ptr<SceneCardModel> sceneCard, Complete onComplete);
    SceneCardRankUpController(std::shared_ptr<SceneCardModel> sceneCard, Complete onComplete);
    ~SceneCardRankUpController() override;

    // Closes the item-select dialog if it is still there.
    void Destroy();

    void OnCancelButtonTapped() override;
    void OnOkButtonTapped() override;
    void OnCreate(CardGrowthItemSelectDialog& dialog) override;
    bool IsSupportAutoSelect() override { return false; }
    void OnAutoSelectButtonTapped() override {}
    bool DecreaseItemQty(const std::string& itemId) override;
    bool IncreaseItemQty(const std::string& itemId) override;

private:
    using GrowthConfirmDialog = Scenes::Common::DeckEdit::GrowthConfirmDialog;
    using Response =
        Zavel::Common::Network::Http::Protocol::DeckEditSceneCardUseItemSkillExpResponseData;

    void redraw(const std::string& itemId);
    void onProcessStart(GrowthConfirmDialog& confirmDialog);
    void onAnswer(engine::Ref<GrowthConfirmDialog> confirmDialog, const Response& response);

    std::shared_ptr<SceneCardModel> sceneCard;
    Complete onComplete;
    CardEnhanceItemModel<CardEnhanceItemModelFactory::SceneRankItem> usableItemsModel;
    std::optional<ExpGainData> currentExpGainData;
    engine::Ref<CardGrowthItemSelectDialog> itemSelectDialog;
};

}  // namespace Zavel::Scenes::DeckEdit
