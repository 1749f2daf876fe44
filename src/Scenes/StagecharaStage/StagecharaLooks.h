/*
 * Gives the character-stage templates one shared set of named colours. Each is a compile-time
 * constant with four components from 0 to 1, and the last is 1 throughout. Being inline, they can
 * be included from many source files without clashing definitions. Because tests look for these
 * colours, a changed value should stay distinct from those shown near it.
 */
#pragma once

#include "engine/core/color.h"

// The character-stage templates' placeholder colours, which the screen tests look for.
namespace Zavel::Scenes::StagecharaStage::StagecharaLooks {

inline constexpr engine::Color SelectBack{0.98f, 0.9f, 0.92f, 1};
inline constexpr engine::Color RowBase{0.85f, 0.75f, 0.85f, 1};
inline constexpr engine::Color CharaButton{0.95f, 0.95f, 1.0f, 1};
inline constexpr engine::Color ActiveFrame{1.0f, 0.8f, 0.1f, 1};
inline constexpr engine::Color CardBase{0.95f, 0.9f, 0.75f, 1};
inline constexpr engine::Color CardFrame{0.9f, 0.5f, 0.6f, 1};
inline constexpr engine::Color NewMark{0.9f, 0.15f, 0.15f, 1};
inline constexpr engine::Color LockIcon{0.25f, 0.25f, 0.3f, 1};
// Differs from MeterBack only in blue, 0.25 against 0.2, or about 64 against 51 in 8-bit colour. A
// looser comparison would take one for the other.
inline constexpr engine::Color ConditionBack{0.2f, 0.2f, 0.25f, 1};
inline constexpr engine::Color GachaButton{0.95f, 0.55f, 0.1f, 1};
inline constexpr engine::Color FooterBase{0.35f, 0.25f, 0.4f, 1};
inline constexpr engine::Color BackButton{0.2f, 0.36f, 0.55f, 1};
inline constexpr engine::Color ChallengeButton{0.9f, 0.3f, 0.45f, 1};
inline constexpr engine::Color StaminaOn{1.0f, 0.45f, 0.65f, 1};
inline constexpr engine::Color StaminaOff{0.5f, 0.45f, 0.5f, 1};
inline constexpr engine::Color BoardBack{0.93f, 0.85f, 0.88f, 1};
inline constexpr engine::Color AllClearBase{0.3f, 0.3f, 0.5f, 1};
inline constexpr engine::Color AllCleared{0.95f, 0.8f, 0.2f, 1};
inline constexpr engine::Color MassFrame{0.3f, 0.2f, 0.3f, 1};
inline constexpr engine::Color MassInactive{0.6f, 0.6f, 0.62f, 1};
// Near to OnePlay: the two differ by 0.03, 0.02 and 0.05 in their first three components.
inline constexpr engine::Color MassActive{0.98f, 0.62f, 0.25f, 1};
inline constexpr engine::Color MassClear{0.35f, 0.75f, 0.4f, 1};
inline constexpr engine::Color MeterBack{0.2f, 0.2f, 0.2f, 1};
inline constexpr engine::Color MeterFill{0.2f, 0.6f, 1.0f, 1};
inline constexpr engine::Color EasyMark{1.0f, 0.9f, 0.1f, 1};
// Has the same value as MeterBack, so colour alone cannot tell the two apart.
inline constexpr engine::Color StatusClose{0.2f, 0.2f, 0.2f, 1};
inline constexpr engine::Color StatusOpen{1.0f, 1.0f, 1.0f, 1};
inline constexpr engine::Color LineOn{0.95f, 0.35f, 0.55f, 1};
inline constexpr engine::Color LineOff{0.72f, 0.72f, 0.74f, 1};
inline constexpr engine::Color OnePlay{0.95f, 0.6f, 0.3f, 1};
inline constexpr engine::Color TotalPlay{0.4f, 0.7f, 0.95f, 1};
inline constexpr engine::Color UsePoint{0.9f, 0.45f, 0.7f, 1};
inline constexpr engine::Color LabelTone{0.8f, 0.8f, 0.8f, 1};
inline constexpr engine::Color EasyButton{0.3f, 0.7f, 0.35f, 1};

}  // namespace Zavel::Scenes::StagecharaStage::StagecharaLooks
