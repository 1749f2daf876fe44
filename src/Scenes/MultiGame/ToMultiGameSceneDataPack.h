/*
 * Carries the room settings, the entry answer's play data and the room connection from the
 * matching screen into the play. The constructor takes both structs by value and moves them in,
 * and afterwards the pack can only be read through const getters. Getters for strings, lists and
 * structs return references into the pack, so a caller must keep the pack alive or copy what it
 * needs.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Network/Http/Protocol/Data/CharaCardBgmData.h"
#include "Common/Network/Http/Protocol/Data/CharaCardSkillParam.h"
#include "Common/Network/Http/Protocol/Data/MultiBigFuboHitBonusMast.h"
#include "Common/Network/Http/Protocol/Data/SkillRequireData.h"
#include "Common/Network/WebSocket/Protocol/Data/PuzzleUser.h"
#include "Scenes/SceneDataPack.h"

namespace Zavel::Common::Network::WebSocket {
class WebSocketClient;
}

namespace Zavel::Scenes::MultiGame {

// One room play as matching found it: the room's settings and members, the entry answer's
// play data, and the open room connection, which the play closes.
class ToMultiGameSceneDataPack : public SceneDataPack {
public:
    using PuzzleUser = Zavel::Common::Network::WebSocket::Protocol::Data::PuzzleUser;
    using CharaCardSkillParam = Zavel::Common::Network::Http::Protocol::Data::CharaCardSkillParam;
    using SkillRequireData = Zavel::Common::Network::Http::Protocol::Data::SkillRequireData;
    using HitBonus = Zavel::Common::Network::Http::Protocol::Data::MultiBigFuboHitBonusMast;
    using CharaCardBgmData = Zavel::Common::Network::Http::Protocol::Data::CharaCardBgmData;
    using Client = Zavel::Common::Network::WebSocket::WebSocketClient;

    // Filled by position in MultiMatchingScene::replaceToGame. Several neighbouring fields are
    // plain std::int32_t, so a changed order here still compiles and silently swaps values; change
    // both places together.
    struct Room {
        std::int32_t puzzleSecond = 0;
        std::int32_t feverPointMax = 0;
        std::int32_t feverSecond = 0;
        std::string bigBlockId;
        std::int32_t bigBlockSize = 0;
        // Takes the room answer's bigFuboSizeMax, while bigBlockSize takes its bigFuboSize.
        std::int32_t bigBlockExlplosionSize = 0;
        std::int32_t supportBlockSize = 0;
        std::vector<PuzzleUser> memberList;
    };
    // Also filled by position. Parts the entry answer left out arrive as default-constructed
    // values or empty lists, so a reader cannot tell "absent" from "empty" here.
    struct Entry {
        CharaCardSkillParam mainFuboSkill;
        SkillRequireData skillRequireData;
        std::string puzzleMainColor;
        std::string puzzleSubColor;
        std::vector<HitBonus> bigFuboHitBonusMast;
        std::vector<std::string> chestList;
        CharaCardBgmData charaCardBgmData;
    };

    // The parameters hide the members of the same name, so each std::move in the initializer list
    // moves from the argument and not from the member being built.
    ToMultiGameSceneDataPack(Room room, Entry entry, std::shared_ptr<Client> webSocketClient)
        : room(std::move(room)),
          entry(std::move(entry)),
          webSocketClient(std::move(webSocketClient)) {}

    std::int32_t PuzzleSecond() const { return room.puzzleSecond; }
    std::int32_t FeverPointMax() const { return room.feverPointMax; }
    std::int32_t FeverSecond() const { return room.feverSecond; }
    const std::string& BigBlockId() const { return room.bigBlockId; }
    std::int32_t BigBlockSize() const { return room.bigBlockSize; }
    std::int32_t BigBlockExlplosionSize() const { return room.bigBlockExlplosionSize; }
    std::int32_t SupportBlockSize() const { return room.supportBlockSize; }
    const std::vector<PuzzleUser>& MemberList() const { return room.memberList; }
    const CharaCardSkillParam& MainFuboSkill() const { return entry.mainFuboSkill; }
    const SkillRequireData& GetSkillRequireData() const { return entry.skillRequireData; }
    const std::string& PuzzleMainColor() const { return entry.puzzleMainColor; }
    const std::string& PuzzleSubColor() const { return entry.puzzleSubColor; }
    // Copying the returned pointer shares ownership; holding only the reference does not keep the
    // client alive once the pack is gone.
    const std::shared_ptr<Client>& WebSocketClient() const { return webSocketClient; }
    const std::vector<HitBonus>& BigFuboHitBonusMast() const { return entry.bigFuboHitBonusMast; }
    const std::vector<std::string>& ChestList() const { return entry.chestList; }
    const CharaCardBgmData& GetCharaCardBgmData() const { return entry.charaCardBgmData; }

private:
    Room room;
    Entry entry;
    std::shared_ptr<Client> webSocketClient;
};

}  // namespace Zavel::Scenes::MultiGame
