#pragma once

#include "Scenes/Gacha/Detail/TextElement.h"

namespace Zavel::Scenes::Gacha::Detail {

// A heading: as a paragraph, except that a body without an id keeps the template's heading.
class HeaderElement : public TextElement {
public:
    void ParseJsonAndSetupElement(const std::string& bodyStr, const std::string& attrStr,
                                  Zavel::Common::Utility::LoadChecker* loadChecker) override;
};

}  // namespace Zavel::Scenes::Gacha::Detail
