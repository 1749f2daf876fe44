/*
 * Each factory starts from the defaults of Create and sets only the fields its way of opening
 * needs, leaving the others, such as the callbacks and the slot number, for the caller.
 */
#include "Scenes/DeckEdit/DeckEditDisplayOption.h"

namespace Zavel::Scenes::DeckEdit {

DeckEditDisplayOption DeckEditDisplayOption::CreateForFromStagemap(const std::string& stagemapId) {
    DeckEditDisplayOption option = Create();
    option.StagemapId = stagemapId;
    return option;
}

DeckEditDisplayOption DeckEditDisplayOption::CreateForCharaCardStage(
    const std::string& selectableCharaCardId) {
    DeckEditDisplayOption option = Create();
    option.SelectableCharaCardId = selectableCharaCardId;
    // The info panel compares cards with the id only while this flag is set.
    option.IsForceSelectSpecifiedCharaCard = true;
    return option;
}

DeckEditDisplayOption DeckEditDisplayOption::CreateForSupportSelect(
    const std::string& currentSupportCharaCardId) {
    DeckEditDisplayOption option = Create();
    option.CurrentSupportCharaCardId = currentSupportCharaCardId;
    option.IsSupportSelectView = true;
    return option;
}

}  // namespace Zavel::Scenes::DeckEdit
