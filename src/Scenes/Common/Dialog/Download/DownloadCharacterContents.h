/*
 * Declares the component on a character page's template: the template supplies the references,
 * cloning remaps them, and Init then puts in the content.
 */
#pragma once

#include <string>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents::UIText {
// A forward declaration is enough for the Ref below; code that uses the text includes its header.
class UIText;
}

namespace Zavel::Scenes::Common::Dialog::Download {

// One character page of the download dialog.
class DownloadCharacterContents : public engine::Component {
public:
    // Call on an instantiated page whose three references are set, as they are used without a
    // check.
    void Init(engine::SpritePtr cardSprite, engine::SpritePtr fuboSprite,
              const std::string& introductionMsgId);

    // Template.
    engine::Ref<engine::Image> cardImage;
    engine::Ref<engine::Image> fuboImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> introductionText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::Dialog::Download
