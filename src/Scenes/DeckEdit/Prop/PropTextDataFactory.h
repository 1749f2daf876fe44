#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/text/format.h"

namespace Zavel::Scenes::Common::Icon {
struct BeforeAfterTextData;
}
namespace Zavel::Scenes::Common::DeckEdit {
struct GrowthConfirmDialogTextData;
}
namespace Zavel::Scenes::DeckEdit {
class ExpGainData;
}

namespace Zavel::Scenes::DeckEdit::Prop {

// The message ids of the prop screens; a value's name is its id.
enum class PropMsgId {
    G_prop_extend_confirm_msg = 0,
    G_prop_extend_result_msg = 1,
    G_prop_sell_coinLimit_msg = 2,
    G_prop_sell_confirm_msg = 3,
    G_prop_sell_result_msg = 4,
    G_prop_paramReset_confirm_title = 5,
    G_prop_paramReset_confirm_msg = 6,
    G_prop_paramReset_annotation_msg = 7,
    G_prop_paramReset_result_title = 8,
    G_prop_paramReset_result_msg = 9,
    G_prop_skillLottery_confirm_title = 10,
    G_prop_skillLottery_confirm_msg = 11,
    G_prop_skillLottery_result_title = 12,
    G_prop_skillLottery_result_msg = 13,
    G_prop_enhance_confirm_title = 14,
    G_prop_enhance_confirm_msg = 15,
    G_prop_enhance_result_title = 16,
    G_prop_enhance_result_levelUp_msg = 17,
    G_prop_enhance_result_msg = 18,
    G_prop_item_not_enough_msg = 19,
    G_prop_text_result_unkown = 20,
    G_prop_text_pair = 21,
    G_prop_text_pair_withArrow = 22,
    G_prop_text_level_label = 23,
    G_prop_text_level_label_withArrow = 24,
    G_prop_buyCoin_confirm_msg = 25,
    G_prop_extend_limit_over_msg = 26,
    G_prop_enhance_no_material_msg = 27,
};

const char* PropMsgIdName(PropMsgId id);

// The prop screens' texts. Scene-wide: dropped when the deck edit scene ends.
class PropTextDataFactory {
public:
    static PropTextDataFactory& Instance();
    static void Destroy();

    // The message text with its "{0}" arguments; a text with a stray brace is shown as written.
    std::string CreateText(const std::string& msgId,
                           std::span<const engine::FormatArg> args = {}) const;
    std::string CreateText(PropMsgId msgId, std::span<const engine::FormatArg> args = {}) const;
    // The rank before and after as level labels; the after one marked when the exp changed.
    Scenes::Common::Icon::BeforeAfterTextData CreateBeforeAfterTextData(
        const ExpGainData& expGainData) const;
    // The enhance confirmation's title and the count of materials with their coin price.
    Scenes::Common::DeckEdit::GrowthConfirmDialogTextData CreateEnhanceConfirmTextData(
        std::int64_t materialCount, std::int64_t costCoin) const;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
