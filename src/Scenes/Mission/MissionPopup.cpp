/*
 * Runs the mission popup from the first server request to its closing. Open fetches all missions,
 * instantiates the template and calls init, which builds one list per category and starts
 * waitForLists; that task opens the Daily tab when the lists are ready. The category is the shared
 * key: eachMissionListControllers holds the rows, dictMissionCategoryData the counts behind the
 * badges and the receive-all button. After a reward, a reload or a new filter, rows and data
 * change first, then the empty text, button and badges. Answers can arrive after the popup is
 * gone, so callbacks test a captured reference.
 */
#include "Scenes/Mission/MissionPopup.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/MissionListAllRequest.h"
#include "Common/Network/Http/Protocol/MissionListAllResponse.h"
#include "Common/Network/Http/Protocol/MissionListCategoryRequest.h"
#include "Common/Network/Http/Protocol/MissionListCategoryResponse.h"
#include "Common/Network/Http/Protocol/MissionReceiveRewardAllRequest.h"
#include "Common/Network/Http/Protocol/MissionReceiveRewardAllResponse.h"
#include "Common/Network/Http/Protocol/MissionReceiveRewardRequest.h"
#include "Common/Network/Http/Protocol/MissionReceiveRewardResponse.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Popup/ContentsWrapPopup.h"
#include "Scenes/Common/Tutorial/TutorialManager.h"
#include "Scenes/Mission/MissionFilterPopup.h"
#include "Scenes/Mission/MissionItemModel.h"
#include "Scenes/Mission/MissionListController.h"
#include "Scenes/Mission/MissionTabController.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::Mission {

namespace {

namespace Http = Zavel::Common::Network::Http;
namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Protocol::Data::MissionCategory;
using Protocol::Data::MissionCategoryData;
using Protocol::Data::MissionResultCode;
using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// None, and a value outside the listed ones, falls through to the general message after the
// switch.
const char* messageIdOf(MissionResultCode code) {
    switch (code) {
        case MissionResultCode::Success:
            return "G_mission_reward_check";
        case MissionResultCode::Expired:
            return "G_mission_error_message_004";
        case MissionResultCode::AlreadyReceived:
            return "G_mission_error_message_001";
        case MissionResultCode::InvalidRequest:
            return "G_mission_error_message_002";
        case MissionResultCode::None:
            break;
    }
    return "G_mission_error_message_003";
}

// Searches the enum's name table; a value without a name gives "?", so logging an unexpected code
// still works.
std::string_view nameOf(MissionResultCode code) {
    for (const auto& entry : EnumNames(MissionResultCode{})) {
        if (entry.value == code) {
            return entry.name;
        }
    }
    return "?";
}

MissionCategoryData emptyData(MissionCategory category) {
    MissionCategoryData data;
    data.category = category;
    // Makes the mission list present but empty, as opposed to absent.
    data.missionList.emplace();
    return data;
}

// The first entry of the category, or an empty one.
MissionCategoryData dataOf(MissionCategory category,
                           const std::optional<std::vector<MissionCategoryData>>& list) {
    if (list) {
        const auto at = std::find_if(
            list->begin(), list->end(),
            [category](const MissionCategoryData& data) { return data.category == category; });
        if (at != list->end()) {
            return *at;
        }
    }
    return emptyData(category);
}

// Each row takes its category from the data entry, and an absent mission list gives no rows.
// value_or returns by value, and the range-for keeps that temporary alive for the whole loop.
std::vector<MissionItemModel> modelsOf(const MissionCategoryData& data) {
    std::vector<MissionItemModel> models;
    for (const auto& mission :
         data.missionList.value_or(std::vector<Protocol::Data::MissionData>{})) {
        models.emplace_back(data.category, mission);
    }
    return models;
}

}  // namespace

// A result other than Success, or a template without a MissionPopup component, ends the opening
// without a popup and without calling closeCallback, so a caller must not wait for it in those
// cases.
void MissionPopup::Open(std::function<void(const MissionResultData&)> closeCallback) {
    Http::HttpManager::SendRequest<Protocol::MissionListAllRequest,
                                   Protocol::MissionListAllResponse>(
        {}, [closeCallback =
                 std::move(closeCallback)](const Protocol::MissionListAllResponse& response) {
            if (response.resultCode != MissionResultCode::Success) {
                engine::Log::Info(std::string("[MissionPopup.createPopup] Invalid ResultCode: ") +
                                  std::string(nameOf(response.resultCode)));
                return;
            }
            // The template is delivered through another callback, so the response is captured by
            // copy there instead of by the reference received here.
            Scenes::Common::ChromeLoads::Current().Template(
                AssetPath(AssetBundleItem::Scenes__Mission__UITemplates__MissionPopup), nullptr,
                [response, closeCallback](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
                    engine::SceneObject* made = Scenes::Common::InstantiateTemplate(asset);
                    auto* popup = made ? made->GetComponent<MissionPopup>() : nullptr;
                    if (!popup) {
                        // An object without the component would otherwise stay in the scene with
                        // nobody owning it.
                        if (made) {
                            engine::SceneObject::Destroy(made);
                        }
                        return;
                    }
                    popup->init(response, closeCallback);
                });
        });
}

// Uses find because operator[] would insert an entry. Gives null for a category without a list,
// such as Event when the server sent no Event entry.
MissionListController* MissionPopup::ListOf(MissionCategory category) const {
    const auto at = eachMissionListControllers.find(category);
    return at == eachMissionListControllers.end() ? nullptr : at->second.Get();
}

void MissionPopup::init(const ListAllResponse& response,
                        std::function<void(const MissionResultData&)> onClose) {
    // The base serves only as the pattern for the lists: it is hidden here, and each copy is
    // activated in the loop below.
    objListBase->SetActive(false);
    closeCallback = std::move(onClose);
    engine::Ref<MissionPopup> self(this);
    buttonClose->SetOnClickAction([self] {
        if (self) {
            self->close();
        }
    });
    buttonAllAcceptance->SetOnClickAction([self] {
        if (self) {
            self->receiveAll();
        }
    });
    buttonFilter->SetOnClickAction([self] {
        if (self) {
            self->openFilter();
        }
    });
    // Hidden until onChangeCategoryTab reaches the Character tab, the only one with a filter.
    buttonFilter->Owner().SetActive(false);
    textMissionEmpty->SetTextFromMessageMasterId("G_mission_message_001");
    textMissionEmpty->SetEnabled(false);
    objTimeLimit->SetActive(false);
    const auto& master = Zavel::Common::Master::MasterManager::Instance();
    for (const auto& chara :
         response.charaMasterData.value_or(std::vector<Protocol::Data::CharacterMasterData>{})) {
        // Entries start unselected and without "all". GetCompleteMissionCount reads a missing
        // "all" as no filter, so the full count stands until the first choice; MissionFilterPopup
        // adds "all" to its own copy.
        filterStateList.push_back(
            {chara.charaId, master.GetMessageMasterText(chara.charaNameMsgId), false});
    }
    categories = {MissionCategory::Daily, MissionCategory::Weekly, MissionCategory::Normal,
                  MissionCategory::Character};
    const auto& all = response.missionCategoryData;
    // The template carries two tab bars, with and without Event. The response decides which one is
    // shown and used, and whether an Event list is built.
    const bool withEvent =
        all && std::any_of(all->begin(), all->end(), [](const MissionCategoryData& data) {
            return data.category == MissionCategory::Event;
        });
    if (withEvent) {
        categories.push_back(MissionCategory::Event);
    }
    tabControllerWithEvent->Owner().SetActive(withEvent);
    tabControllerWithoutEvent->Owner().SetActive(!withEvent);
    tabController = withEvent ? tabControllerWithEvent : tabControllerWithoutEvent;
    tabController->Init([self](MissionCategory target) {
        if (self) {
            self->onChangeCategoryTab(target);
        }
    });
    for (const MissionCategory category : categories) {
        // A category the response leaves out still gets a list, just without rows, so its tab can
        // be opened.
        MissionCategoryData data = dataOf(category, all);
        engine::SceneObject* listObject =
            engine::SceneObject::Instantiate(*objListBase, objListBase->Parent(), false);
        listObject->SetActive(true);
        auto* list = listObject->GetComponent<MissionListController>();
        // The rows must be built before `data` is moved into the dictionary at the end of this
        // pass.
        list->Init(modelsOf(data), [self](const MissionItemModel& model) {
            if (self) {
                self->onItemGet(model);
            }
        });
        eachMissionListControllers[category] = list;
        dictMissionCategoryData[category] = std::move(data);
    }
    // The wrapper made here is what close destroys in place of the popup's own object.
    popupImpl = Common::Popup::ContentsWrapPopup::Create(Owner(), true);
    StartTask(waitForLists());
    Common::Tutorial::TutorialManager::TryCreateTutorialAdvicePopup(
        Protocol::Data::TutorialAdviceId::tutorial_036, nullptr, nullptr);
}

engine::Task MissionPopup::waitForLists() {
    // Checked once per frame; a list whose reference is null counts as not ready.
    const auto allReady = [this] {
        return std::all_of(
            eachMissionListControllers.begin(), eachMissionListControllers.end(),
            [](const auto& entry) { return entry.second && entry.second->IsReady(); });
    };
    while (!allReady()) {
        co_await engine::NextFrame{};
    }
    // IsReady speaks of the scroll view, not of the list being bound to it, so one more frame
    // leaves time for bindWhenReady.
    co_await engine::NextFrame{};
    updateTabBadgeCount();
    tabController->ChangeActiveTab(MissionCategory::Daily);
    // Set last, after the badges and the first tab have been dealt with.
    opened = true;
}

void MissionPopup::onChangeCategoryTab(MissionCategory target) {
    for (const auto& [category, list] : eachMissionListControllers) {
        if (list) {
            list->SetShowable(category == target);
        }
    }
    updateEmptyAndReceiveAll(target);
    buttonFilter->Owner().SetActive(target == MissionCategory::Character);
    // receiveAll and openFilter act on this category.
    currentCategory = target;
}

// Reads the counts sent by the server, not the rows. Only the Character category is narrowed by
// the filter; an unknown category gives 0.
int MissionPopup::GetCompleteMissionCount(MissionCategory category) const {
    const auto at = dictMissionCategoryData.find(category);
    if (at == dictMissionCategoryData.end()) {
        return 0;
    }
    const MissionCategoryData& data = at->second;
    if (category != MissionCategory::Character) {
        return data.clearCount;
    }
    const MissionFilterState* all =
        FindFilterEntry(filterStateList, MissionDefine::FilterCategoryAll);
    // With no "all" entry, with "all" chosen or without counts per character, the total for the
    // category is used.
    if (!all || all->IsSelected || !data.clearCountMap || data.clearCountMap->empty()) {
        return data.clearCount;
    }
    const MissionFilterState* etc =
        FindFilterEntry(filterStateList, MissionDefine::FilterCategoryEtc);
    int sum = 0;
    for (const auto& [charaId, count] : *data.clearCountMap) {
        const MissionFilterState* entry = FindFilterEntry(filterStateList, charaId);
        // A character without an entry follows "etc". With counts A 2, B 3, C 1, where A and "etc"
        // are chosen, B is not and C has no entry, the sum is 2 + 1 = 3.
        if (entry ? entry->IsSelected : etc && etc->IsSelected) {
            sum += count;
        }
    }
    return sum;
}

void MissionPopup::updateTabBadgeCount() {
    // Walks the lists, not the data, so only categories that have a list get a badge.
    for (const auto& [category, list] : eachMissionListControllers) {
        tabController->SetMissionCount(category, GetCompleteMissionCount(category));
    }
}

// The empty text depends on the rows shown, the button on the clear count, so both the list and
// the dictionary must be up to date before this is called.
void MissionPopup::updateEmptyAndReceiveAll(MissionCategory category) {
    const MissionListController* list = ListOf(category);
    textMissionEmpty->SetEnabled(!list || list->DisplayMissions().empty());
    buttonAllAcceptance->SetInteractable(GetCompleteMissionCount(category) > 0);
}

// The follow-up is passed as the OK handler, so callers change their lists when the message is
// confirmed, not when the answer arrives.
void MissionPopup::showResult(MissionResultCode code, std::function<void()> onOk) {
    SystemDialog::CreateOkDialogFromMessageMasterId(messageIdOf(code), std::move(onOk));
}

void MissionPopup::onItemGet(const MissionItemModel& model) {
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        InBuildSoundCueName::zvl_se_common_popup_002);
    engine::Ref<MissionPopup> self(this);
    // Copied out of the model, which belongs to the list's tap handler and is gone by the time the
    // server answers.
    const MissionCategory category = model.Category;
    const std::int64_t missionId = model.Data.missionId;
    Http::HttpManager::SendRequest<Protocol::MissionReceiveRewardRequest,
                                   Protocol::MissionReceiveRewardResponse>(
        {missionId},
        [self, category, missionId](const Protocol::MissionReceiveRewardResponse& response) {
            if (!self) {
                return;
            }
            // The OK handler runs later still, so it holds its own copy of the response and tests
            // the popup once more.
            self->showResult(response.resultCode, [self, category, missionId, response] {
                if (!self) {
                    return;
                }
                // After a refusal the rows may no longer match the server, so the whole category
                // is fetched again.
                if (response.resultCode != MissionResultCode::Success) {
                    self->updateMission(category);
                    return;
                }
                // Removal comes before the new rows are added: RemoveItem takes the first row with
                // that id, and AddItems inserts at the front, so in the other order a new row with
                // the same id would be the one removed.
                self->ListOf(category)->RemoveItem(missionId);
                self->applyMissionData(
                    category, response.missionData.value_or(std::vector<MissionCategoryData>{}));
                // Both calls read the counts that applyMissionData has just stored.
                self->updateEmptyAndReceiveAll(category);
                self->updateTabBadgeCount();
            });
        });
}

void MissionPopup::receiveAll() {
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        InBuildSoundCueName::zvl_se_common_popup_002);
    engine::Ref<MissionPopup> self(this);
    // Fixed at the tap, so changing tabs before the answer does not direct the result to another
    // list.
    const MissionCategory category = currentCategory;
    // The character ids limit the request to the filtered characters; the list is empty while no
    // filter is in force.
    Http::HttpManager::SendRequest<Protocol::MissionReceiveRewardAllRequest,
                                   Protocol::MissionReceiveRewardAllResponse>(
        {category, ListOf(category)->DisplayCharaIdList()},
        [self, category](const Protocol::MissionReceiveRewardAllResponse& response) {
            if (!self) {
                return;
            }
            self->showResult(response.resultCode, [self, category, response] {
                if (!self) {
                    return;
                }
                if (response.resultCode != MissionResultCode::Success) {
                    self->updateMission(category);
                    return;
                }
                MissionListController* list = self->ListOf(category);
                // Walks a copy, because each RemoveItem rebuilds the displayed rows. Completed
                // missions hidden by the filter are not in it and stay in the list.
                for (const MissionItemModel& done : list->GetCompleteMission()) {
                    list->RemoveItem(done.Data.missionId);
                }
                self->applyMissionData(
                    category, response.missionData.value_or(std::vector<MissionCategoryData>{}));
                self->updateEmptyAndReceiveAll(category);
                self->updateTabBadgeCount();
            });
        });
}

// Takes over the mission data that came with a reward. Callers remove the collected rows first,
// because AddItems does not check for duplicates.
void MissionPopup::applyMissionData(MissionCategory category,
                                    const std::vector<MissionCategoryData>& missionData) {
    // An empty answer resets the stored data of the category; the rows still in its list are left
    // alone.
    if (missionData.empty()) {
        dictMissionCategoryData[category] = emptyData(category);
        return;
    }
    for (const MissionCategoryData& data : missionData) {
        // Each entry replaces the stored data of its own category, so badges of other tabs can
        // change as well, while rows are added only to the list of `category`.
        dictMissionCategoryData[data.category] = data;
        if (data.category == category) {
            ListOf(category)->AddItems(modelsOf(data));
        }
    }
}

// Reloads one category after a refused reward. Rows and counts are replaced together, and a filter
// applied to the list stays in force.
void MissionPopup::updateMission(MissionCategory category) {
    engine::Ref<MissionPopup> self(this);
    Http::HttpManager::SendRequest<Protocol::MissionListCategoryRequest,
                                   Protocol::MissionListCategoryResponse>(
        {category}, [self, category](const Protocol::MissionListCategoryResponse& response) {
            if (!self) {
                return;
            }
            if (response.resultCode != MissionResultCode::Success) {
                // Asking again after every OK would loop for as long as the server refuses:
                // the list stays as it was shown.
                SystemDialog::CreateOkDialogFromMessageMasterId("G_mission_error_message_002",
                                                                nullptr);
                return;
            }
            MissionCategoryData data = dataOf(category, response.missionCategoryData);
            MissionListController* list = self->ListOf(category);
            // The list object is reused: it is emptied and then given its rows and tap handler
            // again through Init.
            list->RemoveItemAll();
            list->Init(modelsOf(data), [self](const MissionItemModel& model) {
                if (self) {
                    self->onItemGet(model);
                }
            });
            // Moved only now, after modelsOf has read it.
            self->dictMissionCategoryData[category] = std::move(data);
            self->updateEmptyAndReceiveAll(category);
            self->updateTabBadgeCount();
        });
}

void MissionPopup::openFilter() {
    engine::Ref<MissionPopup> self(this);
    MissionFilterPopup::Open(filterStateList,
                             [self](std::optional<std::vector<MissionFilterState>> chosen) {
                                 // A cancel arrives as nullopt and leaves both filter and rows as
                                 // they were.
                                 if (!self || !chosen) {
                                     return;
                                 }
                                 const MissionCategory category = self->currentCategory;
                                 // The list gets a copy before the original is moved into
                                 // filterStateList; in the other order it would be handed a
                                 // moved-from vector. List and popup need the same filter so that
                                 // rows and badges agree.
                                 self->ListOf(category)->ApplyFilter(*chosen);
                                 self->filterStateList = std::move(*chosen);
                                 self->updateEmptyAndReceiveAll(category);
                                 self->updateTabBadgeCount();
                             });
}

// Reports the clear counts of all stored categories, ignoring the character filter: 2, 0, 1 and 4
// give 7.
void MissionPopup::close() {
    int sum = 0;
    for (const auto& [category, data] : dictMissionCategoryData) {
        sum += data.clearCount;
    }
    // The sum and this copy are taken before anything is destroyed, so the callback can run last
    // without touching the popup's members.
    auto onClose = closeCallback;
    // The wrapper is destroyed if init made one, otherwise the popup's own object.
    if (popupImpl) {
        engine::SceneObject::Destroy(&popupImpl->Owner());
    } else {
        engine::SceneObject::Destroy(&Owner());
    }
    if (onClose) {
        onClose(MissionResultData{sum});
    }
}

// Remaps the references set in the template. tabController is not among them, because init picks
// it from the two tab controllers remapped here. A new template reference needs its own line.
void MissionPopup::OnCloned(const engine::CloneMap& map) {
    buttonAllAcceptance = map.Remap(buttonAllAcceptance);
    buttonClose = map.Remap(buttonClose);
    buttonFilter = map.Remap(buttonFilter);
    textMissionEmpty = map.Remap(textMissionEmpty);
    objTimeLimit = map.Remap(objTimeLimit);
    tabControllerWithoutEvent = map.Remap(tabControllerWithoutEvent);
    tabControllerWithEvent = map.Remap(tabControllerWithEvent);
    objListBase = map.Remap(objListBase);
}

}  // namespace Zavel::Scenes::Mission
