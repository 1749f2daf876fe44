/*
 * Runs the support choice from opening to the answer given back. Open instantiates the template,
 * stores the opener's data and starts setup, which builds the rows, marks the earlier choice and
 * shows the popup once its loads are done. A tap on a row passes the balance check and a dialog
 * before it reaches setSupportChara, where the cost checker takes the price difference. A chosen
 * row then closes the popup, while a release leaves it open with the header updated. The opener's
 * callback is called from close alone.
 */
#include "Scenes/PuzzleSetup/SupportSelect/UISupportSelectPopup.h"

#include <stdexcept>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/SupportListRequest.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Common/Header/HeaderShops.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleSetup::SupportSelect {

using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::Network::Http::HttpManager;
using Zavel::Common::Network::Http::Protocol::SupportListRequest;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;
namespace Dialog = Zavel::Scenes::Common::Dialog;

namespace {

void PlaySe(InBuildSoundCueName cue) {
    SoundManager::Instance()->PlaySe(cue);
}

// A missing row costs 0, so "no support" can be priced like any other choice.
std::int32_t PriceOf(const UISupportListItem* row) {
    return row ? row->SupportPlayerData().coin : 0;
}

}  // namespace

void UISupportSelectPopup::Open(
    std::string deckCharaCardId, std::optional<SupportData> selectedSupportData,
    SupportListResponse responseData,
    std::function<void(const SupportListResponse&)> upadateSupportListCallback,
    std::int32_t totalNeedCoinForBuy, std::int32_t totalNeedGemForBuy,
    std::function<void(const std::optional<SupportData>&)> setSupportCharaCallback) {
    engine::SceneObject* instance = Dialog::InstantiateDownloadedTemplate(
        Dialog::AssetBundleItem::
            Scenes__Common__PuzzleSetup__PuzzleSupportSelect__UITemplates__PuzzleSupportSelect);
    auto* popup = instance->GetComponent<UISupportSelectPopup>();
    if (!popup) {
        // The instance already exists at this point, so it is destroyed before the throw and does
        // not stay behind in the scene.
        engine::SceneObject::Destroy(instance);
        throw std::runtime_error("the support select template holds no popup");
    }
    popup->deckCharaCardId = std::move(deckCharaCardId);
    popup->responseData = std::move(responseData);
    popup->upadateSupportListCallback = std::move(upadateSupportListCallback);
    popup->setSupportCharaCallback = std::move(setSupportCharaCallback);
    // The stored fields are set before the task starts because setup reads responseData through
    // buildList.
    popup->StartTask(
        popup->setup(std::move(selectedSupportData), totalNeedCoinForBuy, totalNeedGemForBuy));
}

// Empty when no row is selected, which is also how a release is reported to the opener.
std::optional<UISupportSelectPopup::SupportData> UISupportSelectPopup::SelectedSupportData() const {
    if (!selectedSupportListItem) {
        return std::nullopt;
    }
    return selectedSupportListItem->SupportPlayerData();
}

engine::Task UISupportSelectPopup::setup(std::optional<SupportData> selected,
                                         std::int32_t totalNeedCoin, std::int32_t totalNeedGem) {
    // The seed is what the setup has already committed, not a new purchase: checked again it
    // could be refused once the balance fell, leaving this popup pricing against nothing.
    puzzleCostMoneyChecker.SetTotalNeedCoin(totalNeedCoin);
    puzzleCostMoneyChecker.SetTotalNeedGem(totalNeedGem);
    // Created before loadHeader and the wait below, as both use it; drawHeaderOnArrival registers
    // its own load on it too.
    setupChecker = std::make_unique<Zavel::Common::Utility::LoadChecker>();
    // The popup stays invisible and takes no input until the rows and the header are ready; the
    // last lines of setup undo both.
    popupCanvasGroup->SetAlpha(0);
    popupCanvasGroup->SetInteractable(false);
    titleText->SetTextFromMessageMasterId("G_support_title_0001");
    // The click actions hold this reference and test it, since they may run when the popup is
    // already gone.
    engine::Ref<UISupportSelectPopup> self = this;
    reloadButton->SetOnClickAction([self] {
        if (self) {
            self->onClickReload();
        }
    });
    closeButton->SetOnClickAction([self] {
        if (self) {
            self->onClickClose();
        }
    });
    // The template row is the source of the copies and is not shown itself; buildList activates
    // each copy.
    listItem->Owner().SetActive(false);
    // The rows must exist before the earlier choice can be looked up among them.
    co_await buildList();

    loadHeader();
    if (selected) {
        for (const auto& row : uiSupportList) {
            // The earlier choice is matched by userNo, as the opener passes data and not a row.
            // The assignment goes directly to the field and skips setSupportChara, because the
            // opener's totals are already in the checker.
            if (row && row->SupportPlayerData().userNo == selected->userNo) {
                selectedSupportListItem = row;
                row->SetSelect(true);
                break;
            }
        }
    }
    // Rows were awaited inside buildList; this waits for the loads registered on setupChecker, the
    // header among them.
    co_await setupChecker->AllLoadWait();
    popupCanvasGroup->SetAlpha(1);
    popupCanvasGroup->SetInteractable(true);
}

// Replaces all rows with copies made from responseData and finishes when their loads have. It runs
// at setup and again after a reload brought a different list.
engine::Task UISupportSelectPopup::buildList() {
    listChecker = std::make_unique<Zavel::Common::Utility::LoadChecker>();
    uiSupportList.clear();
    engine::SceneObject& content = *listItem->Owner().Parent();
    // Counting down keeps the remaining indexes valid even if a destroyed child leaves the parent
    // at once. With 3 children the order is 2, 1, 0; an empty parent skips the loop.
    for (std::size_t i = content.ChildCount(); i-- > 0;) {
        engine::SceneObject* child = content.Child(i);
        // The template lives in the same parent as its copies and has to survive, since the next
        // rebuild copies it again.
        if (child != &listItem->Owner()) {
            engine::SceneObject::Destroy(child);
        }
    }
    // A vertical position of 1 is the top of the list.
    scrollRect->SetVerticalNormalizedPosition(1);
    engine::Ref<UISupportSelectPopup> self = this;
    // A response without a list is treated as an empty one, which leaves no rows.
    for (const SupportData& data : responseData.supportList.value_or(std::vector<SupportData>{})) {
        engine::SceneObject* copy = engine::SceneObject::Instantiate(listItem->Owner(), &content);
        auto* row = copy->GetComponent<UISupportListItem>();
        row->Init(
            data,
            [self](UISupportListItem* tapped) {
                if (self) {
                    self->onClicksupportSelect(tapped);
                }
            },
            [self] {
                if (self) {
                    self->onClickRelease();
                }
            },
            listChecker.get());
        // Activated after Init, so a row does not appear before it has its data.
        copy->SetActive(true);
        uiSupportList.push_back(row);
    }
    co_await listChecker->AllLoadWait();
}

// Asks for the header under setupChecker, keeps a reference to it when it is placed and then
// starts the first drawing of the costs.
void UISupportSelectPopup::loadHeader() {
    engine::Ref<UISupportSelectPopup> self = this;
    Zavel::Scenes::Common::Header::Header::Create(
        setupChecker.get(), Owner(), [self](Zavel::Scenes::Common::Header::Header& placed) {
            self->header = &placed;
            self->StartTask(self->drawHeaderOnArrival());
        });
}

// The header counts as a pending load until it has drawn the committed costs once.
engine::Task UISupportSelectPopup::drawHeaderOnArrival() {
    Zavel::Common::Utility::LoadChecker* checker = setupChecker.get();
    // Started before the frame wait and finished after it, so AllLoadWait in setup cannot end
    // between the header's arrival and its drawing.
    checker->LoadStart();
    // The first drawing sets the amounts without a counting animation, as the popup is still
    // invisible.
    updateHeaderMoney(false);
    co_await engine::NextFrame{};
    checker->LoadFinish();
}

// Shows the checker's totals in the header. Before the header has arrived there is nothing to draw
// on, and drawHeaderOnArrival does it later.
void UISupportSelectPopup::updateHeaderMoney(bool isCountAnimation) {
    if (!header) {
        return;
    }
    // Costs are shown as negative differences: a total of 300 gives -300. Widening to 64 bits
    // before the minus keeps the negation from overflowing.
    header->SetDiffFuboGemCount(-std::int64_t{puzzleCostMoneyChecker.TotalNeedGem()},
                                isCountAnimation);
    header->SetDiffFuboCoinCount(-std::int64_t{puzzleCostMoneyChecker.TotalNeedCoin()},
                                 isCountAnimation);
}

// Gives the change in price against the current choice, not the full price. With 200 selected, a
// row at 500 gives 300, a row at 150 gives -50, and a null candidate (release) gives -200.
std::int32_t UISupportSelectPopup::getSelectSupportCharaCostCoin(
    const UISupportListItem* candidate) const {
    return PriceOf(candidate) - PriceOf(selectedSupportListItem.Get());
}

bool UISupportSelectPopup::isUsableSelectSupportChara(const UISupportListItem* candidate) const {
    // As the cost checker: only a rise needs the balance.
    const std::int32_t rise = getSelectSupportCharaCostCoin(candidate);
    // The committed coins already contain the current choice, so only the rise is added. With 1000
    // committed and a rise of 300 the player needs 1300 coins; a rise of 0 or less passes at any
    // balance. The sum is 64-bit so that it cannot overflow.
    const auto& user = *Zavel::Common::User::UserManager::Instance().UserData();
    return rise <= 0 ||
           user.GetTotalFuboCoin() >= std::int64_t{puzzleCostMoneyChecker.TotalNeedCoin()} + rise;
}

void UISupportSelectPopup::onClicksupportSelect(UISupportListItem* row) {
    PlaySe(InBuildSoundCueName::zvl_se_common_tap_001);
    engine::Ref<UISupportSelectPopup> self = this;
    // The dialog is answered later, when the row may have been replaced, so the action checks both
    // the popup and the row before it uses them.
    engine::Ref<UISupportListItem> tapped = row;
    if (isUsableSelectSupportChara(row)) {
        // The question differs between changing an existing choice and making a first one.
        SystemDialog::CreateYesNoDialogFromMessageMasterId(
            selectedSupportListItem ? "G_support_dialog_0002" : "G_support_dialog_0003",
            [self, tapped] {
                if (self && tapped) {
                    self->setSupportChara(tapped.Get());
                }
            },
            nullptr);
        return;
    }
    // The balance does not cover the rise, so nothing is selected and the player is offered the
    // coin shop instead.
    SystemDialog::CreateYesNoDialogFromMessageMasterId(
        "G_puzzleSetup_check_005",
        [] { Zavel::Scenes::Common::Header::HeaderShops::Current().OpenCoinTradeShopDialog(); },
        nullptr);
}

void UISupportSelectPopup::onClickRelease() {
    PlaySe(InBuildSoundCueName::zvl_se_common_tap_003);
    setSupportChara(nullptr);
}

// The path shared by choosing, releasing and reloading; null means release. Passing the row that
// is already selected, or null when none is, changes nothing and charges nothing.
void UISupportSelectPopup::setSupportChara(UISupportListItem* row) {
    if (row == selectedSupportListItem.Get()) {
        return;
    }
    engine::Ref<UISupportSelectPopup> self = this;
    engine::Ref<UISupportListItem> chosen = row;
    // The difference is worked out here, before the selection changes; computed inside the
    // callback after the change it would be 0. The selection itself changes nowhere but in the
    // callback.
    puzzleCostMoneyChecker.AddBuyItem(ItemType::coin, getSelectSupportCharaCostCoin(row),
                                      [self, chosen, isRow = row != nullptr] {
                                          if (!self) {
                                              return;
                                          }
                                          if (isRow) {
                                              self->selectedSupportListItem = chosen;
                                              // Closing hands the new choice to the opener, so the
                                              // row is not marked and the header is not redrawn.
                                              self->close();
                                              return;
                                          }
                                          if (self->selectedSupportListItem) {
                                              // The mark is taken off while the row can still be
                                              // reached; the next line drops the reference.
                                              self->selectedSupportListItem->SetSelect(false);
                                          }
                                          self->selectedSupportListItem = nullptr;
                                          self->updateHeaderMoney(true);
                                      });
}

// Requests the list for the same card again. The popup may have closed before the answer comes,
// hence the test at the start of the callback.
void UISupportSelectPopup::onClickReload() {
    engine::Ref<UISupportSelectPopup> self = this;
    HttpManager::SendRequest<SupportListRequest, SupportListResponse>(
        SupportListRequest(deckCharaCardId, true), [self](const SupportListResponse& answer) {
            if (!self) {
                return;
            }
            // An equal listDt means the list has not changed, so the rows and the choice are kept
            // and the player is told so.
            if (answer.listDt == self->responseData.listDt) {
                SystemDialog::CreateOkDialogFromMessageMasterId("G_support_dialog_0001", nullptr);
                PlaySe(InBuildSoundCueName::zvl_se_common_popup_001);
                return;
            }
            // Stored before buildList runs, which reads its rows from here; the opener gets the
            // new list as well, if it gave a callback.
            self->responseData = answer;
            if (self->upadateSupportListCallback) {
                self->upadateSupportListCallback(answer);
            }
            PlaySe(InBuildSoundCueName::zvl_se_common_tap_003);
            // The release comes before the rebuild: it needs the old row to know which price to
            // take back, and buildList destroys that row.
            self->setSupportChara(nullptr);
            self->StartTask(self->buildList());
        });
}

void UISupportSelectPopup::onClickClose() {
    PlaySe(InBuildSoundCueName::zvl_se_common_tap_back);
    close();
}

// The opener hears of the choice once, whichever way the popup closes.
void UISupportSelectPopup::close() {
    if (isClosed) {
        return;
    }
    // Set before the callback, so a close triggered from inside it returns at once.
    isClosed = true;
    if (setSupportCharaCallback) {
        // The choice is read from the selected row, so this has to precede the destruction of the
        // popup.
        setSupportCharaCallback(SelectedSupportData());
    }
    engine::SceneObject::Destroy(&Owner());
}

void UISupportSelectPopup::OnCloned(const engine::CloneMap& map) {
    // The base class remaps its own part first. The fields remapped below are the template
    // references; rows, header and checkers are created or set after cloning and need no remap.
    PopupBase::OnCloned(map);
    titleText = map.Remap(titleText);
    scrollRect = map.Remap(scrollRect);
    listItem = map.Remap(listItem);
    reloadButton = map.Remap(reloadButton);
    closeButton = map.Remap(closeButton);
    popupCanvasGroup = map.Remap(popupCanvasGroup);
}

}  // namespace Zavel::Scenes::PuzzleSetup::SupportSelect
