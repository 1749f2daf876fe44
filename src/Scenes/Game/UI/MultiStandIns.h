#pragma once

#include <cstdint>
#include <vector>

#include "Scenes/Game/UI/AdjustedPosition.h"
#include "Scenes/Game/UI/UIBase.h"
#include "engine/core/math.h"

namespace Zavel::Scenes::Game::UI {

// The room play's widgets until their own behaviour is built: on in a room play, where the
// room's operations reach them and change nothing yet, switched off in every single play.
class UIMultiStandIn : public UIBase {
public:
    // The object's position, the target of flying effects once adjusted.
    engine::Vec3 Position() const { return position; }
    void AdjustPosition(float ratio) { position = AdjustedPosition(*baseObject, ratio); }
    void SetVisible(bool isVisible) { show(baseObject, isVisible); }

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float) override {}

private:
    engine::Vec3 position{};
};

// The big block's size, burst count and chests.
class UIMultiBigBlock : public UIMultiStandIn {
public:
    void SetBigBlockSize(int) {}
    void SetExplosionCount(int) {}
    void SetChestCount(int) {}
};

// The team panel: who holds the big block, who dropped out.
class UIMultiPlayer : public UIMultiStandIn {
public:
    void SetPlayerInfo(int, const std::vector<int>&) {}
};

// The room's shared score and the player's own.
class UIMultiScore : public UIMultiStandIn {
public:
    void SetScore(std::int64_t) {}
    void SetUserScore(std::int64_t) {}
};

// The bonus-time coin counter.
class UIMultiCoin : public UIMultiStandIn {
public:
    void SetBonusCoin(int) {}
};

// The bonus-time point counter.
class UIMultiPoint : public UIMultiStandIn {
public:
    void SetBonusPoint(int) {}
};

// The log of the room's bursts.
class UIMultiLog : public UIMultiStandIn {
public:
    void AddLog(int, int) {}
};

// The room play's opening: shown for the members' introduction before the count-down, hidden
// otherwise so that it never covers the board.
class UIMultiStart : public UIMultiStandIn {
public:
    static constexpr float ShowSeconds = 3.5f;
    void PlayFirstAnime() {
        SetVisible(true);
        shownSeconds = ShowSeconds;
    }

protected:
    void init(const GameParam& gameParam) override {
        UIMultiStandIn::init(gameParam);
        SetVisible(false);
    }
    void updateProc(float dt) override {
        if (shownSeconds > 0 && (shownSeconds -= dt) <= 0) {
            SetVisible(false);
        }
    }

private:
    float shownSeconds = 0;
};

// The warning that the big block is about to pass on: shown while the room names the player
// its next holder.
class UIBigBlockAlert : public UIMultiStandIn {
public:
    void SetEnable(bool isEnable) { SetVisible(isEnable); }

protected:
    void init(const GameParam& gameParam) override {
        UIMultiStandIn::init(gameParam);
        SetVisible(false);
    }
};

}  // namespace Zavel::Scenes::Game::UI
