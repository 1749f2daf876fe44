#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Gacha::Detail {

struct TextAttribute;

// One block of the detail page, made from a copy of its template and set up from the server's
// element: a JSON body and a JSON attribute text.
class Element : public engine::Component {
public:
    virtual void ParseJsonAndSetupElement(const std::string& bodyStr, const std::string& attrStr,
                                          Zavel::Common::Utility::LoadChecker* loadChecker) = 0;

    // None for an empty text or one that cannot be read as a T (an object at the top). Made
    // for the element bodies and attributes only.
    template <class T>
    static std::optional<T> TryParseJson(std::string_view json);
    // None changes nothing.
    static void SetTextAttribute(Zavel::Common::UIComponents::UIText::UIText& text,
                                 const std::optional<TextAttribute>& attr);
};

}  // namespace Zavel::Scenes::Gacha::Detail
