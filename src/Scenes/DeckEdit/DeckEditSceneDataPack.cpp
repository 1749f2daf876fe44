/*
 * Prepares what the deck edit scene starts from: the constructor completes the display option, and
 * CreateForSupportSelect adapts the result for picking a support card. The factory goes through
 * the constructor first because it needs the deck number settled there to know which deck to
 * alter.
 */
#include "Scenes/DeckEdit/DeckEditSceneDataPack.h"

namespace Zavel::Scenes::DeckEdit {

DeckEditSceneDataPack::DeckEditSceneDataPack(
    std::shared_ptr<LoadResponse> loadResponse,
    std::function<void(const DeckEditFinishData&)> reloadMyScene,
    std::optional<DeckEditDisplayOption> option)
    : displayOption(option.value_or(DeckEditDisplayOption::Create())),
      DeckEditSceneLoadData(std::move(loadResponse)) {
    displayOption.LoadPreviousScene = std::move(reloadMyScene);
    if (displayOption.DisplayDeckNo == DeckEditDisplayOption::DisplayDefault) {
        const auto& data = DeckEditSceneLoadData->userData;
        // Without user data the first deck is shown. Asking for the default deck needs a response
        // that is not null.
        displayOption.DisplayDeckNo = data && data->user ? data->user->defaultDeckNo : 1;
    }
}

std::shared_ptr<DeckEditSceneDataPack> DeckEditSceneDataPack::CreateForSupportSelect(
    const LoadResponse& loadResponse,
    std::function<void(const DeckEditFinishData&)> onSupportSelectButtonTapped,
    const std::string& supportCharaCardId, std::function<void()> onBackButtonTapped) {
    auto pack = std::make_shared<DeckEditSceneDataPack>(
        std::make_shared<LoadResponse>(loadResponse), std::move(onSupportSelectButtonTapped),
        DeckEditDisplayOption::CreateForSupportSelect(supportCharaCardId));
    auto& data = pack->DeckEditSceneLoadData->userData;
    // Deck numbers start at 1, so deck 3 is index 2; a number of 0 wraps to a huge index, which
    // the bounds check rejects.
    const auto index = static_cast<std::size_t>(pack->displayOption.DisplayDeckNo - 1);
    if (data && data->decks && index < data->decks->size()) {
        (*data->decks)[index].charaCardId = supportCharaCardId;
    }
    pack->displayOption.DefaultView = SettingViewType::CharaCard;
    pack->displayOption.IsSupportSelectView = true;
    pack->displayOption.OnBackButtonTapped = std::move(onBackButtonTapped);
    return pack;
}

}  // namespace Zavel::Scenes::DeckEdit
