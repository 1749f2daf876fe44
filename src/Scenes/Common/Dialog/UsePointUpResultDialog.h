/*
 * Declares a result dialog with two public factories, one per kind of card, which take the same
 * texts and OK callback and differ only in how the card is described. The private create takes no
 * card data at all: it gets the path of an icon template and a function that fills the icon, so
 * what is particular to a card kind stays outside it. The template fields are Refs into the
 * dialog's own object tree and go through OnCloned when the template is copied.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Common/Dialog/DialogBase.h"
#include "Scenes/Common/Dialog/UsePointUpCardIcons.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::Dialog {

// A card's use points went up: title, the card's small icon, main text, an optional sub text
// and OK, which destroys it. The icon shows only once its pictures are in.
class UsePointUpResultDialog : public Zavel::Common::Dialog::DialogBase {
public:
    using CharaCardFrameGrade = UsePointUpCardIcons::CharaCardFrameGrade;

    // An absent or empty sub text hides its line; `onOkCallback` may be empty.
    static UsePointUpResultDialog* CreateCharaCardType(const std::string& titleText,
                                                       const std::string& charaCardId,
                                                       CharaCardFrameGrade frameGrade,
                                                       const std::string& mainText,
                                                       const std::optional<std::string>& subText,
                                                       std::function<void()> onOkCallback);
    // A scene card is described by a plain rarity number where a character card takes a frame
    // grade, so the two factories can't be swapped by changing the id alone.
    static UsePointUpResultDialog* CreateSceneCardType(const std::string& titleText,
                                                       const std::string& sceneCardId,
                                                       std::int32_t rarity,
                                                       const std::string& mainText,
                                                       const std::optional<std::string>& subText,
                                                       std::function<void()> onOkCallback);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> mainText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> subText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> okButton;

protected:
    // A Ref taken over from the template points at the template's part until it is remapped to the
    // copy's, so a Ref field added above needs its own remap in this override.
    void OnCloned(const engine::CloneMap& map) override;

private:
    using UpdateIcon = std::function<void(engine::SceneObject& icon, std::function<void()>)>;
    // The updater receives the icon object and a function without arguments, through which it can
    // report back later than its own return, as a picture load may need.
    static UsePointUpResultDialog* create(const std::string& titleText, const std::string& mainText,
                                          const std::optional<std::string>& subText,
                                          std::function<void()> onOkCallback,
                                          const std::string& iconTemplatePath,
                                          UpdateIcon updateIcon);
};

}  // namespace Zavel::Scenes::Common::Dialog
