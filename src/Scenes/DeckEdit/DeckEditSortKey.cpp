/*
 * Turns a sort key into the message id of its label by indexing a fixed table with the key's
 * value; a value outside the table gives an empty string.
 */
#include "Scenes/DeckEdit/DeckEditSortKey.h"

#include <array>

namespace Zavel::Scenes::DeckEdit {

const char* SortKeyLabelId(DeckEditSortKey key) {
    // Indexed by enum value, so entries must keep the enum's order: Rarity is 6 and gives 0009.
    static constexpr std::array<const char*, 17> kLabels = {
        "G_deckEdit_sort_btn_0001", "G_deckEdit_sort_btn_0002", "G_deckEdit_sort_btn_0003",
        "G_deckEdit_sort_btn_0004", "G_deckEdit_sort_btn_0005", "G_deckEdit_sort_btn_0006",
        "G_deckEdit_sort_btn_0009", "G_deckEdit_sort_btn_0011", "G_deckEdit_sort_btn_0012",
        "G_deckEdit_sort_btn_0013", "G_deckEdit_sort_btn_0014", "G_deckEdit_sort_btn_0015",
        "G_deckEdit_sort_btn_0016", "G_deckEdit_sort_btn_0010", "G_deckEdit_sort_btn_0007",
        "G_deckEdit_sort_btn_0008", "G_deckEdit_sort_btn_0017"};
    const auto index = static_cast<std::size_t>(key);
    return index < kLabels.size() ? kLabels[index] : "";
}

}  // namespace Zavel::Scenes::DeckEdit
