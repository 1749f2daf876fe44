/*
 * Makes the result dialog at once and adds the card icon when its template has loaded. The two
 * public creators differ only in the icon's template path and in the function that draws it;
 * `create` does the rest. The icon is loaded, attached while inactive, and made visible when the
 * drawer reports completion. Either wait can outlast the dialog, so the callbacks check their Refs
 * before touching an object.
 */
#include "Scenes/Common/Dialog/UsePointUpResultDialog.h"

#include <memory>
#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"

namespace Zavel::Scenes::Common::Dialog {

UsePointUpResultDialog* UsePointUpResultDialog::CreateCharaCardType(
    const std::string& titleText, const std::string& charaCardId, CharaCardFrameGrade frameGrade,
    const std::string& mainText, const std::optional<std::string>& subText,
    std::function<void()> onOkCallback) {
    return create(
        titleText, mainText, subText, std::move(onOkCallback),
        AssetPath(
            AssetBundleItem::
                Scenes__Common__CharaCard__CharaCardUsePointUpResultDialog__IconCharaCardS__UITemplates__CharaCardS),
        [charaCardId, frameGrade](engine::SceneObject& icon, std::function<void()> done) {
            // The drawer is looked up when the icon is ready to be drawn, so a drawer put in after
            // the dialog was made is the one used.
            UsePointUpCardIcons::Current().UpdateCharaCardIcon(icon, charaCardId, frameGrade,
                                                               std::move(done));
        });
}

UsePointUpResultDialog* UsePointUpResultDialog::CreateSceneCardType(
    const std::string& titleText, const std::string& sceneCardId, std::int32_t rarity,
    const std::string& mainText, const std::optional<std::string>& subText,
    std::function<void()> onOkCallback) {
    return create(
        titleText, mainText, subText, std::move(onOkCallback),
        AssetPath(
            AssetBundleItem::
                Scenes__Common__SceneCard__SceneCardUsePointUpResultDialog__IconSceneCardS__UITemplates__SceneCardS),
        [sceneCardId, rarity](engine::SceneObject& icon, std::function<void()> done) {
            // The id and rarity are captured by value, since this may run after the creator has
            // returned.
            UsePointUpCardIcons::Current().UpdateSceneCardIcon(icon, sceneCardId, rarity,
                                                               std::move(done));
        });
}

UsePointUpResultDialog* UsePointUpResultDialog::create(const std::string& titleText,
                                                       const std::string& mainText,
                                                       const std::optional<std::string>& subText,
                                                       std::function<void()> onOkCallback,
                                                       const std::string& iconTemplatePath,
                                                       UpdateIcon updateIcon) {
    auto* dialog =
        InstantiateDownloadedTemplate(
            AssetBundleItem::
                Scenes__Common__Dialog__UsePointUpResultDialog__UITemplates__UsePointUpResultDialog)
            ->GetComponent<UsePointUpResultDialog>();
    dialog->titleText->SetText(titleText);
    dialog->mainText->SetText(mainText);
    // Absent and empty sub texts are treated alike: the text's whole object is switched off, so
    // nothing from the template shows in its place.
    if (subText && !subText->empty()) {
        dialog->subText->SetText(*subText);
    } else {
        dialog->subText->Owner().SetActive(false);
    }
    engine::Ref<UsePointUpResultDialog> self = dialog;
    // The caller's callback runs first, while the dialog still exists. It may close the dialog
    // itself, so `self` is tested only afterwards. Without a callback, OK just closes the dialog.
    dialog->okButton->SetOnClickAction([self, ok = std::move(onOkCallback)] {
        if (ok) {
            ok();
        }
        if (self) {
            engine::SceneObject::Destroy(&self->Owner());
        }
    });
    // Only the image component is disabled. Its object stays active, because the loaded icon
    // becomes its child and takes the image's place.
    dialog->itemImage->SetEnabled(false);

    // Nobody waits on this checker; it lives as long as the load it counts.
    auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    engine::Ref<engine::SceneObject> place = &dialog->itemImage->Owner();
    ChromeLoads::Current().Template(iconTemplatePath, checker.get(),
                                    [place, checker, updateIcon = std::move(updateIcon)](
                                        std::shared_ptr<engine::ObjectTemplateAsset> asset) {
                                        // An icon arriving after its dialog closed is dropped.
                                        if (!asset || !place || place->IsDestroyRequested()) {
                                            // A null asset ends here too, and the dialog stays
                                            // open without an icon. The place is also asked
                                            // whether its destruction is pending, since a Ref can
                                            // still be set at that point.
                                            return;
                                        }
                                        engine::SceneObject* icon = InstantiateTemplate(asset);
                                        icon->SetParent(place.Get(), false);
                                        // Must come before `updateIcon`, which may complete inside
                                        // the call, as it does for an icon without a view
                                        // component. Hiding the icon afterwards would undo that
                                        // completion and leave it invisible.
                                        icon->SetActive(false);
                                        // The pictures may come in after the icon was destroyed
                                        // along with the dialog, so the completion holds a Ref and
                                        // then does nothing.
                                        engine::Ref<engine::SceneObject> shown = icon;
                                        updateIcon(*icon, [shown] {
                                            if (shown) {
                                                shown->SetActive(true);
                                            }
                                        });
                                    });
    // The texts and the OK button are ready here, but the icon may still be loading, so callers
    // must not count on it being there.
    return dialog;
}

// Create fills the copy through these Refs, so they must name the copy's parts before any text or
// action is set.
void UsePointUpResultDialog::OnCloned(const engine::CloneMap& map) {
    DialogBase::OnCloned(map);
    titleText = map.Remap(titleText);
    itemImage = map.Remap(itemImage);
    mainText = map.Remap(mainText);
    subText = map.Remap(subText);
    okButton = map.Remap(okButton);
}

}  // namespace Zavel::Scenes::Common::Dialog
