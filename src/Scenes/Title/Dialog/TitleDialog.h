#pragma once

#include <string>
#include <string_view>

#include "Common/Dialog/DialogBase.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Title::Dialog {

// A plain dialog of a title and a long body, closed by its one button: the terms of use.
class TitleDialog : public Zavel::Common::Dialog::DialogBase {
public:
    static constexpr std::string_view TemplatePath = "InBuild/Scenes/Title/Dialog/TitleDialog";

    static TitleDialog* Create(const std::string& titleText, const std::string& bodyText);
    void Close();

    // Set by the template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleUIText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> bodyUIText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Title::Dialog
