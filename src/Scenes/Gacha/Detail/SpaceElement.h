#pragma once

#include "Scenes/Gacha/Detail/Element.h"

namespace Zavel::Scenes::Gacha::Detail {

// A gap of the body's height between blocks; an unreadable body keeps the template's.
class SpaceElement : public Element {
public:
    void ParseJsonAndSetupElement(const std::string& bodyStr, const std::string& attrStr,
                                  Zavel::Common::Utility::LoadChecker* loadChecker) override;

    float Height = 0;
};

}  // namespace Zavel::Scenes::Gacha::Detail
