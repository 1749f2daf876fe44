/*
 * Shows a card in one of four states chosen from the server's flags: enterable with its progress,
 * owned but locked, obtainable from the gacha, or none of these. UpdateContent finds the
 * template's parts by name, sets the pictures, then shows or hides the parts that belong to the
 * state. The text and bool getters answer from the parts on display, not from the card data.
 */
#include "Scenes/StagecharaSelectStage/UIStagecharaCharaCardButton.h"

#include <string>

#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::StagecharaSelectStage {
namespace {

using Zavel::Common::UIComponents::UIText::UIText;

// Null means either that the path leads nowhere or that the object there has no T, so callers need
// a single test.
template <class T>
T* Part(engine::SceneObject& root, const char* path) {
    engine::SceneObject* found = root.Find(path);
    return found ? found->GetComponent<T>() : nullptr;
}

void Show(const engine::Ref<engine::SceneObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

}  // namespace

void UIStagecharaCharaCardButton::findParts() {
    // One of these two images being set marks the whole lookup as done; a template with neither is
    // searched again on every call.
    if (imageFrame || imageChara) {
        return;
    }
    engine::SceneObject& root = Owner();
    imageFrame = Part<engine::Image>(root, "ImageFrame");
    imageChara = Part<engine::Image>(root, "ImageChara");
    imageFubo = Part<engine::Image>(root, "ImageFubo");
    imageNew = root.Find("ImageNew");
    textClearValue = Part<UIText>(root, "TextClearValue");
    imageLockIcon = root.Find("ImageLockIcon");
    objectOpenConditionBg = root.Find("ObjectOpenConditionBg");
    textOpenCondition = Part<UIText>(root, "ObjectOpenConditionBg/TextOpenCondition");
    buttonGacha = root.Find("ButtonGacha");
    textGacha = Part<UIText>(root, "ButtonGacha/TextGacha");
}

void UIStagecharaCharaCardButton::UpdateContent(const StagecharaCharaCardButtonModel& data) {
    findParts();
    const auto& card = data.ResData;
    charaCardId = card.charaCardId;
    // Without a sprite the image keeps the picture it already has.
    if (imageChara && data.SpriteCharaCard) {
        imageChara->SetSprite(data.SpriteCharaCard);
    }
    if (imageFubo && data.SpriteFubo) {
        imageFubo->SetSprite(data.SpriteFubo);
    }
    Show(imageNew, card.isNew);
    Owner().SetActive(true);
    // The order of the tests sets the priority: canEnter comes before hasCharaCard, which comes
    // before canGetGacha. An owned card that can be entered therefore never reaches the lock
    // branch.
    if (card.canEnter) {
        // Only the frame and the character picture are turned white; the fubo picture keeps its
        // colour. Get gives null for a part the template lacks, hence the test inside the loop.
        for (engine::Image* image : {imageFrame.Get(), imageChara.Get()}) {
            if (image) {
                image->SetColor(engine::Color::White());
            }
        }
        Show(imageLockIcon, false);
        Show(objectOpenConditionBg, false);
        if (textOpenCondition) {
            textOpenCondition->Owner().SetActive(false);
        }
        if (textClearValue) {
            textClearValue->Owner().SetActive(true);
            // The message takes the cleared count first and the total second, for example 12 and
            // then 30.
            textClearValue->SetTextFromMessageMasterIdFormat("G_Cstage_Progress_0001",
                                                             card.clearMassQty, card.maxMassQty);
        }
        return;
    }
    // From here on the card cannot be entered, so its progress is hidden whatever the reason.
    if (textClearValue) {
        textClearValue->Owner().SetActive(false);
    }
    if (card.hasCharaCard) {
        Show(imageLockIcon, true);
        Show(objectOpenConditionBg, true);
        if (textOpenCondition) {
            textOpenCondition->Owner().SetActive(true);
            // A needOpenUsePoint of 50 reads "親密度50で解放できます", the intimacy at which the card opens.
            textOpenCondition->SetText("親密度" + std::to_string(card.needOpenUsePoint) +
                                       "で解放できます");
        }
    } else if (card.canGetGacha) {
        Show(imageLockIcon, false);
        Show(objectOpenConditionBg, true);
        if (textOpenCondition) {
            textOpenCondition->Owner().SetActive(true);
            textOpenCondition->SetText("ガチャから入手できます");
        }
        Show(buttonGacha, true);
        if (textGacha) {
            textGacha->SetText("ガチャ");
        }
    } else {
        Show(imageLockIcon, false);
    }
}

void UIStagecharaCharaCardButton::UpdateContentOnEmpty() {
    Owner().SetActive(false);
}

std::string UIStagecharaCharaCardButton::ClearValueText() const {
    // The label keeps its last text while hidden, so its active state is checked to avoid giving
    // the progress of an earlier card.
    return textClearValue && textClearValue->Owner().ActiveSelf() ? textClearValue->GetText()
                                                                  : std::string();
}

std::string UIStagecharaCharaCardButton::OpenConditionText() const {
    // The background decides here, not the label, since it is the background that holds the label.
    return textOpenCondition && objectOpenConditionBg && objectOpenConditionBg->ActiveSelf()
               ? textOpenCondition->GetText()
               : std::string();
}

bool UIStagecharaCharaCardButton::IsLockIconShown() const {
    return imageLockIcon && imageLockIcon->ActiveSelf();
}

bool UIStagecharaCharaCardButton::IsGachaButtonShown() const {
    return buttonGacha && buttonGacha->ActiveSelf();
}

}  // namespace Zavel::Scenes::StagecharaSelectStage
