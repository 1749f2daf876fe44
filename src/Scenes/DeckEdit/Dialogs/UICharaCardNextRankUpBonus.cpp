/*
 * Shows the common rank bonuses and one rank's own bonus, and follows the rank the chosen items
 * would reach. `InitWith` makes the text copies once, then `Redraw` changes only the title and the
 * rank's own text, so it must not run before `InitWith`.
 */
#include "Scenes/DeckEdit/Dialogs/UICharaCardNextRankUpBonus.h"

#include <algorithm>
#include <string>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/CharaCard/CharaCardUtility.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/DeckEdit/Dialogs/CharaCardRankUpBonusDialog.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::DeckEdit {

namespace {

namespace BonusIds = Scenes::Common::CharaCard::CharaCardRankBonusTextIds;
using Zavel::Common::UIComponents::UIText::UIText;

// Takes only the position from the caller; size and style come from the original, which is hidden,
// so the copy is switched on.
UIText* copyOf(UIText& original, engine::Vec2 at) {
    engine::SceneObject* made =
        engine::SceneObject::Instantiate(original.Owner(), original.Owner().Parent());
    engine::RectTransform::Of(*made).SetAnchoredPosition(at);
    made->SetActive(true);
    return made->GetComponent<UIText>();
}

}  // namespace

// Call once per instance, as each call adds another set of copies.
void UICharaCardNextRankUpBonus::InitWith(int currentRank, int resultRank) {
    titleText->SetTextFromMessageMasterId("G_cardenhance_next_rank_bonus_label");
    // The rank is captured by value, so the help dialog marks the ranks reached when this was set
    // up.
    helpButton->SetOnClickAction(
        [currentRank] { CharaCardRankUpBonusDialog::Create(currentRank); });
    bonusTextTemplate->Owner().SetActive(false);
    engine::Vec2 at = engine::RectTransform::Of(bonusTextTemplate->Owner()).AnchoredPosition();
    for (const char* id : BonusIds::Common) {
        copyOf(*bonusTextTemplate, at)->SetTextFromMessageMasterId(id);
        at = at + commonStep;
    }
    nextRankText =
        copyOf(*bonusTextTemplate, engine::RectTransform::Of(*nextRankPlace).AnchoredPosition());
    Redraw(currentRank, resultRank);
}

void UICharaCardNextRankUpBonus::Redraw(int currentRank, int resultRank) {
    int shown = resultRank;
    // No rank gained means a preview of the next one: 3 and 3 show rank 4's bonus. With 3 and 5,
    // the title names rank 5 and its bonus is shown; rank 4's is not.
    if (resultRank == currentRank) {
        titleText->SetTextFromMessageMasterId("G_cardenhance_next_rank_bonus_label");
        shown = currentRank + 1;
    } else {
        const engine::FormatArg args[] = {engine::FormatArg(resultRank)};
        titleText->SetText(
            Scenes::Common::Utility::MessageText("G_cardenhance_current_rank_bonus_label", args));
    }
    // Past the last rank with a bonus of its own, that one's; below the first, the first's.
    const int last = static_cast<int>(BonusIds::EachRank.size()) - 1;
    // With six entries `last` is 5, so a card staying at rank 5 asks for 6 and gets 5. The table
    // needs at least three entries, as `std::clamp` requires its low bound not to exceed the high
    // one.
    shown = std::clamp(shown, 2, last);
    nextRankText->SetTextFromMessageMasterId(BonusIds::EachRank[static_cast<std::size_t>(shown)]);
}

void UICharaCardNextRankUpBonus::OnCloned(const engine::CloneMap& map) {
    titleText = map.Remap(titleText);
    helpButton = map.Remap(helpButton);
    bonusTextTemplate = map.Remap(bonusTextTemplate);
    nextRankPlace = map.Remap(nextRankPlace);
    nextRankText = map.Remap(nextRankText);
}

}  // namespace Zavel::Scenes::DeckEdit
