/*
 * Runs one mass on the board: it draws the state, the meter, the easy mark and the reward from a
 * server record, and answers a tap. Initialize stores the card's ids and the callbacks and then
 * goes through UpdateUI, which later redraws use directly. The mass keeps the record's address,
 * not a copy, so the record must stay alive and in place while the mass is in use. A tap first
 * asks the board to scroll and shows the mission detail once the scroll reports its end.
 */
#include "Scenes/StagecharaStage/UIComponent/UIMass/UIStagecharaBaseMass.h"

#include <utility>

#include "Common/Json/EnumNames.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/StagecharaStage/DataPack/StagecharaMassMissionDetailData.h"
#include "Scenes/StagecharaStage/Mission/StagecharaMission.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::StagecharaStage::UIComponent::UIMass {
namespace {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;
using Data::MassStateType;
using Zavel::Common::UIComponents::UIButton;

// A part that is not found is passed over silently. The name may be a path such as
// ItemIconContainer/ItemIconActive.
void Set(engine::SceneObject& root, const char* name, bool shown) {
    if (engine::SceneObject* part = root.Find(name)) {
        part->SetActive(shown);
    }
}

// Gives null when either the object or the component on it is absent, so callers test the result.
template <class T>
T* Part(engine::SceneObject& root, const char* path) {
    engine::SceneObject* found = root.Find(path);
    return found ? found->GetComponent<T>() : nullptr;
}

}  // namespace

// Both Initialize and UpdateUI call this, so either may come first. Once the meter is found, later
// calls return at once.
void UIStagecharaBaseMass::findParts() {
    if (objectMeter) {
        return;
    }
    objectMeter = Owner().Find("Meter");
    imageMeter = Part<engine::Image>(Owner(), "Meter/MeterFill");
}

void UIStagecharaBaseMass::Initialize(std::string cardId, std::string nameMsgId, MassResVo& record,
                                      OnToScroll toScroll, OnShowMissionDetail showDetail) {
    findParts();
    charaCardId = std::move(cardId);
    cardNameMsgId = std::move(nameMsgId);
    onToScroll = std::move(toScroll);
    onShowMissionDetail = std::move(showDetail);
    UpdateUI(record);
    // The frame is switched on here only; UpdateUI never touches it.
    Set(Owner(), "Frame", true);
}

void UIStagecharaBaseMass::UpdateUI(MassResVo& record) {
    findParts();
    // Taps and late icon loads read the record through this pointer, so they see its state at that
    // moment, not the one drawn here.
    mass = &record;
    if (auto* button = Part<UIButton>(Owner(), "ButtonMass")) {
        // The button is made interactable in every state. Whether a tap does something is decided
        // by the click action, which updateStateUI sets or resets.
        button->SetInteractable(true);
    }
    updateStateUI(record);
    updateMeterUI(record);
    updateEasyUI(record);
    updateRewardItemUI(record);
}

// Each state builds on the looks of the one before: open removes what close showed, and clear
// removes what open showed. A mass already drawn as closed must therefore be drawn as open before
// it is drawn as clear, or Inactive and StatusClose stay on.
void UIStagecharaBaseMass::updateStateUI(MassResVo& record) {
    engine::SceneObject& root = Owner();
    auto* button = Part<UIButton>(root, "ButtonMass");
    const auto untap = [this, button] {
        isTappable = false;
        if (button) {
            button->ResetClickAction();
        }
    };
    switch (record.stateType) {
        case MassStateType::close:
        // A mass waiting to open still looks closed; it changes when AnimationOpen's redraw brings
        // a record with a new state.
        case MassStateType::waitOpenAnimation:
            Set(root, "Inactive", true);
            Set(root, "StatusClose", true);
            untap();
            break;
        case MassStateType::open: {
            Set(root, "Active", true);
            Set(root, "ItemIconContainer/ItemIconActive", true);
            Set(root, "StatusOpen", true);
            Set(root, "Inactive", false);
            Set(root, "StatusClose", false);
            isTappable = true;
            if (button) {
                // The handler tests the reference before using it, so a tap that arrives after the
                // mass is gone does nothing.
                engine::Ref<UIStagecharaBaseMass> self(this);
                button->SetOnClickAction([self] {
                    if (self) {
                        self->onTap();
                    }
                });
            }
            break;
        }
        // Looks like an open mass but no longer answers taps.
        case MassStateType::waitClearAnimation:
            Set(root, "Active", true);
            Set(root, "StatusOpen", true);
            untap();
            break;
        case MassStateType::clear:
            Set(root, "Clear", true);
            Set(root, "Active", false);
            Set(root, "StatusOpen", false);
            untap();
            break;
        // An unknown state leaves the looks and the tap handling as they were. The warning gives
        // the state's name, or its number if it has none.
        default: {
            const auto name = Zavel::Common::Json::EnumToName(record.stateType);
            engine::Log::Warning(
                "undefined mass state. [stateType=" +
                (name ? std::string(*name) : std::to_string(static_cast<int>(record.stateType))) +
                "].");
            break;
        }
    }
}

// The amount is written only when there is one, so a hidden meter keeps its last fill.
void UIStagecharaBaseMass::showMeter(const MassResVo& record) {
    // A mass without a mission shows no meter.
    const std::optional<float> fill = calculateFillAmount(record);
    if (objectMeter) {
        objectMeter->SetActive(fill.has_value());
    }
    if (imageMeter && fill) {
        imageMeter->SetFillAmount(*fill);
    }
}

std::optional<float> UIStagecharaBaseMass::calculateFillAmount(const MassResVo& record) {
    const auto mission = Mission::StagecharaMission::Make(record);
    // No mission can be made from this record, which is a normal case and not an error.
    if (!mission) {
        return std::nullopt;
    }
    return mission->FillAmount();
}

void UIStagecharaBaseMass::updateEasyUI(const MassResVo& record) {
    Set(Owner(), "EasyIcon", record.stateType != MassStateType::clear && record.isEasy);
}

void UIStagecharaBaseMass::updateRewardItemUI(const MassResVo& record) {
    engine::SceneObject& root = Owner();
    if (record.stateType == MassStateType::clear || record.rewardItemType == Data::ItemType::none) {
        Set(root, "ItemIconContainer", false);
        return;
    }
    engine::Ref<UIStagecharaBaseMass> self(this);
    // The quantity is fixed at the request, while the state is read again when the icon arrives.
    const std::int32_t quantity = record.rewardItemQty;
    Zavel::Common::Resource::AssetBundle::Loader::IdLoader::ItemIdLoader::LoadIcon(
        record.rewardItemType, record.rewardItemId, nullptr,
        [self, quantity](std::shared_ptr<const engine::Sprite> sprite) {
            if (!self || !self->mass) {
                return;
            }
            engine::SceneObject& owner = self->Owner();
            // The mass may have been cleared while the icon was loading; without this second test
            // the reward would reappear on a cleared mass.
            if (self->mass->stateType == MassStateType::clear) {
                Set(owner, "ItemIconContainer", false);
                return;
            }
            // One of the two icons: a quantity below 1 shows no number.
            const bool withNumber = quantity >= 1;
            const char* icon = withNumber ? "ItemIconContainer/ItemIconActive/ItemIcon"
                                          : "ItemIconContainer/ItemIconInactive/ItemIcon";
            // Without a sprite the old picture stays, but the number and the container are still
            // updated.
            if (auto* image = Part<engine::Image>(owner, icon); image && sprite) {
                image->SetSprite(sprite);
            }
            if (withNumber) {
                if (auto* text = Part<Zavel::Common::UIComponents::UIText::UIText>(
                        owner, "ItemIconContainer/ItemIconActive/ItemNum")) {
                    text->SetText(std::to_string(quantity));
                }
            }
            Set(owner, "ItemIconContainer/ItemIconActive", withNumber);
            Set(owner, "ItemIconContainer/ItemIconInactive", !withNumber);
            // The container comes last, after the picture, the number and the choice of icon are
            // settled.
            Set(owner, "ItemIconContainer", true);
        });
}

void UIStagecharaBaseMass::onTap() {
    using Zavel::Common::Sounds::InBuildSoundCueName;
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        InBuildSoundCueName::zvl_se_common_tap_001);
    engine::SceneObject* place = Owner().Parent();
    if (!place || !mass) {
        return;
    }
    // The position is that of the place named by the mass's id, not of the mass inside it.
    const engine::Vec3 pos = place->GetTransform().LocalPosition();
    DataPack::StagecharaMassMissionDetailData detail{charaCardId, cardNameMsgId, mass, pos};
    // Copied into the callback along with the detail, so the end of the scroll does not need this
    // mass any more.
    auto show = onShowMissionDetail;
    if (onToScroll) {
        // The content moves against the mass's offset to bring it to the middle: a mass at (170,
        // 160) asks for (-170, -160). Without a scroll handler no detail is shown either.
        onToScroll(-pos.x, -pos.y, [show, detail] {
            if (show) {
                show(detail);
            }
        });
    }
}

// Plays nothing itself: it passes the caller a redraw function at once, to be called with the
// updated record. In any other state onEnd is not called at all, so a caller must not wait for it.
void UIStagecharaBaseMass::AnimationOpen(MassResVo& record,
                                         const std::function<void(Redraw)>& onEnd) {
    if (record.stateType != MassStateType::waitOpenAnimation || !onEnd) {
        return;
    }
    engine::Ref<UIStagecharaBaseMass> self(this);
    onEnd([self](MassResVo& redrawn) {
        if (self) {
            self->UpdateUI(redrawn);
        }
    });
}

// The counterpart for a mass waiting to be cleared, with the same rule: onEnd runs only in that
// state.
void UIStagecharaBaseMass::AnimationClear(MassResVo& record,
                                          const std::function<void(Redraw)>& onEnd) {
    if (record.stateType != MassStateType::waitClearAnimation || !onEnd) {
        return;
    }
    engine::Ref<UIStagecharaBaseMass> self(this);
    onEnd([self](MassResVo& redrawn) {
        if (self) {
            self->UpdateUI(redrawn);
        }
    });
}

bool UIStagecharaBaseMass::IsTappable() const {
    return isTappable;
}

// Gives 0 when no meter image has been found, and the last amount written when the meter is
// hidden, so IsMeterShown tells whether the value counts.
float UIStagecharaBaseMass::MeterFill() const {
    return imageMeter ? imageMeter->FillAmount() : 0.0f;
}

bool UIStagecharaBaseMass::IsMeterShown() const {
    return objectMeter && objectMeter->ActiveSelf();
}

// Looks at the part's own switch, not at its parents': ItemIconContainer/ItemIconActive can count
// as shown while the container is still hidden.
bool UIStagecharaBaseMass::IsPartShown(const char* name) const {
    const engine::SceneObject* part = Owner().Find(name);
    return part && part->ActiveSelf();
}

// Reads the text even if the icon is hidden; a missing text gives an empty string.
std::string UIStagecharaBaseMass::RewardNumberText() const {
    auto* text = Part<Zavel::Common::UIComponents::UIText::UIText>(
        Owner(), "ItemIconContainer/ItemIconActive/ItemNum");
    return text ? text->GetText() : std::string();
}

// The record's mission type selects among the components on the object. The result is null,
// without a warning, if the object lacks the matching one.
UIStagecharaBaseMass* GetUIBaseMass(const UIStagecharaBaseMass::MassResVo& mass,
                                    const engine::SceneObject& object) {
    switch (mass.missionType) {
        case Data::MissionType::onePlay:
            return object.GetComponent<UIStagecharaOnePlayMass>();
        case Data::MissionType::totalPlay:
            return object.GetComponent<UIStagecharaTotalPlayMass>();
        case Data::MissionType::usePoint:
            return object.GetComponent<UIStagecharaUsePointMass>();
    }
    // Reached only by a mission type outside the three cases above.
    engine::Log::Warning("undefined missionType, uiBaseMass is null");
    return nullptr;
}

}  // namespace Zavel::Scenes::StagecharaStage::UIComponent::UIMass
