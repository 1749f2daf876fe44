#pragma once

#include "Scenes/Gacha/Detail/Element.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Gacha::Detail {

// A paragraph: the message of the body's id, dressed by the attribute; empty without an id.
class TextElement : public Element {
public:
    void ParseJsonAndSetupElement(const std::string& bodyStr, const std::string& attrStr,
                                  Zavel::Common::Utility::LoadChecker* loadChecker) override;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> text;

protected:
    // Whether the body named a message, which the text then shows in the attribute's dress.
    bool showMessage(const std::string& bodyStr, const std::string& attrStr);
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Gacha::Detail
