#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/StagecharaMassResVo.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace Zavel::Scenes::StagecharaStage::DataPack {
struct StagecharaMassMissionDetailData;
}

namespace Zavel::Scenes::StagecharaStage::UIComponent::UIMass {

// One mass of the board: its face by state, its meter, its easy mark and its reward. The
// record it draws is the board answer's own, which the after-play step and easy mode change.
class UIStagecharaBaseMass : public engine::Component {
public:
    using MassResVo = Zavel::Common::Network::Http::Protocol::Data::StagecharaMassResVo;
    using OnToScroll = std::function<void(float, float, std::function<void()>)>;
    using OnShowMissionDetail =
        std::function<void(const DataPack::StagecharaMassMissionDetailData&)>;
    using Redraw = std::function<void(MassResVo&)>;

    // Finds its parts among the template's children by name.
    void Initialize(std::string charaCardId, std::string cardNameMsgId, MassResVo& mass,
                    OnToScroll onToScroll, OnShowMissionDetail onShowMissionDetail);
    void UpdateUI(MassResVo& mass);
    // When the mass waits for its opening (clearing), hands `onEnd` the view's redraw at once.
    void AnimationOpen(MassResVo& mass, const std::function<void(Redraw)>& onEnd);
    void AnimationClear(MassResVo& mass, const std::function<void(Redraw)>& onEnd);

    // The meter's fill; none for a mass without a meter or without a mission.
    static std::optional<float> calculateFillAmount(const MassResVo& mass);

    // The looks, for the board's checks.
    bool IsTappable() const;
    float MeterFill() const;
    bool IsMeterShown() const;
    bool IsPartShown(const char* name) const;
    std::string RewardNumberText() const;

protected:
    virtual void updateMeterUI(const MassResVo& mass) = 0;
    void showMeter(const MassResVo& mass);

private:
    void findParts();
    void updateStateUI(MassResVo& mass);
    void updateEasyUI(const MassResVo& mass);
    void updateRewardItemUI(const MassResVo& mass);
    void onTap();

    std::string charaCardId;
    std::string cardNameMsgId;
    MassResVo* mass = nullptr;
    OnToScroll onToScroll;
    OnShowMissionDetail onShowMissionDetail;
    bool isTappable = false;
    engine::Ref<engine::SceneObject> objectMeter;
    engine::Ref<engine::Image> imageMeter;
};

// A mass met in one play: no meter.
class UIStagecharaOnePlayMass : public UIStagecharaBaseMass {
protected:
    void updateMeterUI(const MassResVo&) override {}
};

// A mass counted over plays: its meter shows the record against the target.
class UIStagecharaTotalPlayMass : public UIStagecharaBaseMass {
protected:
    void updateMeterUI(const MassResVo& mass) override { showMeter(mass); }
};

// A mass met by intimacy: its meter shows the points against the target.
class UIStagecharaUsePointMass : public UIStagecharaBaseMass {
protected:
    void updateMeterUI(const MassResVo& mass) override { showMeter(mass); }
};

// The view of the mass's kind on the object; none, with a report, for an unknown kind.
UIStagecharaBaseMass* GetUIBaseMass(const UIStagecharaBaseMass::MassResVo& mass,
                                    const engine::SceneObject& object);

}  // namespace Zavel::Scenes::StagecharaStage::UIComponent::UIMass
