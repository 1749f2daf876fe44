#pragma once

namespace Zavel::Scenes::DeckEdit {

// The deck edit's views: the full editor, or one of the single-view editors opened on a slot.
enum class SettingViewType {
    Deck = 0,
    CharaCard = 1,
    SceneCard = 2,
    Prop = 3,
};

inline constexpr SettingViewType AllSettingViewTypes[] = {
    SettingViewType::Deck, SettingViewType::CharaCard, SettingViewType::SceneCard,
    SettingViewType::Prop};

}  // namespace Zavel::Scenes::DeckEdit
