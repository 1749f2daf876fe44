/*
 * Turns lists of deleted blocks into the record's counters. DeleteProc sends a list down one of
 * two paths: without a tap-impact block it counts as a chain by length, otherwise its blocks are
 * counted by type and size. Character scores and sizes pass the excluded-id filter and then go to
 * the records that Init made, so Init has to run first. Chest ids are enciphered when a chest is
 * deleted and deciphered again by GetChestDeleteList, both with one password held for the process.
 */
#include "Scenes/Game/GameRecord.h"

#include "Common/Utility/EncryptUtility.h"
#include "Scenes/Game/Blocks/BlockBombParam.h"
#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Blocks/BlockObjectBomb.h"
#include "Scenes/Game/Blocks/BlockObjectBonus.h"
#include "Scenes/Game/Blocks/BlockObjectChara.h"
#include "Scenes/Game/Blocks/BlockObjectChest.h"
#include "Scenes/Game/GameCharaInfo.h"
#include "engine/crypto/secure_random.h"

namespace Zavel::Scenes::Game {

namespace {

using Blocks::BlockObject;
using Blocks::EBlockType;
using Zavel::Common::Utility::EncryptUtility;

std::string MakePassword() {
    const engine::Bytes random = engine::SecureRandomBytes(11);
    std::string password;
    for (std::size_t i = 0; i < random.size(); ++i) {
        // The modulo folds a byte into the wanted range: 30 % 26 = 4 gives 'E' at a letter
        // position, 47 % 10 = 7 gives '7' at a digit one.
        password.push_back(i < 5 ? static_cast<char>('A' + random[i] % 26)
                                 : static_cast<char>('0' + random[i] % 10));
    }
    return password;
}

bool HasTapImpact(const Blocks::BlockList& list) {
    for (const BlockObject* block : list.List()) {
        if (block->TestFlag(BlockObject::EFlags::TapImpact)) {
            return true;
        }
    }
    return false;
}

}  // namespace

const std::string& GameRecord::ChestDeleteListPassword() {
    static const std::string password = MakePassword();
    return password;
}

void GameRecord::Init(const GameCharaInfo& charaInfo) {
    charaBlockRecordDict.clear();
    for (const auto& chara : charaInfo.CharaParams()) {
        // Two characters with the same id share one record, since findRecord stops at the first
        // match.
        if (!findRecord(chara.CharaId())) {
            charaBlockRecordDict.emplace_back(chara.CharaId(), BlockRecord{});
        }
    }
}

void GameRecord::DeleteProc(const Blocks::BlockList& deleteList) {
    // An empty list has no last block to ask below.
    if (deleteList.Count() == 0) {
        return;
    }
    const BlockObject* last = deleteList.LastObject();
    if (!HasTapImpact(deleteList)) {
        // A chain merging into its last block: only its length and a pass through the Center.
        const bool lastIsCenter = last->IsBlockType(EBlockType::Center);
        // Adds one per chain, however many Centers it holds; a chain that ends on a Center is no
        // pass.
        if (!lastIsCenter && deleteList.SearchBlockType(EBlockType::Center) > 0) {
            add(centerViaNum, 1);
        }
        // Two blocks ending on a Center are left out: 2 > 2 is false and lastIsCenter is true.
        // Three blocks are counted under length 3 whatever they end on.
        if (deleteList.Count() > 2 || !lastIsCenter) {
            chainNumDict.Count(deleteList.Count());
        }
        return;
    }
    for (const BlockObject* block : deleteList.List()) {
        switch (block->BlockType()) {
            case EBlockType::Chara: {
                const auto& chara = static_cast<const Blocks::BlockObjectChara&>(*block);
                UpdateCharaBlockDeleteSize(chara.DeleteCharaId(), block->Size());
                break;
            }
            case EBlockType::Bomb:
                _bombDeleteDict.Count(static_cast<const Blocks::BlockObjectBomb&>(*block)
                                          .GetBlockBombParam()
                                          .BombId());
                break;
            case EBlockType::Chest:
                chestDeleteList.push_back(EncryptUtility::EncryptString(
                    static_cast<const Blocks::BlockObjectChest&>(*block).ChestId(),
                    ChestDeleteListPassword(), true));
                break;
            case EBlockType::Bonus: {
                const int type = static_cast<int>(
                    static_cast<const Blocks::BlockObjectBonus&>(*block).BonusType());
                // The range test guards the array index. What is added is the block's size, not 1.
                if (type >= 0 && type < Blocks::BonusTypeCount) {
                    add(_bonusDeleteNum[static_cast<std::size_t>(type)], block->Size());
                }
                break;
            }
            case EBlockType::Center:
            case EBlockType::Boss:
            case EBlockType::Big:
                break;
        }
    }
    // Taken over the whole list without asking isRecorded, unlike the character counts.
    add(deleteSizeNum, deleteList.CalcSize());
    if (last->IsExplosion()) {
        add(explosionNum, 1);
    }
}

void GameRecord::UpdateRensaNum(int rensaNum) {
    if (rensaNum > 0) {
        rensaNumDict.Count(rensaNum);
    }
}

void GameRecord::UpdateCharaBlockScore(const std::string& charaId, std::int64_t score) {
    if (!isRecorded(charaId)) {
        return;
    }
    if (BlockRecord* record = findRecord(charaId)) {
        record->Score(record->Score() + score);
    }
}

void GameRecord::UpdateCharaBlockDeleteSize(const std::string& charaId, int size) {
    if (!isRecorded(charaId)) {
        return;
    }
    if (BlockRecord* record = findRecord(charaId)) {
        record->DeleteSizeDict().Count(size);
    }
    // Reached even when the id has no record, so the play's counts can exceed the characters' sum.
    deleteSizeDict.Count(size);
}

std::vector<std::string> GameRecord::GetChestDeleteList() const {
    std::vector<std::string> ids;
    ids.reserve(chestDeleteList.size());
    for (const std::string& text : chestDeleteList) {
        bool isDecrypt = false;
        ids.push_back(
            EncryptUtility::DecryptString(isDecrypt, text, ChestDeleteListPassword(), true));
    }
    return ids;
}

// The result points into the vector, so it must not be kept across an Init, which clears and
// refills it.
GameRecord::BlockRecord* GameRecord::findRecord(const std::string& charaId) {
    for (auto& [id, record] : charaBlockRecordDict) {
        if (id == charaId) {
            return &record;
        }
    }
    return nullptr;
}

}  // namespace Zavel::Scenes::Game
