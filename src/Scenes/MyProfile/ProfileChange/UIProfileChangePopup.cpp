/*
 * Runs the shared life of a change popup: loading, drawing the list, choosing an entry, confirming
 * and closing. setUp hides the popup, wires the controls, draws the list and reveals it once the
 * loads are done. Sort, order and filter each change one setting and rebuild the list through
 * updateListItems. Taps move changeSetId, and OK compares it with prevSetId to decide whether a
 * request is needed. The flags closed and changeSending keep the result from being reported twice.
 */
#include "Scenes/MyProfile/ProfileChange/UIProfileChangePopup.h"

#include <array>

#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/MyProfile/ProfileChange/CharaIdFilterDialog.h"
#include "Scenes/MyProfile/ProfileChange/ProfileChangeSortButton.h"
#include "Scenes/MyProfile/ProfileChange/UIOrderButton.h"
#include "Scenes/MyProfile/ProfileChange/UIProfileChangeListItem.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Zavel::Scenes::MyProfile::ProfileChange {

namespace {

using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;

// The marks' sounds, held while the popup is open.
constexpr std::array<SoundCueName, 2> kChangeCueNames{SoundCueName::zvl_se_menu_scene_set,
                                                      SoundCueName::zvl_se_menu_scene_release};

// Without a sound manager the choice still works, just silently.
void PlayChangeSe(SoundCueName cue) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySe(cue);
    }
}

}  // namespace

// Exactly one of the callbacks runs once the load answers: onMade with the new object, or notMade,
// if given, when nothing could be instantiated.
void UIProfileChangePopup::loadTemplate(const std::string& path,
                                        std::function<void(engine::SceneObject&)> onMade,
                                        std::function<void()> notMade) {
    Zavel::Scenes::Common::ChromeLoads::Current().Template(
        path, nullptr,
        [onMade = std::move(onMade),
         notMade = std::move(notMade)](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            if (engine::SceneObject* made = Zavel::Scenes::Common::InstantiateTemplate(asset)) {
                onMade(*made);
            } else if (notMade) {
                notMade();
            }
        });
}

void UIProfileChangePopup::destroyMade(engine::SceneObject& made) {
    engine::SceneObject::Destroy(&made);
}

// Expects the models to be added already, since owns and the first list both read them.
void UIProfileChangePopup::setUp(const Texts& texts, const std::string& selectedId,
                                 CharaIdFilter filter) {
    // Created first, because the header, footer and cue sheets below register their loads with it.
    loadChecker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    if (canvasGroup) {
        // Invisible and untouchable until showWhenLoaded, so the player never sees a half-loaded
        // popup.
        canvasGroup->SetAlpha(0);
        canvasGroup->SetInteractable(false);
    }
    // The first choice clears the mark of the current entry, so one not owned counts as none.
    prevSetId = owns(selectedId) ? selectedId : std::string();
    if (titleText) {
        titleText->SetTextFromMessageMasterId(texts.title);
    }
    if (scrollRowContainer) {
        scrollRowContainer->SetActive(false);
    }
    // The cell and the row container stay in the scene as hidden patterns that updateListItems
    // copies.
    cellTemplate->Owner().SetActive(false);
    if (noListItemMessageText) {
        noListItemMessageText->SetTextFromMessageMasterId(texts.noListItem);
    }
    sortType = SortType::Get;
    filterSettingList = std::move(filter);

    engine::Ref<UIProfileChangePopup> self(this);
    if (buttonFilter) {
        buttonFilter->SetOnClickAction([self] {
            if (self) {
                self->onButtonFilter();
            }
        });
    }
    // Stops at the shorter list, so a template may have more buttons than labels or the reverse.
    for (std::size_t i = 0; i < sortButtonList.size() && i < texts.sortLabels.size(); ++i) {
        sortButtonList[i]->Init(texts.sortLabels[i].first, texts.sortLabels[i].second,
                                [self](SortType type) {
                                    if (self) {
                                        self->onButtonSort(type);
                                    }
                                });
    }
    // Must come before the first updateListItems, which takes the direction from the button.
    orderButton->Init(OrderType::Desc, [self] {
        if (self) {
            self->updateListItems();
        }
    });
    changeSetId = prevSetId;
    updateListItems();
    updateSortButtons();
    loadHeaderAndFooter();
    SoundManager::Instance()->LoadCueSheets({}, kChangeCueNames, loadChecker);
    // Started last, so that the wait covers the loads requested above.
    StartTask(showWhenLoaded());
}

// Rebuilds the whole list from the models with the current sort, direction and filter. The choice
// is not lost, as each model carries its own IsSet.
void UIProfileChangePopup::updateListItems() {
    listItemDictionary.clear();
    // Counting down keeps the remaining indexes valid whatever Destroy does to the child list. The
    // two patterns are skipped, or there would be nothing left to copy.
    for (std::size_t i = scrollContent->ChildCount(); i-- > 0;) {
        engine::SceneObject* child = scrollContent->Child(i);
        if (child == scrollRowContainer.Get() || child == &cellTemplate->Owner()) {
            continue;
        }
        // Hidden at once: the layout must not count a row that goes only at the frame's end.
        child->SetActive(false);
        engine::SceneObject::Destroy(child);
    }
    engine::SceneObject* row = nullptr;
    std::size_t count = 0;
    engine::Ref<UIProfileChangePopup> self(this);
    for (const std::string& id : sortedIds(sortType, orderButton->Order)) {
        if (!CharaIdFilterShows(filterSettingList, filterCharaId(id))) {
            continue;
        }
        engine::SceneObject* parent = scrollContent.Get();
        if (scrollRowContainer && rowItemCount > 0) {
            // count covers shown entries alone, so filtered ones leave no gaps. With four to a
            // row, counts 0, 4 and 8 start new rows, and ten entries fill rows of 4, 4 and 2.
            if (count % static_cast<std::size_t>(rowItemCount) == 0) {
                row = engine::SceneObject::Instantiate(*scrollRowContainer, scrollContent.Get());
                row->SetActive(true);
            }
            // Without a row container or a row size, cells go straight under the scroll content,
            // one after another.
            parent = row;
        }
        engine::SceneObject* copy = engine::SceneObject::Instantiate(cellTemplate->Owner(), parent);
        auto* cell = copy->GetComponent<UIProfileChangeListItem>();
        cell->SetSelectCallback([self](const std::string& tapped) {
            if (self) {
                self->selectIconCallback(tapped);
            }
        });
        // Filling the cell also activates it; until then it is hidden like its pattern.
        updateContent(*cell, id);
        listItemDictionary.emplace(id, cell);
        ++count;
    }
    // The message appears both when the player owns nothing and when the filter hides everything.
    if (noListItemMessageText) {
        noListItemMessageText->Owner().SetActive(listItemDictionary.empty());
    }
}

void UIProfileChangePopup::updateSortButtons() {
    for (const engine::Ref<ProfileChangeSortButton>& button : sortButtonList) {
        if (button) {
            button->SetSelectedImage(button->Type == sortType);
        }
    }
}

// sortType is set first because both updates read it.
void UIProfileChangePopup::onButtonSort(SortType type) {
    sortType = type;
    updateSortButtons();
    updateListItems();
}

// Moves the mark, or removes it when the marked entry is tapped again. With A set, tapping B
// clears A and sets B, while tapping A leaves changeSetId empty. Nothing is sent to the server
// until OK.
void UIProfileChangePopup::selectIconCallback(const std::string& id) {
    bool wasSet = false;
    if (!changeSetId.empty()) {
        wasSet = changeSetId == id;
        setModelIsSet(changeSetId, false);
        // The marked entry may be filtered out and have no cell; its model is updated all the
        // same, so it is unmarked when it shows up again.
        if (const auto shown = listItemDictionary.find(changeSetId);
            shown != listItemDictionary.end() && shown->second) {
            shown->second->SetIconSetAcitve(false);
        }
    }
    if (wasSet) {
        PlayChangeSe(SoundCueName::zvl_se_menu_scene_release);
        changeSetId.clear();
        return;
    }
    PlayChangeSe(SoundCueName::zvl_se_menu_scene_set);
    setModelIsSet(id, true);
    if (const auto shown = listItemDictionary.find(id);
        shown != listItemDictionary.end() && shown->second) {
        shown->second->SetIconSetAcitve(true);
    }
    changeSetId = id;
}

void UIProfileChangePopup::onButtonFilter() {
    // A second tap while the dialog loads would open a second one.
    if (filterDialogOpen) {
        return;
    }
    filterDialogOpen = true;
    engine::Ref<UIProfileChangePopup> self(this);
    // The first callback applies the edited filter and redraws; the second clears the flag so that
    // the button works again.
    CharaIdFilterDialog::Open(
        filterSettingList,
        [self](const CharaIdFilter& edited) {
            if (self) {
                self->filterSettingList = edited;
                self->updateListItems();
            }
        },
        [self] {
            if (self) {
                self->filterDialogOpen = false;
            }
        });
}

void UIProfileChangePopup::onButtonOk() {
    // A second OK while the change is out would send it twice.
    if (closed || changeSending) {
        return;
    }
    // Compares the end state, not the taps: starting at A, tapping B and then A again counts as no
    // change and sends nothing.
    if (changeSetId == prevSetId) {
        reportResult(false, {});
        closePopup();
        return;
    }
    engine::Ref<UIProfileChangePopup> self(this);
    // Kept apart from changeSetId, because the player can still tap entries while the request is
    // out. The result must name the id that was sent.
    const std::string sent = changeSetId;
    changeSending = true;
    sendChange(
        sent,
        [self, sent] {
            // self covers a popup already gone, and closed covers one that is waiting to be
            // destroyed at the frame's end.
            if (self && !self->closed) {
                self->reportResult(true, sent);
                self->closePopup();
            }
        },
        [self] {
            if (self) {
                // The popup stays open with the choice intact, so OK can send it again and Back
                // works once more.
                self->changeSending = false;
            }
        });
}

void UIProfileChangePopup::onButtonBack() {
    // Leaving while the change is out would report no change for one the server may make.
    if (closed || changeSending) {
        return;
    }
    reportResult(false, {});
    closePopup();
}

// Callers report the result first. closed is set before Destroy because the object lives until the
// frame's end and its buttons could still fire.
void UIProfileChangePopup::closePopup() {
    closed = true;
    SoundManager::Instance()->UnloadCueSheets({}, kChangeCueNames);
    engine::SceneObject::Destroy(&Owner());
}

// Both bars count toward loadChecker. The footer takes the back action first and the OK action
// second.
void UIProfileChangePopup::loadHeaderAndFooter() {
    engine::Ref<UIProfileChangePopup> self(this);
    Scenes::Common::Header::Header::Create(loadChecker.get(), Owner());
    Scenes::Common::Footer::Footer::CreateUnder(
        loadChecker.get(), Owner(),
        [self] {
            if (self) {
                self->onButtonBack();
            }
        },
        [self] {
            if (self) {
                self->onButtonOk();
            }
        });
}

engine::Task UIProfileChangePopup::showWhenLoaded() {
    // The coroutine holds its own reference, so the checker outlives the wait even if the member
    // is replaced or released.
    const std::shared_ptr<Zavel::Common::Utility::LoadChecker> checker = loadChecker;
    co_await checker->AllLoadWait();
    if (canvasGroup) {
        canvasGroup->SetAlpha(1);
        canvasGroup->SetInteractable(true);
    }
}

// Points the copy's references at its own children, where they would otherwise still lead to the
// template's. The sort buttons are remapped in place, one by one.
void UIProfileChangePopup::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    titleText = map.Remap(titleText);
    buttonFilter = map.Remap(buttonFilter);
    for (engine::Ref<ProfileChangeSortButton>& button : sortButtonList) {
        button = map.Remap(button);
    }
    orderButton = map.Remap(orderButton);
    scrollContent = map.Remap(scrollContent);
    scrollRowContainer = map.Remap(scrollRowContainer);
    cellTemplate = map.Remap(cellTemplate);
    noListItemMessageText = map.Remap(noListItemMessageText);
    canvasGroup = map.Remap(canvasGroup);
}

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
