#pragma once

#include <vector>

#include "Scenes/Game/Skill/SkillActionChange.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Game::Skill {

// The change, and every block touching a changed block flies off the board, away from it, and
// is deleted as the move ends. The board's physics holds still for the whole use.
class SkillActionIlvy01 : public SkillActionChange {
public:
    // One thrown block: an ease-out over MoveTime to MoveDist × π from where it started.
    class DeleteBlock {
    public:
        static constexpr float MoveTime = 0.35f;
        static constexpr float MoveDist = 2.0f;

        void Init(Blocks::BlockObject& block, engine::Vec2 direction);
        void Update(SkillActionHost& skill, float dt);
        void Final() { block = nullptr; }
        Blocks::BlockObject* Block() const { return block.Get(); }

    private:
        engine::Ref<Blocks::BlockObject> block;
        engine::Vec3 initPos;
        engine::Vec2 moveVec;
        float timer = 0.0f;
    };

    void Final() override;
    void Prepare(Blocks::BlockManager& blockManager) override;
    void UpdateAction(SkillActionPlay& play, float dt) override;
    void BeforeEndAction(SkillActionPlay& play) override;
    void EndAction(SkillActionPlay& play) override;

    const std::vector<DeleteBlock>& DeleteList() const { return deleteList; }

protected:
    void createSelectEffect(Blocks::BlockObject& block) override;

private:
    void setDeleteBlock(Blocks::BlockManager& blockManager, const Blocks::BlockObject& block);
    DeleteBlock* getDeleteBlock(const Blocks::BlockObject& block);
    static void setSimulated(Blocks::BlockManager& blockManager, bool simulated);

    std::vector<engine::Ref<Effect::EffectObject>> effectList;
    std::vector<DeleteBlock> deleteList;
};

}  // namespace Zavel::Scenes::Game::Skill
