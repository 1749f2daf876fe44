#pragma once

#include <array>

#include "Common/Utility/CryptoInt.h"
#include "Scenes/Game/Blocks/BlockBaseParam.h"
#include "Scenes/Game/Blocks/BlockEnums.h"
#include "Scenes/Game/Blocks/BlockTypeParams.h"

namespace Zavel::Scenes::Game::Blocks {

// The board's explosion sizes per kind, normal and in fever, shared by every block.
class BlockExplosionSize {
public:
    void Init(const BlockBaseParam& baseParam, const BlockTypeParams& typeParams);
    void StartFever() { isFever = true; }
    void EndFever() { isFever = false; }
    bool IsFever() const { return isFever; }
    void SetBigBlockExplosionSize(int size) { setSize(EBlockType::Big, size); }
    void SetBossBlockExplosionSize(int size) { setSize(EBlockType::Boss, size); }
    int SkillAddExplosionSize() const { return skillAddExplosionSize.Value(); }
    void SetSkillAddExplosionSize(int size) { skillAddExplosionSize.Value(size); }

    int GetExplosionSize(EBlockType type) const;
    // False in fever for a kind that stops there; otherwise IsExplosionSize.
    bool IsExplosion(EBlockType type, int checkSize) const;
    // An explosion size of 0 or less never triggers.
    bool IsExplosionSize(EBlockType type, int checkSize) const;
    bool IsAlert(EBlockType type, int size) const;

private:
    using Sizes = std::array<Zavel::Common::Utility::CryptoInt, BlockTypeCount>;
    static Sizes makeSizes();
    void setSize(EBlockType type, int size);

    Sizes explosionSizes = makeSizes();
    Sizes feverExplosionSizes = makeSizes();
    int alertBeforeSize = 0;
    bool isFever = false;
    std::array<bool, BlockTypeCount> feverExplosionStops{};
    Zavel::Common::Utility::CryptoInt skillAddExplosionSize{0};
};

}  // namespace Zavel::Scenes::Game::Blocks
