/*
 * Loads the footer template, wires its two buttons and hands the result to a callback, which may
 * run long after the call has returned. CreateUnder is Create with a callback that attaches the
 * footer to a parent still alive at that time. The buttons start hidden in OnCreate, and setButton
 * shows one only when it has an action, so the hiding has to come before the wiring.
 */
#include "Scenes/Common/Footer/Footer.h"

#include <memory>
#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"

namespace Zavel::Scenes::Common::Footer {

using Zavel::Common::UIComponents::UIButton;

void Footer::Create(Zavel::Common::Utility::LoadChecker* checker,
                    std::function<void(Footer*)> callback,
                    std::function<void()> leftButtonClickAction,
                    std::function<void()> centerButtonClickAction) {
    ChromeLoads::Current().Template(
        Dialog::AssetPath(Dialog::AssetBundleItem::Scenes__Common__Footer__UITemplates__Footer),
        checker,
        [callback = std::move(callback), left = std::move(leftButtonClickAction),
         center = std::move(centerButtonClickAction)](
            std::shared_ptr<engine::ObjectTemplateAsset> asset) mutable {
            engine::SceneObject* instance = InstantiateTemplate(asset);
            Footer* footer = instance ? instance->GetComponent<Footer>() : nullptr;
            // An instance without a Footer component is of no use to the caller, who will only get
            // null, so it is destroyed here instead of being left in the scene.
            if (!footer && instance) {
                engine::SceneObject::Destroy(instance);
            }
            // The buttons are wired before the callback runs, so the callback receives a footer
            // whose visible buttons already act.
            if (footer) {
                footer->setButton(footer->leftButton, std::move(left));
                footer->setButton(footer->centerButton, std::move(center));
            }
            // This also runs with null after a failed load, which tells the caller that the load
            // has ended; a callback has to test its argument.
            if (callback) {
                callback(footer);
            }
        });
}

void Footer::CreateUnder(Zavel::Common::Utility::LoadChecker* checker, engine::SceneObject& parent,
                         std::function<void()> leftButtonClickAction,
                         std::function<void()> centerButtonClickAction) {
    // The load can outlast the parent, so the callback keeps a Ref, which tests false once the
    // object is destroyed, and not the reference passed in.
    engine::Ref<engine::SceneObject> target = &parent;
    Create(
        checker,
        [target](Footer* created) {
            if (!created) {
                return;
            }
            if (!target) {
                // With no parent left nobody would own the new footer, so its whole object goes,
                // not only the component.
                engine::SceneObject::Destroy(&created->Owner());
                return;
            }
            created->Owner().SetParent(target.Get(), false);
        },
        std::move(leftButtonClickAction), std::move(centerButtonClickAction));
}

void Footer::OnCreate() {
    leftButton->Owner().SetActive(false);
    centerButton->Owner().SetActive(false);
}

// An empty action returns before SetActive, which leaves the button hidden as OnCreate set it.
void Footer::setButton(const engine::Ref<UIButton>& button, std::function<void()> action) {
    if (!action) {
        return;
    }
    button->Owner().SetActive(true);
    button->SetOnClickAction(std::move(action));
}

void Footer::SetCenterButtonInteractable(bool interactable) {
    centerButton->SetInteractable(interactable);
}

void Footer::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    leftButton = map.Remap(leftButton);
    centerButton = map.Remap(centerButton);
}

}  // namespace Zavel::Scenes::Common::Footer
