/*
 * Shows the mission of one mass and sells its easy mode. Show fills the panel from the mass record
 * and arms the easy button; a press compares the price with the gems held, then leads to either
 * the shortage dialog or a confirmation. Only the confirmation sends the request, and its answer
 * first runs the board's callback and then removes the popup. The popup can vanish while a dialog
 * or request is open, so those later steps carry copies and a weak handle to it.
 */
#include "Scenes/StagecharaStage/UIComponent/UIStagecharaMassPopup.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "Common/Data/GlobalDataManager.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/StagecharaEasyRequest.h"
#include "Common/Network/Http/Protocol/StagecharaNoDataResponse.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/CurrencyConsumeDialog.h"
#include "Scenes/Common/Header/GemShortageDialog.h"
#include "Scenes/Common/Icon/UIItemQtyBeforeAfter.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/StagecharaStage/DataPack/StagecharaMassMissionDetailData.h"
#include "Scenes/StagecharaStage/Mission/StagecharaMission.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::StagecharaStage::UIComponent {
namespace {

namespace Http = Zavel::Common::Network::Http;
using Zavel::Common::Network::Http::Protocol::Data::MissionType;
using Zavel::Common::UIComponents::UIButton;
using Zavel::Common::UIComponents::UIText::UIText;

// The icon row takes int while gem counts are 64-bit. With a 32-bit int, 3000000000 becomes
// 2147483647 instead of wrapping to a negative number.
int ClampedToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Gives null both for a missing part and for a part without a text component, so callers test the
// result once and skip what the template lacks.
UIText* TextPart(const engine::SceneObject& root, const char* name) {
    engine::SceneObject* found = root.Find(name);
    return found ? found->GetComponent<UIText>() : nullptr;
}

}  // namespace

// Picks the parts and message ids by mission type. The one-play pack doubles as the fallback: an
// unknown type logs a warning and falls through to the same return, so the caller gets valid names
// either way.
UIStagecharaMassPopup::MissionTypePack UIStagecharaMassPopup::makeMissionTypePack(
    const MassResVo& record) {
    switch (record.missionType) {
        case MissionType::onePlay:
            break;
        case MissionType::totalPlay:
            return {"TotalPlayBase", "TotalPlayLabel", "G_Cstage_Missionpanel_0002",
                    "G_Cstage_Info_0002"};
        case MissionType::usePoint:
            return {"UsePointBase", "UsePointLabel", "G_Cstage_Missionpanel_0003",
                    "G_Cstage_Info_0002"};
        default:
            engine::Log::Warning("undefined mission type text.");
            break;
    }
    return {"OnePlayBase", "OnePlayLabel", "G_Cstage_Missionpanel_0001", "G_Cstage_Info_0001"};
}

// `detail.MassResVo` must not be null, and the record must outlive the popup, since onEasy reads
// the price and the id from it later. The kind's base and label are switched on but those of other
// kinds are not switched off, so Show expects a fresh instance of the template.
void UIStagecharaMassPopup::Show(const DataPack::StagecharaMassMissionDetailData& detail,
                                 std::function<void()> onEasyBought) {
    charaCardId = detail.CharaCardId;
    mass = detail.MassResVo;
    onShowMassEasy = std::move(onEasyBought);
    engine::SceneObject& root = Owner();
    const MissionTypePack pack = makeMissionTypePack(*mass);
    for (const char* part : {pack.ObjectBase, pack.ObjectLabel}) {
        if (engine::SceneObject* shown = root.Find(part)) {
            shown->SetActive(true);
        }
    }
    if (UIText* type = TextPart(root, "TextMissionType")) {
        type->SetTextFromMessageMasterId(pack.MissionTypeMsgId);
    }
    if (UIText* number = TextPart(root, "TextMassNo")) {
        number->SetText(std::to_string(mass->massNo));
    }
    // An easy mode already bought hides the button and leaves it without an action, so the
    // purchase cannot be started from here again.
    if (engine::SceneObject* easy = root.Find("ButtonEasy")) {
        easy->SetActive(!mass->isEasy);
        if (auto* button = easy->GetComponent<UIButton>(); button && !mass->isEasy) {
            engine::Ref<UIStagecharaMassPopup> self(this);
            button->SetOnClickAction([self] {
                if (self) {
                    self->onEasy();
                }
            });
        }
    }
    // A mass without a mission shows neither record nor sentence.
    const auto mission = Mission::StagecharaMission::Make(*mass, detail.CardNameMsgId);
    if (UIText* record = TextPart(root, "TextRecord")) {
        if (mission) {
            record->SetTextFromMessageMasterIdFormat(pack.RecordMsgId, mission->GetRecord());
        } else {
            record->SetText("");
        }
    }
    if (UIText* description = TextPart(root, "TextDescription")) {
        description->SetText(mission ? mission->GetDescription() : std::string());
    }
    // The popup stands `popupY` above the mass: a mass at y = 40 puts it at y = 225.
    const engine::Vec3 at = detail.MassPositon;
    root.GetTransform().SetLocalPosition({at.x, at.y + popupY, at.z});
}

// Runs on a press of the easy button. It works out price and balance, stops at the shortage dialog
// if the gems fall short, and otherwise opens the confirmation whose yes sends the request.
void UIStagecharaMassPopup::onEasy() {
    using Zavel::Common::Sounds::InBuildSoundCueName;
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        InBuildSoundCueName::zvl_se_common_tap_001);
    // Gems are spent only on a yes to the price the server's board answer names; the server
    // charges its own price and checks the balance again.
    const std::int64_t price = std::max<std::int32_t>(mass->easyGemQty, 0);
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    // Without user data the balance is 0, so any price above 0 ends in the shortage dialog.
    const std::int64_t held = user ? user->GetTotalFuboGem() : 0;
    // A price the gems cannot pay is told at once: a confirmation would show a balance below
    // zero and ask for a spend that cannot happen.
    if (held < price) {
        // The dialog gets the missing amount: 30 held against a price of 50 gives 20. Exactly 50
        // held passes the check and leaves 0.
        Scenes::Common::Header::OpenGemShortageDialog(price - held);
        return;
    }
    std::vector<engine::SceneObject*> rows;
    // If the row's template cannot be had, `rows` stays empty and the confirmation opens without
    // the before and after figures.
    if (auto* row = Scenes::Common::Icon::UIItemQtyBeforeAfter::LoadTemplate()) {
        const auto& items =
            Zavel::Common::Data::GlobalDataManager::Instance().GetDisplayItemDatas();
        row->Initialize(
            items ? items->fuboCurrency.gem.free : Scenes::Common::Icon::ItemIcon::ItemData{},
            ClampedToInt(held), ClampedToInt(held - price), nullptr);
        rows.push_back(&row->Owner());
    }
    const std::array<engine::FormatArg, 1> cost{price};
    engine::Ref<UIStagecharaMassPopup> self(this);
    Scenes::Common::Dialog::CurrencyConsumeDialog::Create(
        "", Scenes::Common::Utility::MessageText("G_Cstage_Easy_0001", cost),
        [self, card = charaCardId, massId = mass->massId, bought = onShowMassEasy] {
            // The board's action keeps the record: the popup may be gone when the answer comes.
            Http::HttpManager::SendRequest<Http::Protocol::StagecharaEasyRequest,
                                           Http::Protocol::StagecharaNoDataResponse>(
                Http::Protocol::StagecharaEasyRequest(card, massId),
                [self, bought](const Http::Protocol::StagecharaNoDataResponse&) {
                    // The board's callback comes before hide and does not depend on `self`: with
                    // the popup gone, the mass is still redrawn as easy.
                    if (bought) {
                        bought();
                    }
                    if (self) {
                        self->hide();
                    }
                });
        },
        rows);
}

// Destroys the whole object, not just its look; showing a mission again takes a new instance.
void UIStagecharaMassPopup::hide() {
    engine::SceneObject::Destroy(&Owner());
}

std::string UIStagecharaMassPopup::Text(const char* name) const {
    const UIText* text = TextPart(Owner(), name);
    return text ? text->GetText() : std::string();
}

bool UIStagecharaMassPopup::IsEasyButtonShown() const {
    const engine::SceneObject* easy = Owner().Find("ButtonEasy");
    return easy && easy->ActiveSelf();
}

}  // namespace Zavel::Scenes::StagecharaStage::UIComponent
