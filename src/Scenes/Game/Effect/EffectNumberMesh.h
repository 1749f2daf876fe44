#pragma once

#include <cstdint>

#include "Scenes/Game/Effect/EffectKinds.h"
#include "Scenes/Game/Effect/IEffectNumber.h"
#include "engine/effects/text_mesh.h"

namespace Zavel::Scenes::Game::Effect {

// A number drawn as world text (its first text mesh below the object), entering afresh on
// every reuse: a score pop that needs no digit pictures.
class EffectNumberMesh : public EffectAnimator, public IEffectNumber {
public:
    void InitTemplateProperty() override;
    void SetNumber(std::int64_t num) override;
    std::int64_t GetValue() const { return value; }
    // Pulled in by half the text's rough extent: its digits at their character size.
    void IntoScreen() override;

protected:
    void OnEnable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::TextMesh> text;
    std::int64_t value = 0;
};

}  // namespace Zavel::Scenes::Game::Effect
