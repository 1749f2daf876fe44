#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"
#include "Scenes/Game/PropItem/AbilityParamBase.h"

namespace Zavel::Scenes::Game::PropItem {

// One record per ability kind; the JSON keys are the field names. "Per mille" values are shown
// as percent with one decimal.

// Seconds added to every fever.
class AbilityParamFeverTimeBonus : public AbilityParamBase {
public:
    float FeverTimeBonus() const { return feverTimeBonus; }
    AbilityParamUnit GetParamUnit() const override { return AbilityParamUnit::Second; }
    float GetParamUnitValue() const override { return feverTimeBonus; }

    static constexpr auto Fields() {
        return std::tuple{
            Common::Json::Field("feverTimeBonus", &AbilityParamFeverTimeBonus::feverTimeBonus)};
    }

private:
    float feverTimeBonus = 0.0f;
};

// Shown on the prop only.
class AbilityParamUsePointBonus : public AbilityParamBase {
public:
    std::int32_t UsePointBonus() const { return usePointBonus; }
    AbilityParamUnit GetParamUnit() const override { return AbilityParamUnit::None; }
    float GetParamUnitValue() const override { return static_cast<float>(usePointBonus); }

    static constexpr auto Fields() {
        return std::tuple{
            Common::Json::Field("usePointBonus", &AbilityParamUsePointBonus::usePointBonus)};
    }

private:
    std::int32_t usePointBonus = 0;
};

// Seconds added to the play at its start.
class AbilityParamStartTimeBonus : public AbilityParamBase {
public:
    float StartTimeBonus() const { return startTimeBonus; }
    AbilityParamUnit GetParamUnit() const override { return AbilityParamUnit::Second; }
    float GetParamUnitValue() const override { return startTimeBonus; }

    static constexpr auto Fields() {
        return std::tuple{
            Common::Json::Field("startTimeBonus", &AbilityParamStartTimeBonus::startTimeBonus)};
    }

private:
    float startTimeBonus = 0.0f;
};

// Percent the main character's gauge starts at.
class AbilityParamStartCharaSkillGaugeBonus : public AbilityParamBase {
public:
    std::int32_t StartCharaSkillGaugeBonus() const { return startCharaSkillGaugeBonus; }
    AbilityParamUnit GetParamUnit() const override { return AbilityParamUnit::Percent; }
    float GetParamUnitValue() const override {
        return static_cast<float>(startCharaSkillGaugeBonus);
    }

    static constexpr auto Fields() {
        return std::tuple{
            Common::Json::Field("startCharaSkillGaugeBonus",
                                &AbilityParamStartCharaSkillGaugeBonus::startCharaSkillGaugeBonus)};
    }

private:
    std::int32_t startCharaSkillGaugeBonus = 0;
};

// Percent every scene card's gauge starts at.
class AbilityParamStartSceneSkillGaugeBonus : public AbilityParamBase {
public:
    std::int32_t StartSceneSkillGaugeBonus() const { return startSceneSkillGaugeBonus; }
    AbilityParamUnit GetParamUnit() const override { return AbilityParamUnit::Percent; }
    float GetParamUnitValue() const override {
        return static_cast<float>(startSceneSkillGaugeBonus);
    }

    static constexpr auto Fields() {
        return std::tuple{
            Common::Json::Field("startSceneSkillGaugeBonus",
                                &AbilityParamStartSceneSkillGaugeBonus::startSceneSkillGaugeBonus)};
    }

private:
    std::int32_t startSceneSkillGaugeBonus = 0;
};

// Percent of the first fever threshold the gauge starts at.
class AbilityParamStartFeverGaugeBonus : public AbilityParamBase {
public:
    std::int32_t StartFeverGaugeBonus() const { return startFeverGaugeBonus; }
    AbilityParamUnit GetParamUnit() const override { return AbilityParamUnit::Percent; }
    float GetParamUnitValue() const override { return static_cast<float>(startFeverGaugeBonus); }

    static constexpr auto Fields() {
        return std::tuple{Common::Json::Field(
            "startFeverGaugeBonus", &AbilityParamStartFeverGaugeBonus::startFeverGaugeBonus)};
    }

private:
    std::int32_t startFeverGaugeBonus = 0;
};

// Combos counted at the start.
class AbilityParamStartComboNumBonus : public AbilityParamBase {
public:
    std::int32_t StartComboNumBonus() const { return startComboNumBonus; }
    AbilityParamUnit GetParamUnit() const override { return AbilityParamUnit::None; }
    float GetParamUnitValue() const override { return static_cast<float>(startComboNumBonus); }

    static constexpr auto Fields() {
        return std::tuple{Common::Json::Field("startComboNumBonus",
                                              &AbilityParamStartComboNumBonus::startComboNumBonus)};
    }

private:
    std::int32_t startComboNumBonus = 0;
};

// Non-zero forces the last bonus; blocks added to the main character's.
class AbilityParamForceLastBonus : public AbilityParamBase {
public:
    std::int32_t ForceLastBonus() const { return forceLastBonus; }
    std::int32_t LastBonusBlockNum() const { return lastBonusBlockNum; }
    AbilityParamUnit GetParamUnit() const override { return AbilityParamUnit::Number; }
    float GetParamUnitValue() const override { return static_cast<float>(lastBonusBlockNum); }

    static constexpr auto Fields() {
        return std::tuple{
            Common::Json::Field("forceLastBonus", &AbilityParamForceLastBonus::forceLastBonus),
            Common::Json::Field("lastBonusBlockNum",
                                &AbilityParamForceLastBonus::lastBonusBlockNum)};
    }

private:
    std::int32_t forceLastBonus = 0;
    std::int32_t lastBonusBlockNum = 0;
};

// Sizes spread over the first fill.
class AbilityParamFirstReplenishAllSizeBonus : public AbilityParamBase {
public:
    std::int32_t BonusSize() const { return bonusSize; }
    AbilityParamUnit GetParamUnit() const override { return AbilityParamUnit::Size; }
    float GetParamUnitValue() const override { return static_cast<float>(bonusSize); }

    static constexpr auto Fields() {
        return std::tuple{
            Common::Json::Field("bonusSize", &AbilityParamFirstReplenishAllSizeBonus::bonusSize)};
    }

private:
    std::int32_t bonusSize = 0;
};

// Size added to one character's first-fill blocks.
class AbilityParamFirstReplenishCharaSizeBonus : public AbilityParamBase {
public:
    std::int32_t BonusSize() const { return bonusSize; }
    AbilityParamUnit GetParamUnit() const override { return AbilityParamUnit::Size; }
    float GetParamUnitValue() const override { return static_cast<float>(bonusSize); }

    static constexpr auto Fields() {
        return std::tuple{
            Common::Json::Field("bonusSize", &AbilityParamFirstReplenishCharaSizeBonus::bonusSize)};
    }

private:
    std::int32_t bonusSize = 0;
};

// Per mille on every block score.
class AbilityParamBlockScoreBonus : public AbilityParamBase {
public:
    std::int32_t BlockScoreBonus() const { return blockScoreBonus; }
    AbilityParamUnit GetParamUnit() const override { return AbilityParamUnit::Percent; }
    float GetParamUnitValue() const override { return static_cast<float>(blockScoreBonus) * 0.1f; }

    static constexpr auto Fields() {
        return std::tuple{
            Common::Json::Field("blockScoreBonus", &AbilityParamBlockScoreBonus::blockScoreBonus)};
    }

private:
    std::int32_t blockScoreBonus = 0;
};

// Per mille added to every combo rate.
class AbilityParamComboScoreBonus : public AbilityParamBase {
public:
    std::int32_t ComboScoreBonus() const { return comboScoreBonus; }
    AbilityParamUnit GetParamUnit() const override { return AbilityParamUnit::Percent; }
    float GetParamUnitValue() const override { return static_cast<float>(comboScoreBonus) * 0.1f; }

    static constexpr auto Fields() {
        return std::tuple{
            Common::Json::Field("comboScoreBonus", &AbilityParamComboScoreBonus::comboScoreBonus)};
    }

private:
    std::int32_t comboScoreBonus = 0;
};

// Per mille on block scores during fever.
class AbilityParamFeverBlockScoreBonus : public AbilityParamBase {
public:
    std::int32_t FeverBlockScoreBonus() const { return feverBlockScoreBonus; }
    AbilityParamUnit GetParamUnit() const override { return AbilityParamUnit::Percent; }
    float GetParamUnitValue() const override {
        return static_cast<float>(feverBlockScoreBonus) * 0.1f;
    }

    static constexpr auto Fields() {
        return std::tuple{Common::Json::Field(
            "feverBlockScoreBonus", &AbilityParamFeverBlockScoreBonus::feverBlockScoreBonus)};
    }

private:
    std::int32_t feverBlockScoreBonus = 0;
};

// Percent more skill gauge from exploding blocks.
class AbilityParamSkillGaugeBonusOnExplosion : public AbilityParamBase {
public:
    std::int32_t SkillGaugeBonusOnExplosion() const { return skillGaugeBonusOnExplosion; }
    AbilityParamUnit GetParamUnit() const override { return AbilityParamUnit::Percent; }
    float GetParamUnitValue() const override {
        return static_cast<float>(skillGaugeBonusOnExplosion);
    }

    static constexpr auto Fields() {
        return std::tuple{Common::Json::Field(
            "skillGaugeBonusOnExplosion",
            &AbilityParamSkillGaugeBonusOnExplosion::skillGaugeBonusOnExplosion)};
    }

private:
    std::int32_t skillGaugeBonusOnExplosion = 0;
};

// Percent more fever points from lists with an exploding block.
class AbilityParamFeverGaugeBonusOnExplosion : public AbilityParamBase {
public:
    std::int32_t FeverGaugeBonusOnExplosion() const { return feverGaugeBonusOnExplosion; }
    AbilityParamUnit GetParamUnit() const override { return AbilityParamUnit::Percent; }
    float GetParamUnitValue() const override {
        return static_cast<float>(feverGaugeBonusOnExplosion);
    }

    static constexpr auto Fields() {
        return std::tuple{Common::Json::Field(
            "feverGaugeBonusOnExplosion",
            &AbilityParamFeverGaugeBonusOnExplosion::feverGaugeBonusOnExplosion)};
    }

private:
    std::int32_t feverGaugeBonusOnExplosion = 0;
};

// Per mille on exploding blocks of at least the size.
class AbilityParamBlockScoreBonusOnUpperExpSize : public AbilityParamBase {
public:
    std::int32_t UpperExplosionSize() const { return upperExplosionSize; }
    std::int32_t BlockScoreBonus() const { return blockScoreBonus; }
    AbilityParamUnit GetParamUnit() const override { return AbilityParamUnit::Percent; }
    float GetParamUnitValue() const override { return static_cast<float>(blockScoreBonus) * 0.1f; }

    static constexpr auto Fields() {
        return std::tuple{
            Common::Json::Field("upperExplosionSize",
                                &AbilityParamBlockScoreBonusOnUpperExpSize::upperExplosionSize),
            Common::Json::Field("blockScoreBonus",
                                &AbilityParamBlockScoreBonusOnUpperExpSize::blockScoreBonus)};
    }

private:
    std::int32_t upperExplosionSize = 0;
    std::int32_t blockScoreBonus = 0;
};

// Per mille on exploding blocks of at most the size.
class AbilityParamBlockScoreBonusOnUnderExpSize : public AbilityParamBase {
public:
    std::int32_t UnderExplosionSize() const { return underExplosionSize; }
    std::int32_t BlockScoreBonus() const { return blockScoreBonus; }
    AbilityParamUnit GetParamUnit() const override { return AbilityParamUnit::Percent; }
    float GetParamUnitValue() const override { return static_cast<float>(blockScoreBonus) * 0.1f; }

    static constexpr auto Fields() {
        return std::tuple{
            Common::Json::Field("underExplosionSize",
                                &AbilityParamBlockScoreBonusOnUnderExpSize::underExplosionSize),
            Common::Json::Field("blockScoreBonus",
                                &AbilityParamBlockScoreBonusOnUnderExpSize::blockScoreBonus)};
    }

private:
    std::int32_t underExplosionSize = 0;
    std::int32_t blockScoreBonus = 0;
};

}  // namespace Zavel::Scenes::Game::PropItem
