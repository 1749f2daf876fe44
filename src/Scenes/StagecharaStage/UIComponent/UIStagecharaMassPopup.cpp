#include "Scenes/StagecharaStage/UIComponent/UIStagecharaMassPopup.h"

#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/StagecharaEasyRequest.h"
#include "Common/Network/Http/Protocol/StagecharaNoDataResponse.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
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

UIText* TextPart(const engine::SceneObject& root, const char* name) {
    engine::SceneObject* found = root.Find(name);
    return found ? found->GetComponent<UIText>() : nullptr;
}

}  // namespace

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
    const engine::Vec3 at = detail.MassPositon;
    root.GetTransform().SetLocalPosition({at.x, at.y + popupY, at.z});
}

void UIStagecharaMassPopup::onEasy() {
    using Zavel::Common::Sounds::InBuildSoundCueName;
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        InBuildSoundCueName::zvl_se_common_tap_001);
    engine::Ref<UIStagecharaMassPopup> self(this);
    // The server prices easy mode and checks the balance; the record changes only on its yes.
    // The board's action keeps the record: the popup may be gone when the answer comes.
    auto bought = onShowMassEasy;
    Http::HttpManager::SendRequest<Http::Protocol::StagecharaEasyRequest,
                                   Http::Protocol::StagecharaNoDataResponse>(
        Http::Protocol::StagecharaEasyRequest(charaCardId, mass->massId),
        [self, bought](const Http::Protocol::StagecharaNoDataResponse&) {
            if (bought) {
                bought();
            }
            if (self) {
                self->hide();
            }
        });
}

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
