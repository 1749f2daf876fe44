/*
 * Shows the push notification page with one general switch and keeps its state in pushStatus.
 * Create loads the page and runs Initialize, which sets the starting values and gives the switch a
 * callback into onSwitch. From then on each change the switch reports updates the map and, for the
 * general type, the detail area.
 */
#include "Scenes/Setting/PushNotice/PushNoticeController.h"

#include <utility>

#include "Scenes/Setting/SettingPage.h"

namespace Zavel::Scenes::Setting::PushNotice {

void PushNoticeController::Create(Zavel::Common::Utility::LoadChecker* checker,
                                  engine::SceneObject* parent, OnViewCreated onCreate,
                                  std::function<void()> onBack) {
    // onBack is copied into the setup lambda because the loader receives it as well.
    LoadPage<PushNoticeController>(
        Common::Dialog::AssetBundleItem::Scenes__Setting__UITemplates__PushNotification, checker,
        parent, [onBack](PushNoticeController& page) { page.Initialize(onBack); },
        std::move(onCreate), onBack);
}

void PushNoticeController::Initialize(std::function<void()> onBack) {
    onBackAction = std::move(onBack);
    // Hides the template row itself, which is never filled with a type or label here.
    detailNotificationItemTemplate->Owner().SetActive(false);
    // Has to come before the general switch is set up, which takes its first state from this map.
    pushStatus = {{PushNotificationType::All, true}, {PushNotificationType::Event, false}};
    detailNotificationItems.clear();
    // The Ref lets the callback check that the page still exists before it touches pushStatus.
    engine::Ref<PushNoticeController> self(this);
    generalNotification->Initialize(PushNotificationType::All,
                                    pushStatus[PushNotificationType::All], "G_setting_push_001",
                                    [self](PushNotificationType type, bool isOn) {
                                        if (self) {
                                            self->onSwitch(type, isOn);
                                        }
                                    });
    // No detail switch exists: neither its frame nor its mask shows.
    detailNotificationFrameImage->SetEnabled(false);
    detailNotificationMaskImage->SetEnabled(false);
}

void PushNoticeController::onSwitch(PushNotificationType type, bool isOn) {
    // Only the general type reaches the detail items: off makes them non-interactive and activates
    // the mask's object, on reverses both. Their stored values stay as they are.
    if (type == PushNotificationType::All) {
        for (auto& [detailType, item] : detailNotificationItems) {
            if (item) {
                item->SetNotificationObjectInteractable(isOn);
            }
        }
        detailNotificationMaskImage->Owner().SetActive(!isOn);
    }
    // Runs for either type; operator[] adds an entry if the type has none yet.
    pushStatus[type] = isOn;
}

void PushNoticeController::OnBackToPrevious() {
    if (onBackAction) {
        onBackAction();
    }
}

// Points a cloned page at its own switch, template row and images, so that Initialize does not
// alter those of the source.
void PushNoticeController::OnCloned(const engine::CloneMap& map) {
    generalNotification = map.Remap(generalNotification);
    detailNotificationItemTemplate = map.Remap(detailNotificationItemTemplate);
    detailNotificationArea = map.Remap(detailNotificationArea);
    detailNotificationFrameImage = map.Remap(detailNotificationFrameImage);
    detailNotificationMaskImage = map.Remap(detailNotificationMaskImage);
}

}  // namespace Zavel::Scenes::Setting::PushNotice
