/*
 * Holds the settings of one block kind as parsed from JSON, together with values derived from
 * them. Fields lists the members that are read by name; Init then fills calcMass,
 * calcMassLastIndex and colliderVectors, which are absent from that list. CalcMass and
 * ColliderPoints depend on those derived members, so Init has to run after parsing and before
 * either is used. The other getters return the parsed values directly.
 */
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
    // Defined as a friend inside the class, so it is found by argument-dependent lookup on ETouch.
    // The strings are the spellings of the values, so renaming one changes which text is accepted.
    friend constexpr auto EnumNames(ETouch) {
        using Zavel::Common::Json::EnumName;
        return std::array{EnumName{ETouch::None, "None"}, EnumName{ETouch::Possible, "Possible"},
                          EnumName{ETouch::NoSelect, "NoSelect"}, EnumName{ETouch::Chain, "Chain"}};
    }

    // Replaces the derived values rather than adding to them, so running it again gives the same
    // result.
    void Init();
    // The summed mass up to `size`, clamped to the table at both ends.
    float CalcMass(int size) const;
    // The highest size with an entry of its own; -1 before Init or when the table is empty.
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
    // Empty until Init has converted the parsed points; their order is kept.
    const std::vector<engine::Vec2>& ColliderPoints() const { return colliderVectors; }
    // The table as parsed, available before Init; CalcMass reads the derived calcMass instead.
    const std::vector<float>& Mass() const { return mass; }

    // Being a template, it is instantiated only where it is used, when the class is complete. A
    // new setting needs a line here as well as a member, or it keeps its initial value.
    template <class Self = BlockTypeParam>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple{Field("enableExplosionBonus", &Self::enableExplosionBonus),
                          Field("receiveExplosionBonus", &Self::receiveExplosionBonus),
                          Field("feverExplosionStop", &Self::feverExplosionStop),
                          Field("enableMiniBlock", &Self::enableMiniBlock),
                          Field("touch", &Self::touch),
                          Field("effectCrash", &Self::effectCrash),
                          Field("effectExplosion", &Self::effectExplosion),
                          Field("scale", &Self::scale),
                          Field("sizeScaleIndex", &Self::sizeScaleIndex),
                          Field("mass", &Self::mass),
                          Field("touchRadiusScale", &Self::touchRadiusScale),
                          Field("adjacentDistance", &Self::adjacentDistance),
                          Field("adjacentDistanceCenter", &Self::adjacentDistanceCenter),
                          Field("colliderPoints", &Self::colliderPoints)};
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
    std::vector<Zavel::Common::Utility::CryptoFloat> calcMass;
    // Kept at calcMass.size() - 1. With six entries it is 5, so CalcMass(9) reads entry 5 and
    // CalcMass(-2) reads entry 0.
    int calcMassLastIndex = -1;
    float touchRadiusScale = 1.0f;
    float adjacentDistance = 0.0f;
    float adjacentDistanceCenter = 0.0f;
    std::vector<PointParam> colliderPoints;
    std::vector<engine::Vec2> colliderVectors;
};

}  // namespace Zavel::Scenes::Game::Blocks
