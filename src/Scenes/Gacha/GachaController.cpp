/*
 * Runs the gacha scene from its first data to the end of a draw. Initialize keeps the list data
 * and places the main view, whose callbacks lead to the payment dialog, the detail page or the
 * previous scene. A confirmed payment becomes a lottery request; onLotteryAnswer merges a success
 * into gachaInfo and hands it to the machine of the gacha's type, which may start another payment.
 * Refusals and finished draws meet in backToGachaMain, which replaces gachaInfo and refreshes the
 * view. Callbacks that use the controller hold a Ref to it and test it first.
 */
#include "Scenes/Gacha/GachaController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/GachaDetailRequest.h"
#include "Common/Network/Http/Protocol/GachaDetailResponse.h"
#include "Common/Network/Http/Protocol/GachaListRequest.h"
#include "Common/Network/Http/Protocol/GachaListResponse.h"
#include "Common/Network/Http/Protocol/GachaLotteryRequest.h"
#include "Common/Network/Http/Protocol/GachaLotteryResponse.h"
#include "Common/Sounds/SoundManager.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Gacha/Data/GachaLotteryRequestFactory.h"
#include "Scenes/Gacha/Data/GachaPaymentData.h"
#include "Scenes/Gacha/Detail/GachaDetail.h"
#include "Scenes/Gacha/GachaSceneDataPack.h"
#include "Scenes/Gacha/Machine/GachaMachine.h"
#include "Scenes/Gacha/Service/GachaPlayDialogService.h"
#include "Scenes/Gacha/UI/UIGachaMainView.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Gacha {

namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Protocol::Data::GachaResponseCode;
using Zavel::Common::Network::Http::HttpManager;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// Codes without a case, success among them, give an empty id; onLotteryAnswer asks only after
// ruling out success.
const char* refusalMessageId(GachaResponseCode code) {
    switch (code) {
        case GachaResponseCode::out_of_sales_period:
            return "G_gacha_main_err_dlg_out_of_sales_period";
        case GachaResponseCode::not_enough_coin:
            return "G_gacha_main_err_dlg_not_enough_coin";
        case GachaResponseCode::not_enough_gem:
            return "G_gacha_main_err_dlg_not_enough_gem";
        case GachaResponseCode::not_enough_gacha_ticket:
            return "G_gacha_main_err_dlg_not_enough_gacha_ticket";
        default:
            return "";
    }
}

}  // namespace

// The pack must not be null, as its response is read at once. Without a mainParent the data is
// kept but no view is placed, so backToGachaMain tests both before using them.
void GachaController::Initialize(std::shared_ptr<GachaSceneDataPack> pack,
                                 Zavel::Common::Utility::LoadChecker* loadChecker) {
    dataPack = std::move(pack);
    gachaInfo = Data::GachaInfo(dataPack->ResponseData);
    if (!mainParent) {
        return;
    }
    engine::Ref<GachaController> self(this);
    Scenes::Common::PlaceTemplate<UI::UIGachaMainView>(
        AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaMain), loadChecker, *mainParent,
        [self](UI::UIGachaMainView& view) {
            if (!self) {
                return;
            }
            self->gachaMainView = &view;
            view.Initialize(
                self->gachaInfo, self->dataPack->GachaType, self->dataPack->GachaId,
                [self](const Data::GachaPaymentData& payment) {
                    if (self) {
                        self->onPressGachaPlayButton(payment);
                    }
                },
                [self](const std::string& gachaId) {
                    if (self) {
                        self->openGachaDetail(gachaId);
                    }
                },
                [self] {
                    // The way back is optional in the pack; when it is unset, this callback does
                    // nothing.
                    if (self && self->dataPack->LoadPreviousScene) {
                        self->dataPack->LoadPreviousScene();
                    }
                });
        });
}

// Both the main view and a machine's callback for another draw enter here, so a repeated draw
// passes the same dialog as the first.
void GachaController::onPressGachaPlayButton(const Data::GachaPaymentData& paymentData) {
    engine::Ref<GachaController> self(this);
    Service::GachaPlayDialogService::CreateConfirmDialogWithCheckMoney(
        paymentData, [self](const Data::GachaPaymentData& payment) {
            if (self) {
                self->purchaseGacha(payment);
            }
        });
}

// The answer's callback uses nothing of the controller, so it needs no Ref to test.
void GachaController::openGachaDetail(const std::string& gachaId) {
    HttpManager::SendRequest<Protocol::GachaDetailRequest, Protocol::GachaDetailResponse>(
        Protocol::GachaDetailRequest(gachaId),
        [](const Protocol::GachaDetailResponse& res) { Detail::GachaDetail::Create(res); });
}

void GachaController::purchaseGacha(const Data::GachaPaymentData& paymentData) {
    engine::Ref<GachaController> self(this);
    HttpManager::SendRequest<Protocol::GachaLotteryRequest, Protocol::GachaLotteryResponse>(
        Data::CreateGachaLotteryRequest(paymentData),
        [self](const Protocol::GachaLotteryResponse& res) {
            if (self) {
                self->onLotteryAnswer(res);
            }
        });
}

void GachaController::onLotteryAnswer(const Protocol::GachaLotteryResponse& res) {
    engine::Ref<GachaController> self(this);
    // Copied because the dialog's callback needs it later, when the response may be gone.
    const std::string gachaId = res.gachaId;
    if (res.responseCode != GachaResponseCode::success) {
        // Nothing of a refused draw is merged; the list is fetched again after the dialog.
        Zavel::Common::Dialog::SystemDialog::CreateOkDialogFromMessageMasterId(
            refusalMessageId(res.responseCode), [self, gachaId] {
                if (self) {
                    self->backToGachaMain(gachaId);
                }
            });
        return;
    }
    // Merged before the search below, so that the drawn gacha's type and the performance come from
    // the updated data.
    gachaInfo.MergeGachaData(res.gachaData, res.itemMap);
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_003);
    const auto& list = gachaInfo.GachaList();
    const auto drawn = std::find_if(list.begin(), list.end(), [&gachaId](const auto& gacha) {
        return gacha.gachaId == gachaId;
    });
    Machine::GachaMachine* machine = nullptr;
    for (const auto& candidate : gachaMachines) {
        // The first machine of the type wins. A gacha missing from the list matches none, and
        // drawn is compared with the end before it is read.
        if (candidate && drawn != list.end() && candidate->MyGachaType() == drawn->type) {
            machine = candidate.Get();
            break;
        }
    }
    if (!machine) {
        engine::Log::Error("GachaController: no machine plays the draw of " + gachaId);
        // The server has already accepted the draw, so the list is still fetched again although
        // nothing is performed.
        backToGachaMain(gachaId);
        return;
    }
    // The machine reports back through two callbacks: one sends a new payment through the dialog
    // again, the other names the gacha to return to, which need not be the one drawn.
    machine->StartTask(machine->PlayGachaResultPerformance(
        res, gachaInfo,
        [self](const Data::GachaPaymentData& payment) {
            if (self) {
                self->onPressGachaPlayButton(payment);
            }
        },
        [self](Machine::GachaMachine&, const std::string& showGachaId) {
            if (self) {
                self->backToGachaMain(showGachaId);
            }
        }));
}

// All the changes wait for the answer, so the old data and results stay in place until the new
// list arrives.
void GachaController::backToGachaMain(const std::string& gachaId) {
    engine::Ref<GachaController> self(this);
    HttpManager::SendRequest<Protocol::GachaListRequest, Protocol::GachaListResponse>(
        {}, [self, gachaId](const Protocol::GachaListResponse& response) {
            if (!self) {
                return;
            }
            // Setup comes before the panels are built from gachaInfo; an answer without a list
            // counts as an empty one.
            self->gachaInfo.Setup(
                response.gachaList.value_or(std::vector<Protocol::Data::GachaData>{}),
                response.itemMap);
            // A refused play-again leaves its draw's result behind as well as a left one.
            for (const auto& machine : self->gachaMachines) {
                if (machine) {
                    machine->CleanResultObject();
                }
            }
            if (self->mainParent) {
                self->mainParent->SetActive(true);
            }
            if (self->gachaMainView) {
                // The panels are rebuilt from the new list before ChangeGacha selects among them.
                self->gachaMainView->SetupGachaPanels(self->gachaInfo);
                self->gachaMainView->ChangeGacha(gachaId);
            }
        });
}

// A clone has to point at its own scene objects, machines and view rather than at the source's.
void GachaController::OnCloned(const engine::CloneMap& map) {
    mainParent = map.Remap(mainParent);
    for (auto& machine : gachaMachines) {
        machine = map.Remap(machine);
    }
    gachaMainView = map.Remap(gachaMainView);
}

}  // namespace Zavel::Scenes::Gacha
