#pragma once

namespace Zavel::Scenes::DeckEdit::Prop {

// What the prop view's menu bar hands to its view.
class IPropMenuBarDelegate {
public:
    virtual ~IPropMenuBarDelegate() = default;
    virtual void OnSellModeButtonTapped() = 0;
    virtual void OnQtyLimitExtendButtonTapped() = 0;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
