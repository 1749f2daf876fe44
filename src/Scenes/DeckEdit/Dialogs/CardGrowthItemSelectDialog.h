#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Common/Dialog/DialogBase.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Scenes/DeckEdit/Dialogs/UIItemSelector.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Scenes::Common::Icon {
class UIBeforeAfterText;
}

namespace Zavel::Scenes::DeckEdit {

class UICharaCardNextRankUpBonus;

class CharaCardModel;
class ExpGainData;
class SceneCardModel;

enum class GrowthCardType { CharaCardLevel, CharaCardRank, SceneCartRank };

// The first step of a card's growth: how many of each growth item, with the level (or rank)
// and gauge they would reach. It keeps no choice of its own: every tap goes to the delegate,
// which changes the choice and tells the dialog to redraw.
class CardGrowthItemSelectDialog : public Zavel::Common::Dialog::DialogBase {
public:
    using ItemData = Zavel::Common::Network::Http::Protocol::Data::ItemData;

    class ICardEnhanceItemSelectDialogDelegate {
    public:
        virtual ~ICardEnhanceItemSelectDialogDelegate() = default;
        virtual void OnCancelButtonTapped() = 0;
        virtual void OnOkButtonTapped() = 0;
        virtual void OnCreate(CardGrowthItemSelectDialog& dialog) = 0;
        virtual bool IsSupportAutoSelect() = 0;
        virtual void OnAutoSelectButtonTapped() = 0;
    };

    struct ScoreData {
        int before = 0;
        int after = 0;
    };

    // The delegate serves both the dialog and its selectors. Null, reported, when the template
    // is missing.
    template <class Delegate>
    static CardGrowthItemSelectDialog* CreateForCharaCardLevelUp(
        const CharaCardModel& charaCard, const std::vector<ItemData>& useItems,
        Delegate& delegate) {
        return createForCharaCard(GrowthCardType::CharaCardLevel, charaCard, useItems, delegate,
                                  delegate);
    }
    template <class Delegate>
    static CardGrowthItemSelectDialog* CreateForCharaCardRankUp(
        const CharaCardModel& charaCard, const std::vector<ItemData>& useItems,
        Delegate& delegate) {
        return createForCharaCard(GrowthCardType::CharaCardRank, charaCard, useItems, delegate,
                                  delegate);
    }

    // No auto-select and no score: the delegate's `IsSupportAutoSelect` decides the first.
    template <class Delegate>
    static CardGrowthItemSelectDialog* CreateForSceneCardRankUp(
        const SceneCardModel& sceneCard, const std::vector<ItemData>& useItems,
        Delegate& delegate) {
        return createForSceneCard(sceneCard, useItems, delegate, delegate);
    }

    void Redraw(const ExpGainData& expGainData, const std::string& selectedItemId, int selected,
                int remaining, const std::optional<ScoreData>& scoreData);
    void Hide();
    void Show();
    void Destroy();
    UIItemSelector* SelectorOf(const std::string& itemId) const;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    // Holds the card's thumbnail, which shows what the chosen items would make of it.
    engine::Ref<engine::SceneObject> cardArea;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> enhanceTargetLabelText;
    engine::Ref<Scenes::Common::Icon::UIBeforeAfterText> targetBeforeAfterText;
    engine::Ref<engine::Image> gauge;
    engine::Ref<engine::SceneObject> maxIcon;
    engine::Ref<engine::SceneObject> lockIcon;
    engine::Ref<engine::SceneObject> scoreArea;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> scoreLabelText;
    engine::Ref<Scenes::Common::Icon::UIBeforeAfterText> scoreBeforeAfterText;
    engine::Ref<UIItemSelector> itemSelectorTemplate;
    engine::Ref<engine::SceneObject> autoItemSelectArea;
    engine::Ref<Zavel::Common::UIComponents::UIButton> autoItemSelectButton;
    // Shown by the chara card's rank growth alone.
    engine::Ref<UICharaCardNextRankUpBonus> nextBonusArea;
    engine::Ref<Zavel::Common::UIComponents::UIButton> cancelButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> okButton;

    // The selectors' rows, from the first one's place down.
    static constexpr float selectorSpacing = 120;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    struct InitData {
        GrowthCardType targetType;
        const char* titleMsgId;
        const char* targetMsgId;
        int targetValue;
        float gaugeFillAmount;
        std::optional<ScoreData> scoreData;
    };

    static CardGrowthItemSelectDialog* createForCharaCard(
        GrowthCardType type, const CharaCardModel& charaCard, const std::vector<ItemData>& useItems,
        ICardEnhanceItemSelectDialogDelegate& delegate,
        UIItemSelector::IItemSelectorDelegate& selectorDelegate);
    static CardGrowthItemSelectDialog* createForSceneCard(
        const SceneCardModel& sceneCard, const std::vector<ItemData>& useItems,
        ICardEnhanceItemSelectDialogDelegate& delegate,
        UIItemSelector::IItemSelectorDelegate& selectorDelegate);
    static CardGrowthItemSelectDialog* create(
        const InitData& data, const std::vector<ItemData>& useItems,
        ICardEnhanceItemSelectDialogDelegate& delegate,
        UIItemSelector::IItemSelectorDelegate& selectorDelegate);
    void initialize(const InitData& data, const std::vector<ItemData>& useItems,
                    ICardEnhanceItemSelectDialogDelegate& delegate,
                    UIItemSelector::IItemSelectorDelegate& selectorDelegate);

    // The card's thumbnail under `cardArea`, following every redraw.
    void placeThumbnail(const CharaCardModel& charaCard, GrowthCardType type);
    void placeThumbnail(const SceneCardModel& sceneCard);

    std::map<std::string, engine::Ref<UIItemSelector>> itemSelectors;
    std::function<void(const ExpGainData&)> onDisplayExpGainDataChanged;
    GrowthCardType targetType = GrowthCardType::CharaCardLevel;
};

}  // namespace Zavel::Scenes::DeckEdit
