/*
 * Converts the skill data's kind names and JSON texts into enum values and typed records, and
 * answers which cards and bombs an action can bring into play. The kind selects the record class
 * that Read parses, and failures in either step surface as SkillParamException. Several kinds
 * share one record class, so the queries take the kind together with the record.
 */
#include "Scenes/Game/Skill/SkillParamUtility.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "Common/Json/JsonConverter.h"
#include "Common/Json/JsonException.h"

namespace Zavel::Scenes::Game::Skill {
namespace {

using Zavel::Common::Json::EnumToName;

// The kind's name, or its number when it has none.
template <class E>
std::string KindText(E kind) {
    if (auto name = EnumToName(kind)) {
        return std::string(*name);
    }
    return std::to_string(static_cast<int>(kind));
}

// Accepts a member's name or its number written in plain digits. Signs, spaces and an empty text
// are refused and end in the exception.
template <class E>
E KindFromName(std::string_view name, const char* field) {
    if (auto member = Zavel::Common::Json::EnumFromName<E>(name)) {
        return *member;
    }
    // Nine digits at most stay below the int limit, so from_chars cannot overflow.
    const bool digits = !name.empty() && name.size() <= 9 &&
                        name.find_first_not_of("0123456789") == std::string_view::npos;
    int number = 0;
    if (digits) {
        std::from_chars(name.data(), name.data() + name.size(), number);
        // A number counts only if it belongs to a named member; otherwise a value unknown to the
        // enum would travel on into the switches below.
        if (EnumToName(static_cast<E>(number))) {
            return static_cast<E>(number);
        }
    }
    // Just the first 64 characters of the name are quoted, which keeps the message short when the
    // data is garbage.
    throw SkillParamException(std::string("unknown skill kind. [") + field + ":" +
                              std::string(name.substr(0, 64)) + "]");
}

// R is the class to parse and Record the variant that holds it. `what` names the kind and is put
// in front of the parser's message, so that the error tells which parameter failed.
template <class R, class Record>
Record Read(std::string_view json, const std::string& what) {
    try {
        auto record = Zavel::Common::Json::JsonConverter::FromJson<R>(json);
        if (!record) {
            // Thrown as a JsonException so that an empty result takes the same route through the
            // catch below as a parse error.
            throw Zavel::Common::Json::JsonException("json format error");
        }
        // The variant takes R itself as its alternative, so the fields of a derived record survive
        // and RecordAs can still view it as its base.
        return Record{std::move(*record)};
    } catch (const Zavel::Common::Json::JsonException& error) {
        throw SkillParamException(what + " " + error.what());
    }
}

// Kinds whose record may list characters that appear. A new change kind has to be added here, or
// getAppearCharaCardIdList returns nothing for it.
constexpr std::array kChangeKinds{
    SkillAction::Change,  SkillAction::JustBlockCount, SkillAction::Vemara01, SkillAction::Tivna01,
    SkillAction::Ilvy01,  SkillAction::Brena01,        SkillAction::Vemara02, SkillAction::Gavra01,
    SkillAction::Orlea01, SkillAction::Davren02};

// The characters of Gavra01 and Orlea01 take the owner's score unscaled.
constexpr std::array kRatedChangeKinds{
    SkillAction::Change, SkillAction::JustBlockCount, SkillAction::Vemara01, SkillAction::Tivna01,
    SkillAction::Ilvy01, SkillAction::Brena01,        SkillAction::Vemara02, SkillAction::Davren02};

// Returns the change record only if the kind is listed, the record is a SkillActionParamChange
// with a character list, and its change is Chara or CharaRandom. A non-null result therefore
// guarantees that changeCharas has a value, which the callers dereference unchecked. The pointer
// leads into actionParam and lives no longer than it.
template <std::size_t N>
const SkillActionParamChange* ChangeOfCharas(const std::array<SkillAction, N>& kinds,
                                             SkillAction actionType,
                                             const SkillActionRecord& actionParam) {
    if (std::find(kinds.begin(), kinds.end(), actionType) == kinds.end()) {
        return nullptr;
    }
    const auto* change = RecordAs<SkillActionParamChange>(actionParam);
    if (!change || !change->changeCharas) {
        return nullptr;
    }
    using EKind = SkillActionParamChange::EKind;
    return change->kind == EKind::Chara || change->kind == EKind::CharaRandom ? change : nullptr;
}

}  // namespace

SkillSelect SkillParamUtility::SelectFromName(std::string_view name) {
    return KindFromName<SkillSelect>(name, "selectType");
}

SkillAction SkillParamUtility::ActionFromName(std::string_view name) {
    return KindFromName<SkillAction>(name, "actionType");
}

// The kind must match the one the JSON was written for, since it alone decides the class.
SkillSelectRecord SkillParamUtility::convertFromSelectParam(SkillSelect selectType,
                                                            std::string_view selectParamJson) {
    const std::string what = "skill select param. [selectType:" + KindText(selectType) + "]";
    using R = SkillSelectRecord;
    switch (selectType) {
        case SkillSelect::BlockAnimation:
            return Read<SkillSelectParamBlockAnimation, R>(selectParamJson, what);
        case SkillSelect::BlockRandom:
            return Read<SkillSelectParamBlockRandom, R>(selectParamJson, what);
        case SkillSelect::BlockNumber:
            return Read<SkillSelectParamBlockNumber, R>(selectParamJson, what);
        case SkillSelect::BlockAll:
            return Read<SkillSelectParamBlockBase, R>(selectParamJson, what);
        case SkillSelect::BlockRandomSentence:
            return Read<SkillSelectParamBlockRandomSentence, R>(selectParamJson, what);
        case SkillSelect::TransAnimation:
            return Read<SkillSelectParamTransAnimation, R>(selectParamJson, what);
        // Even a skill without a selection has its JSON parsed, so malformed text fails here too.
        case SkillSelect::None:
            return Read<SkillSelectParamBase, R>(selectParamJson, what);
    }
    // Reached by values without a case above; with no default label, the compiler can warn when a
    // new member is not handled.
    throw SkillParamException(
        "no program convert skill select param. [selectType:" + KindText(selectType) + "]");
}

// Kinds that differ in behaviour may store the same fields: Change and Tivna01 both give a
// SkillActionParamChange, and Absorb and Quessa01 just the base record. The record alone does not
// tell them apart, so the kind must be kept beside it.
SkillActionRecord SkillParamUtility::convertFromActionParam(SkillAction actionType,
                                                            std::string_view actionParamJson) {
    const std::string what = "skill action param. [actionType:" + KindText(actionType) + "]";
    using R = SkillActionRecord;
    const std::string_view json = actionParamJson;
    switch (actionType) {
        case SkillAction::Delete:
            return Read<SkillActionParamDelete, R>(json, what);
        case SkillAction::Change:
        case SkillAction::Vemara01:
        case SkillAction::Tivna01:
        case SkillAction::Brena01:
        case SkillAction::Gavra01:
            return Read<SkillActionParamChange, R>(json, what);
        case SkillAction::Bomb:
            return Read<SkillActionParamBomb, R>(json, what);
        case SkillAction::Absorb:
        case SkillAction::Quessa01:
            return Read<SkillActionParamBase, R>(json, what);
        case SkillAction::JustBlockCount:
            return Read<SkillActionParamJustBlockCount, R>(json, what);
        case SkillAction::Wenra02:
            return Read<SkillActionParamRandom, R>(json, what);
        // This kind, like Vemara02, Orlea01 and Davren02, has its own record class; replacing it
        // with the plain change record would lose the type that RecordAs looks for.
        case SkillAction::Ilvy01:
            return Read<SkillActionParamChangeDelete, R>(json, what);
        case SkillAction::CreateBlock:
            return Read<SkillActionParamCreateBlock, R>(json, what);
        case SkillAction::InstantBonus:
            return Read<SkillActionParamInstantBonus, R>(json, what);
        case SkillAction::MainBlockOtherDelete:
            return Read<SkillActionParamMainBlockOtherDelete, R>(json, what);
        case SkillAction::Vemara02:
            return Read<SkillActionParamChangeChain, R>(json, what);
        case SkillAction::Orlea01:
            return Read<SkillActionParamChangeReplenish, R>(json, what);
        case SkillAction::Tarvo01:
            return Read<SkillActionParamDeleteCreate, R>(json, what);
        case SkillAction::Replenish:
            return Read<SkillActionParamReplenish, R>(json, what);
        case SkillAction::Davren02:
            return Read<SkillActionParamChangeExplosion, R>(json, what);
        case SkillAction::PassiveChainBuff:
            return Read<SkillActionParamPassiveChainBuff, R>(json, what);
        case SkillAction::PassiveComboBonus:
            return Read<SkillActionParamPassiveComboBonus, R>(json, what);
        case SkillAction::PassiveReplenishBonus:
            return Read<SkillActionParamPassiveReplenishBonus, R>(json, what);
        case SkillAction::PassiveExplosionBonus:
            return Read<SkillActionParamPassiveExplosionBonus, R>(json, what);
        case SkillAction::PassiveChainBonus:
            return Read<SkillActionParamPassiveChainBonus, R>(json, what);
        case SkillAction::PassiveStartFeverBonus:
            return Read<SkillActionParamPassiveStartFeverBonus, R>(json, what);
        case SkillAction::PassiveExplosionBuff:
            return Read<SkillActionParamPassiveExplosionBuff, R>(json, what);
    }
    throw SkillParamException(
        "no program convert skill action param. [actionType:" + KindText(actionType) + "]");
}

// Gives a copy of the list in the order of the data, with duplicates kept; an action that changes
// no characters gives an empty list.
std::vector<std::string> SkillParamUtility::getAppearCharaCardIdList(
    SkillAction actionType, const SkillActionRecord& actionParam) {
    if (const auto* change = ChangeOfCharas(kChangeKinds, actionType, actionParam)) {
        return *change->changeCharas;
    }
    return {};
}

std::vector<std::string> SkillParamUtility::getAppearBombIdList(
    SkillAction actionType, const SkillActionRecord& actionParam) {
    if (actionType != SkillAction::Bomb) {
        return {};
    }
    const auto* bomb = RecordAs<SkillActionParamBomb>(actionParam);
    // The tests run from the outside in: bombParam may be missing, and its id can be read only
    // after that is ruled out. An empty id counts as no bomb.
    if (!bomb || !bomb->bombParam || bomb->bombParam->BombId().empty()) {
        return {};
    }
    return {bomb->bombParam->BombId()};
}

// Yields the rate only for a card the action lists. 0 stands for no rate and is also the answer
// for Gavra01 and Orlea01, even when they list the card, because their kinds are not in
// kRatedChangeKinds.
int SkillParamUtility::getAppearCharaCardIdBaseScoreRate(const std::string& charaCardId,
                                                         SkillAction actionType,
                                                         const SkillActionRecord& actionParam) {
    const auto* change = ChangeOfCharas(kRatedChangeKinds, actionType, actionParam);
    if (!change) {
        return 0;
    }
    const auto& ids = *change->changeCharas;
    // With a list of A and B and a rate of 80, asking for B gives 80 and asking for C gives 0.
    return std::find(ids.begin(), ids.end(), charaCardId) != ids.end() ? change->baseScoreRate : 0;
}

}  // namespace Zavel::Scenes::Game::Skill
