#pragma once

#include <functional>
#include <string>

#include "Common/Dialog/DialogBase.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::DeckEdit {

struct GrowthConfirmDialogTextData {
    std::string title;
    std::string top;
    // Empty hides the bottom text area.
    std::string bottom;
};

// The frame every growth confirmation shares: title, top text, the caller's content, an
// optional bottom text, Cancel and OK. Cancel closes it; OK leaves closing to the caller, who
// may still have to ask the server.
class GrowthConfirmDialog : public Zavel::Common::Dialog::DialogBase {
public:
    using Action = std::function<void(GrowthConfirmDialog&)>;

    // Builds the dialog from its downloaded template with `confirmObject` in its middle area
    // (scale 1, centred) and calls `onCreate`. Null when the template is missing.
    static GrowthConfirmDialog* Create(const GrowthConfirmDialogTextData& textData,
                                       engine::SceneObject* confirmObject, Action okAction,
                                       Action onCreate);

    void Destroy();

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> topText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> bottomText;
    engine::Ref<engine::SceneObject> middleArea;
    engine::Ref<engine::SceneObject> bottomTextArea;
    engine::Ref<Zavel::Common::UIComponents::UIButton> cancelButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> okButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::DeckEdit
