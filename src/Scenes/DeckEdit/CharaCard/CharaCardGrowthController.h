#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Scenes/DeckEdit/Dialogs/CardGrowthItemSelectDialog.h"
#include "Scenes/DeckEdit/ExpGainData.h"
#include "Scenes/DeckEdit/Item/CardEnhanceItemModelFactory.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Common::DeckEdit {
class GrowthConfirmDialog;
}

namespace Zavel::Scenes::DeckEdit {

class CharaCardModel;

// One growth of a chara card with items, its level or its rank: the item choice with its live
// preview and auto-select, the confirmation, the server's answer and the result effect. The
// two flows differ in their preview, auto-select, request and result lines only.
class CharaCardGrowthController
    : public CardGrowthItemSelectDialog::ICardEnhanceItemSelectDialogDelegate,
      public UIItemSelector::IItemSelectorDelegate,
      public std::enable_shared_from_this<CharaCardGrowthController> {
public:
    enum class Kind { Level, Rank };
    // A new model of the grown card, built from the answer; called at the result's OK.
    using Complete = std::function<void(std::shared_ptr<CharaCardModel> updated)>;

    // The level or rank at its maximum gets the OK dialog that says so and no flow (null).
    static std::shared_ptr<CharaCardGrowthController> Start(
        Kind kind, std::shared_ptr<CharaCardModel> charaCard, Complete onComplete);
    CharaCardGrowthController(Kind kind, std::shared_ptr<CharaCardModel> charaCard,
                              Complete onComplete);
    ~CharaCardGrowthController() override;

    // Closes the item-select dialog if it is still there.
    void Destroy();

    void OnCancelButtonTapped() override;
    void OnOkButtonTapped() override;
    void OnCreate(CardGrowthItemSelectDialog& dialog) override;
    bool IsSupportAutoSelect() override { return true; }
    void OnAutoSelectButtonTapped() override;
    bool DecreaseItemQty(const std::string& itemId) override;
    bool IncreaseItemQty(const std::string& itemId) override;

    std::int64_t TotalGainExp() const;

private:
    using LevelModel = CardEnhanceItemModel<CardEnhanceItemModelFactory::LevelItem>;
    using RankModel = CardEnhanceItemModel<CardEnhanceItemModelFactory::RankItem>;
    using GrowthConfirmDialog = Scenes::Common::DeckEdit::GrowthConfirmDialog;

    // The preview of the choice redrawn for the item; the level's guide when the choice passes
    // what the cap lets the card take.
    void changeStep(const std::string& itemId, bool withGuide);
    bool increase(const std::string& itemId);
    void autoSelectLevel();
    void autoSelectRank();
    void openConfirmation();
    void onProcessStart(GrowthConfirmDialog& confirmDialog);
    template <class Response>
    void onAnswer(engine::Ref<GrowthConfirmDialog> confirmDialog, const Response& response);

    Kind kind;
    std::shared_ptr<CharaCardModel> charaCard;
    Complete onComplete;
    std::optional<LevelModel> levelItems;
    std::optional<RankModel> rankItems;
    std::optional<ExpGainData> currentExpGainData;
    engine::Ref<CardGrowthItemSelectDialog> itemSelectDialog;
};

}  // namespace Zavel::Scenes::DeckEdit
