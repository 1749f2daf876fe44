/*
 * Authors the general dialog's template in code and registers its builder under the path
 * ButtonReplaceDialog loads it by. The builder makes a frame, then hangs the texts and buttons on
 * it through small helpers and stores each in the dialog's reference fields. CreateDialog uses
 * those fields without a null test, so every one has to be set here.
 */
#include "Common/Dialog/DialogTemplates.h"

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Common::Dialog {

namespace {

using UIComponents::UIButton;
using UIComponents::UIText::UIText;

// Layout of the general dialog on the 640 × 1136 reference screen, centred.
constexpr engine::Vec2 kFrameSize{560, 420};
constexpr engine::Color kFrameColor{1.0f, 0.98f, 0.92f, 1};
constexpr engine::Color kTextColor{0.25f, 0.2f, 0.15f, 1};

// Positions are offsets from the centre of the parent, with y growing upwards: the title sits at
// 160, the bottom buttons at -160.
engine::RectTransform& place(engine::SceneObject& o, engine::Vec2 position, engine::Vec2 size) {
    auto& rect = engine::RectTransform::Of(o);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

UIText* text(engine::SceneObject& parent, const char* name, engine::Vec2 position,
             engine::Vec2 size, int fontSize) {
    auto* o = engine::SceneObject::Create(name, &parent);
    place(*o, position, size);
    auto* t = o->AddComponent<UIText>();
    t->SetFontSize(fontSize);
    t->SetAlignment(engine::Alignment::MiddleCenter);
    t->SetColor(kTextColor);
    // Texts take no touches, so a press on a button's label reaches the button beneath it.
    t->SetRaycastTarget(false);
    return t;
}

UIButton* button(engine::SceneObject& parent, const char* name, engine::Vec2 position) {
    auto* o = engine::SceneObject::Create(name, &parent);
    place(*o, position, {200, 72});
    auto* image = o->AddComponent<engine::Image>();
    auto* b = o->AddComponent<UIButton>();
    b->SetTargetGraphic(image);
    // The name has to stay "Label": DialogButtonLabel finds the text by it. It starts without
    // words, which are set along with the sprite.
    auto* label = text(*o, "Label", {0, 0}, {200, 72}, 28);
    label->SetColor(engine::Color::White());
    return b;
}

engine::SceneObject* buildButtonReplaceDialog(engine::SceneObject& parent) {
    auto* root = engine::SceneObject::Create("ButtonReplaceDialog", &parent);
    place(*root, {0, 0}, kFrameSize);
    root->AddComponent<engine::Image>()->SetColor(kFrameColor);
    auto* dialog = root->AddComponent<ButtonReplaceDialog>();
    dialog->textTitle = text(*root, "TextTitle", {0, 160}, {500, 48}, 32);
    dialog->textBody = text(*root, "TextBody", {0, 40}, {500, 180}, 26);
    dialog->buttonMainCenter = button(*root, "ButtonMainCenter", {0, -80});
    // At 200 wide, the left button spans -230 to -30 and the right one 30 to 230, which leaves 60
    // between them. The centre one spans -100 to 100 and so shares ground with both: a row takes
    // either the centre button or the side pair.
    dialog->buttonBottomLeft = button(*root, "ButtonBottomLeft", {-130, -160});
    dialog->buttonBottomCenter = button(*root, "ButtonBottomCenter", {0, -160});
    dialog->buttonBottomRight = button(*root, "ButtonBottomRight", {130, -160});
    return root;
}

}  // namespace

void RegisterDialogTemplates(engine::TemplateRegistry& templates) {
    templates.Register(std::string(ButtonReplaceDialog::TemplatePath), buildButtonReplaceDialog);
}

}  // namespace Zavel::Common::Dialog
