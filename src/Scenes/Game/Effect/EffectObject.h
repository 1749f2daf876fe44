#pragma once

#include "Scenes/Game/Effect/EasePosition.h"
#include "Scenes/Game/GameSortingObjectBase.h"
#include "Scenes/Game/GameSortingOrder.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Effect {

// The base of every pooled effect: a lifetime timer stepped by its manager (never by the
// engine, so a paused board freezes it), pause and movie modes, a sorting layer, an object to
// follow, an eased move and clamping into the screen.
class EffectObject : public GameSortingObjectBase {
public:
    enum class BaseSortingOrder : int {
        BlockFront = 0,
        UIFront = 1,
        Skill = 2,
        BlockBack = 3,
        BossDamageEffect = 4
    };

    // Template data.
    void SetTemplate(int maxCount, float life, BaseSortingOrder order) {
        max = maxCount;
        lifeTime = life;
        baseSortingOrder = order;
    }
    int Max() const { return max; }
    float LifeTime() const { return lifeTime; }
    void LifeTime(float value) { lifeTime = value; }
    float Timer() const { return timer; }
    bool IsPause() const { return isPause; }
    bool IsMovie() const { return isMovie; }

    // The visible world's half size, from the main camera; once before the managers start.
    static void StaticInit();
    static float WorldScreenWidthHalf() { return worldScreenWidthHalf; }
    static float WorldScreenHeightHalf() { return worldScreenHeightHalf; }

    void InitTemplateProperty() override;
    virtual void Init();
    virtual void UpdateProc(float dt);
    virtual void EndCallback() {}
    virtual void SetEffectBaseSortingOrder(BaseSortingOrder order, int index = 0);
    virtual void SetPause(bool pause) { isPause = pause; }
    virtual void SetMovie(bool movie) { isMovie = movie; }
    virtual void IntoScreen();

    void SetTargetObject(engine::SceneObject* targetObject) { target = targetObject; }
    engine::SceneObject* Target() const { return target.Get(); }
    bool IsEndTime() const { return lifeTime >= 0 && lifeTime <= timer; }
    void ForceEnd() { timer = lifeTime; }
    void SetSmoothMove(engine::Vec3 pos, float time);
    void SetSmoothMoveX(float posX, float time);
    void SetSmoothMoveY(float posY, float time);
    EasePosition* Ease() const { return ease.Get(); }

    static int GetEffectBaseSortingOrder(BaseSortingOrder order);
    static engine::Vec3 IntoScreenPos(engine::Vec3 pos, float sizeXHalf, float sizeYHalf);

protected:
    virtual bool isUpdateTimer() const { return !isPause; }
    void intoScreenPosTrans(float sizeXHalf, float sizeYHalf);
    void OnCloned(const engine::CloneMap& map) override;

private:
    static inline float worldScreenWidthHalf = 0;
    static inline float worldScreenHeightHalf = 0;

    int max = 1;
    float lifeTime = -1;
    engine::Ref<EasePosition> ease;
    BaseSortingOrder baseSortingOrder = BaseSortingOrder::BlockFront;
    float timer = 0;
    bool isPause = false;
    bool isMovie = false;
    engine::Ref<engine::SceneObject> target;
};

}  // namespace Zavel::Scenes::Game::Effect
