/*
 * Builds the texts of the prop screens from message ids and arguments. An enum id is first turned
 * into its name by PropMsgIdName, then both CreateText overloads meet in the shared MessageText
 * lookup. The two larger builders fill a text record from several such lookups and leave its other
 * fields at their defaults. The factory itself keeps no state, so its methods can be called in any
 * order.
 */
#include "Scenes/DeckEdit/Prop/PropTextDataFactory.h"

#include <array>

#include "Scenes/Common/DeckEdit/GrowthConfirmDialog.h"
#include "Scenes/Common/Icon/UIBeforeAfterText.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/DeckEdit/ExpGainData.h"
#include "Scenes/DeckEdit/SceneWideInstance.h"

namespace Zavel::Scenes::DeckEdit::Prop {

const char* PropMsgIdName(PropMsgId id) {
    // Entry i must be the name of the enum value i: G_prop_text_level_label is 23 and reads
    // kNames[23]. A new id goes into the enum and here at the same position, and the array size
    // grows with it. A size larger than the list would leave null entries, which CreateText cannot
    // turn into a string.
    static constexpr std::array<const char*, 28> kNames = {"G_prop_extend_confirm_msg",
                                                           "G_prop_extend_result_msg",
                                                           "G_prop_sell_coinLimit_msg",
                                                           "G_prop_sell_confirm_msg",
                                                           "G_prop_sell_result_msg",
                                                           "G_prop_paramReset_confirm_title",
                                                           "G_prop_paramReset_confirm_msg",
                                                           "G_prop_paramReset_annotation_msg",
                                                           "G_prop_paramReset_result_title",
                                                           "G_prop_paramReset_result_msg",
                                                           "G_prop_skillLottery_confirm_title",
                                                           "G_prop_skillLottery_confirm_msg",
                                                           "G_prop_skillLottery_result_title",
                                                           "G_prop_skillLottery_result_msg",
                                                           "G_prop_enhance_confirm_title",
                                                           "G_prop_enhance_confirm_msg",
                                                           "G_prop_enhance_result_title",
                                                           "G_prop_enhance_result_levelUp_msg",
                                                           "G_prop_enhance_result_msg",
                                                           "G_prop_item_not_enough_msg",
                                                           "G_prop_text_result_unkown",
                                                           "G_prop_text_pair",
                                                           "G_prop_text_pair_withArrow",
                                                           "G_prop_text_level_label",
                                                           "G_prop_text_level_label_withArrow",
                                                           "G_prop_buyCoin_confirm_msg",
                                                           "G_prop_extend_limit_over_msg",
                                                           "G_prop_enhance_no_material_msg"};
    // The unsigned cast turns a negative value into a very large one, so the single comparison
    // below covers both ends of the range.
    const auto index = static_cast<std::size_t>(id);
    return index < kNames.size() ? kNames[index] : "";
}

// Fetch the factory through here at each use; a reference kept across Destroy must not be relied
// on.
PropTextDataFactory& PropTextDataFactory::Instance() {
    return SceneWideInstance<PropTextDataFactory>::Get();
}

void PropTextDataFactory::Destroy() {
    SceneWideInstance<PropTextDataFactory>::Drop();
}

// The span does not own its arguments, so the caller's array has to live until the call returns.
// The callers here use local arrays for that reason.
std::string PropTextDataFactory::CreateText(const std::string& msgId,
                                            std::span<const engine::FormatArg> args) const {
    return Scenes::Common::Utility::MessageText(msgId, args);
}

std::string PropTextDataFactory::CreateText(PropMsgId msgId,
                                            std::span<const engine::FormatArg> args) const {
    // The name is a C string, which converts to std::string but not to the enum class, so this
    // picks the string overload and does not call itself.
    return CreateText(PropMsgIdName(msgId), args);
}

// Going from level 3 to level 5, the record is built with 3 and 5, beforeText gets 3 in the plain
// label and afterText gets 5 in the label with the arrow.
Scenes::Common::Icon::BeforeAfterTextData PropTextDataFactory::CreateBeforeAfterTextData(
    const ExpGainData& expGainData) const {
    const int before = expGainData.StartExpGaugeData.Level;
    const int after = expGainData.ResultExpGaugeData.Level;
    const engine::FormatArg beforeArgs[] = {before};
    const engine::FormatArg afterArgs[] = {after};
    Scenes::Common::Icon::BeforeAfterTextData texts(before, after);
    texts.beforeText = CreateText(PropMsgId::G_prop_text_level_label, beforeArgs);
    texts.afterText = CreateText(PropMsgId::G_prop_text_level_label_withArrow, afterArgs);
    // This follows the exp and not the level: a gain too small for a level up shows the same
    // number twice, yet the second is still marked as changed.
    texts.changeAfterColor = !expGainData.IsNotExpChanged();
    return texts;
}

Scenes::Common::DeckEdit::GrowthConfirmDialogTextData
PropTextDataFactory::CreateEnhanceConfirmTextData(std::int64_t materialCount,
                                                  std::int64_t costCoin) const {
    // The order is fixed by the message's placeholders: {0} is the count, {1} the coin's name,
    // itself looked up as a message, and {2} the price. For 3 materials at 1200 coins they are 3,
    // the name and 1200.
    const engine::FormatArg args[] = {materialCount, CreateText("M_item_name_free_fubo_coin"),
                                      costCoin};
    Scenes::Common::DeckEdit::GrowthConfirmDialogTextData texts;
    texts.title = CreateText(PropMsgId::G_prop_enhance_confirm_title);
    texts.top = CreateText(PropMsgId::G_prop_enhance_confirm_msg, args);
    return texts;
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
