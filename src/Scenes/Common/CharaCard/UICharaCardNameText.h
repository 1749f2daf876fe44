#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Scenes::Common::DeckEdit {
struct CharaCardDisplayNamePattern;
}

namespace Zavel::Scenes::Common::CharaCard {

// A chara card's name in the forms its layout has: the character, the card's version and the
// whole card name; a layout may lack any of them.
class UICharaCardNameText : public engine::Component {
public:
    void setTexts(const DeckEdit::CharaCardDisplayNamePattern& texts);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> charaNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> cardVersionText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> charaCardFullText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::CharaCard
