/*
 * Loads a grid dialog for two or three columns and fills it with one toggle button per label.
 * Arguments are checked at once, but the dialog is handed over through `onCreated` when the
 * template load completes, not as a return value. The buttons are kept in label order in one list,
 * which both the state callback and the OK callback receive.
 */
#include "Scenes/Common/Dialog/ToggleButtonGridDialog.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Common::Dialog {

void ToggleButtonGridDialog::Create(ToggleButtonGridLayout layout,
                                    const std::string& displayTitleText,
                                    const std::vector<std::string>& buttonLabelTexts,
                                    StateChanged callbackOnToggleButtonStateChanged,
                                    OkTapped onOkButtonTapped,
                                    std::function<void()> onCancelButtonTapped,
                                    std::function<void(ToggleButtonGridDialog*)> onCreated,
                                    Zavel::Common::Utility::LoadChecker* loadChecker,
                                    std::optional<std::vector<int>> selectedDefaultIndexes,
                                    std::function<void()> onNotCreated) {
    if (buttonLabelTexts.empty()) {
        throw std::invalid_argument("no button label");
    }
    AssetBundleItem item;
    switch (layout) {
        case ToggleButtonGridLayout::col2:
            item = AssetBundleItem::
                Scenes__Common__Dialog__ToggleButtonGridDialog__UITemplates__ToggleButton2ColGridDialog;
            break;
        case ToggleButtonGridLayout::col3:
            item = AssetBundleItem::
                Scenes__Common__Dialog__ToggleButtonGridDialog__UITemplates__ToggleButton3ColGridDialog;
            break;
        default:
            throw std::invalid_argument("unsupported layout");
    }
    // The texts, labels and callbacks are captured by value, because the load may finish after the
    // caller's own copies are gone. Absent default indexes become an empty list, so no button
    // starts selected.
    ChromeLoads::Current().Template(
        AssetPath(item), loadChecker,
        [layout, displayTitleText, buttonLabelTexts,
         stateChanged = std::move(callbackOnToggleButtonStateChanged),
         ok = std::move(onOkButtonTapped), cancel = std::move(onCancelButtonTapped),
         created = std::move(onCreated), notCreated = std::move(onNotCreated),
         selected = selectedDefaultIndexes.value_or(std::vector<int>{})](
            std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            engine::SceneObject* object = InstantiateTemplate(asset);
            auto* dialog = object ? object->GetComponent<ToggleButtonGridDialog>() : nullptr;
            // A load that gives no object and an object without the dialog component end the same
            // way: `notCreated` runs if there is one, and `created` does not.
            if (!dialog) {
                if (notCreated) {
                    notCreated();
                }
                return;
            }
            // The enumerators carry their column counts as values (col3 is 3), so the cast gives
            // the number of columns. A new layout must keep to that and needs its own case in the
            // switch above.
            dialog->initWith(static_cast<int>(layout), displayTitleText, buttonLabelTexts,
                             stateChanged, ok, cancel, selected);
            // Runs last, so the opener receives a dialog that already has its texts, buttons and
            // actions.
            if (created) {
                created(dialog);
            }
        });
}

// Expects at least one label, which Create has checked: the template's own button becomes the
// first one and would otherwise stay as the template made it.
void ToggleButtonGridDialog::initWith(int columnLength, const std::string& displayTitleText,
                                      const std::vector<std::string>& buttonLabelTexts,
                                      StateChanged stateChanged, OkTapped onOk,
                                      std::function<void()> onCancel,
                                      const std::vector<int>& selectedDefaultIndexes) {
    titleText->SetText(displayTitleText);
    callback = std::move(stateChanged);
    toggleButtons.clear();
    cancelButton->SetOnClickAction(std::move(onCancel));
    engine::Ref<ToggleButtonGridDialog> self = this;
    okButton->SetOnClickAction([self, ok = std::move(onOk)] {
        if (self) {
            ok(self->toggleButtons);
        }
    });

    const int count = static_cast<int>(buttonLabelTexts.size());
    // Rounds up: 7 labels in 3 columns give 2 full rows plus 1 for the remainder, so 3 rows.
    const int rows = count / columnLength + (count % columnLength != 0 ? 1 : 0);
    auto& area = engine::RectTransform::Of(*buttonListArea);
    const float rowHeight = grid->CellSize().y + grid->Spacing().y;
    // Keeps the width and sets the height to the rows plus half a row of spare room. With a cell
    // height of 90 and a spacing of 10, 3 rows give 100 * 3.5 = 350.
    area.SetSizeDelta({area.SizeDelta().x, rowHeight * (static_cast<float>(rows) + 0.5f)});

    for (int i = 0; i < count; ++i) {
        // Button 0 is the original itself and the others are cloned from it. The clones are made
        // after the original was initialized for index 0, so each one needs its own Initialize
        // call below.
        ToggleButton* button = buttonOriginal.Get();
        if (i > 0) {
            button = engine::SceneObject::Instantiate(buttonOriginal->Owner(), buttonListArea.Get(),
                                                      false)
                         ->GetComponent<ToggleButton>();
        }
        // Indexes count from 0 in label order. One that is out of range matches no button, and a
        // repeated one changes nothing.
        const bool selected =
            std::find(selectedDefaultIndexes.begin(), selectedDefaultIndexes.end(), i) !=
            selectedDefaultIndexes.end();
        button->Initialize(
            [self](ToggleButton& changed) {
                if (self && self->callback) {
                    self->callback(changed, self->toggleButtons);
                }
            },
            selected, buttonLabelTexts[static_cast<std::size_t>(i)], i);
        // These are plain pointers, good only while the button objects live. A button's place in
        // the list is the index given to its Initialize.
        toggleButtons.push_back(button);
    }
}

void ToggleButtonGridDialog::Show() {
    Owner().SetActive(true);
}

// Deactivates the object without destroying it, so Show can bring the same dialog back.
void ToggleButtonGridDialog::Hide() {
    Owner().SetActive(false);
}

void ToggleButtonGridDialog::Destroy() {
    Zavel::Common::Dialog::Implement::DialogManager::DialogManager::Instance().OnDialogDestroy(
        this);
}

// `buttonOriginal` must name the copy's own button, since initWith relabels it in place.
// `toggleButtons` and `callback` need no remapping because initWith sets them afresh.
void ToggleButtonGridDialog::OnCloned(const engine::CloneMap& map) {
    DialogBase::OnCloned(map);
    titleText = map.Remap(titleText);
    buttonListArea = map.Remap(buttonListArea);
    buttonOriginal = map.Remap(buttonOriginal);
    grid = map.Remap(grid);
    cancelButton = map.Remap(cancelButton);
    okButton = map.Remap(okButton);
}

}  // namespace Zavel::Scenes::Common::Dialog
