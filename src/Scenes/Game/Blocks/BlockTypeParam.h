#pragma once

#include <array>
#include <tuple>
#include <vector>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"
#include "Common/Utility/CryptoFloat.h"
#include "Scenes/Game/Blocks/BlockEffectKind.h"
#include "Scenes/Game/PointParam.h"

namespace Zavel::Scenes::Game::Blocks {

// What one kind of block may do, and its mass, reach and collider.
class BlockTypeParam {
public:
    // How touches and chains treat the kind.
    enum class ETouch : int { None = 0, Possible = 1, NoSelect = 2, Chain = 3 };
    friend constexpr auto EnumNames(ETouch) {
        using Common::Json::EnumName;
        return std::array{EnumName{ETouch::None, "None"}, EnumName{ETouch::Possible, "Possible"},
                          EnumName{ETouch::NoSelect, "NoSelect"}, EnumName{ETouch::Chain, "Chain"}};
    }

    void Init();
    // The summed mass up to `size`, clamped to the table at both ends.
    float CalcMass(int size) const;
    int CalcMassLastIndex() const { return calcMassLastIndex; }

    bool EnableExplosionBonus() const { return enableExplosionBonus; }
    bool ReceiveExplosionBonus() const { return receiveExplosionBonus; }
    bool FeverExplosionStop() const { return feverExplosionStop; }
    bool EnableMiniBlock() const { return enableMiniBlock; }
    ETouch Touch() const { return touch; }
    EEffect EffectCrash() const { return effectCrash; }
    EEffect EffectExplosion() const { return effectExplosion; }
    float Scale() const { return scale; }
    int SizeScaleIndex() const { return sizeScaleIndex; }
    float TouchRadiusScale() const { return touchRadiusScale; }
    float AdjacentDistance() const { return adjacentDistance; }
    float AdjacentDistanceCenter() const { return adjacentDistanceCenter; }
    const std::vector<engine::Vec2>& ColliderPoints() const { return colliderVectors; }
    const std::vector<float>& Mass() const { return mass; }

    static constexpr auto Fields() {
        using Common::Json::Field;
        using T = BlockTypeParam;
        return std::tuple{Field("enableExplosionBonus", &T::enableExplosionBonus),
                          Field("receiveExplosionBonus", &T::receiveExplosionBonus),
                          Field("feverExplosionStop", &T::feverExplosionStop),
                          Field("enableMiniBlock", &T::enableMiniBlock),
                          Field("touch", &T::touch),
                          Field("effectCrash", &T::effectCrash),
                          Field("effectExplosion", &T::effectExplosion),
                          Field("scale", &T::scale),
                          Field("sizeScaleIndex", &T::sizeScaleIndex),
                          Field("mass", &T::mass),
                          Field("touchRadiusScale", &T::touchRadiusScale),
                          Field("adjacentDistance", &T::adjacentDistance),
                          Field("adjacentDistanceCenter", &T::adjacentDistanceCenter),
                          Field("colliderPoints", &T::colliderPoints)};
    }

private:
    bool enableExplosionBonus = false;
    bool receiveExplosionBonus = false;
    bool feverExplosionStop = false;
    bool enableMiniBlock = false;
    ETouch touch = ETouch::None;
    EEffect effectCrash = EEffect::CrashFew;
    EEffect effectExplosion = EEffect::CrashExplosion;
    float scale = 1.0f;
    int sizeScaleIndex = 0;
    std::vector<float> mass;
    std::vector<Common::Utility::CryptoFloat> calcMass;
    int calcMassLastIndex = -1;
    float touchRadiusScale = 1.0f;
    float adjacentDistance = 0.0f;
    float adjacentDistanceCenter = 0.0f;
    std::vector<PointParam> colliderPoints;
    std::vector<engine::Vec2> colliderVectors;
};

}  // namespace Zavel::Scenes::Game::Blocks
