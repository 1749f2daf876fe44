/*
 * Stores references to the centre object and to two numbers for each of six sectors.
 * SetCenterTrans and SetNumbers fill them on the template, OnCloned redirects them in a copy, and
 * the getters look them up by sector.
 */
#pragma once

#include <array>

#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberSpriteInt.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Skill {

// The authored settings of one character's sector animation: its centre and, per sector, the
// number that shows the sector's size and its effect copy.
class SkillGavra01AnimationParam : public engine::Component {
public:
    // The values serve as array positions, running from 0 for Up to 5 for DownLeft; UpLeft, for
    // example, reads element 2 of both arrays. They must stay consecutive and match SectorNum.
    enum class ESector : int { Up = 0, UpRight, UpLeft, Down, DownRight, DownLeft };
    static constexpr int SectorNum = 6;
    using Number = Zavel::Common::UIComponents::UIDigitFixNumber::UIDigitFixNumberSpriteInt;

    engine::SceneObject* CenterTrans() const { return centerTrans.Get(); }
    Number* SizeUpNum(ESector sector) const { return sizeUpNum[index(sector)].Get(); }
    Number* SizeUpNumEffect(ESector sector) const { return sizeUpNumEffect[index(sector)].Get(); }

    // Template data.
    void SetCenterTrans(engine::SceneObject* center) { centerTrans = center; }
    void SetNumbers(ESector sector, Number* number, Number* effect) {
        sizeUpNum[index(sector)] = number;
        sizeUpNumEffect[index(sector)] = effect;
    }

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    // Does no range check, so only the six named sectors may be passed.
    static std::size_t index(ESector sector) { return static_cast<std::size_t>(sector); }

    engine::Ref<engine::SceneObject> centerTrans;
    std::array<engine::Ref<Number>, SectorNum> sizeUpNum;
    std::array<engine::Ref<Number>, SectorNum> sizeUpNumEffect;
};

}  // namespace Zavel::Scenes::Game::Skill
