#pragma once

#include <vector>

#include "Scenes/Gacha/Detail/Element.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Gacha::Detail {

class GachaContentTableRow;

// The things of one item type a gacha may give, each with its chance, in the server's order.
// An entry of another type is skipped, its row left as it was. Rows past the template's are
// copies of its first, placed below the last and lengthening the table.
class GachaContentTable : public Element {
public:
    void ParseJsonAndSetupElement(const std::string& bodyStr, const std::string& attrStr,
                                  Zavel::Common::Utility::LoadChecker* loadChecker) override;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> headerText;
    std::vector<engine::Ref<GachaContentTableRow>> contentTableRows;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    GachaContentTableRow* copyFirstRow();
};

}  // namespace Zavel::Scenes::Gacha::Detail
