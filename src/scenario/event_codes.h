// The codes event lines hold in their operands, by line kind (LineKind in
// tables.h). They are stored in scenario files: never renumber them.
#pragma once

#include <cstdint>

// ---- Branch: op1 the subject, op2 the comparison with op3.
enum BranchSubject : uint32_t {
  kBranchYear = 0,
  kBranchMonth = 1,
  kBranchPlayerGreatKing = 2,
  kBranchCountryGreatKing = 3,  // of the country op5
  kBranchCountryKing = 4,
  kBranchRandom = 5,  // 0..100
  kBranchEventVariable = 6,
  kBranchCountryValue = 7,  // op6: gold, food, development, security, soldiers, training
  kBranchScenarioVariable = 8,
  kBranchResourceVariable = 9,
  kBranchGameVariable = 10,
  kBranchCpuLevel = 11,
  kBranchCharacterAbility = 12,  // op6: combat, politics, leadership, experience
  kBranchCountryRegion = 13,
  kBranchActingGreatKing = 14,
  kBranchActingKing = 15,
  kBranchActingCountry = 16,
};
enum BranchComparison : uint32_t {
  kBranchEqual = 0,
  kBranchNotEqual = 1,
  kBranchGreater = 2,
  kBranchGreaterOrEqual = 3,
  kBranchLess = 4,
  kBranchLessOrEqual = 5,
};
constexpr uint32_t kBranchEndEvent = 0xFFFF;  // op4: the event ends instead of jumping

// ---- VariableOperation: op1 the variable changed (index op1 for the event
// variables, operand op6 for the others), op3 the operation.
enum VariableStore : uint32_t {
  kStoreEventVariable0 = 0,  // 0..2
  kStoreScenarioVariable = 0x10,
  kStoreResourceVariable = 0x20,
  kStoreGameVariable = 0x30,
};
enum VariableOperationCode : uint32_t {
  kVarAdd = 0,  // op2
  kVarSubtract = 1,
  kVarSet = 2,
  kVarActingCountry = 3,
  kVarPlayerGreatKing = 4,
  kVarActingGreatKing = 5,
  kVarActingKing = 6,
  kVarCountryValue = 7,  // of the country op4, value op5 (gold ... invasion ban)
  kVarGameVariable = 8,  // index op4
  kVarScenarioVariable = 9,
  kVarResourceVariable = 10,
  kVarSliderInput = 11,  // a person sets it on a slider
  kVarSelectedCountry = 12,
  kVarBattleWinner = 13,
  kVarMapPick = 14,  // a person picks a country on the map
  kVarRandom = 15,   // op4..op5
  kVarRouteBetween = 16,
  kVarAllied = 17,
  kVarCountriesOf = 18,  // the countries of the great king op4
  kVarNotPlayers = 19,   // 0 when the country is the player's and not delegated
  kVarCharacterAbility = 20,
  kVarDate = 21,              // op4: 0 the year, 1 the month
  kVarAddEventVariable = 22,  // 22..25: + - x / the event variable at operand op4
  kVarAddGameVariable = 26,   // 26..29: the same with the game variable
  kVarLastVariableArithmetic = 29,
  kVarMultiply = 30,  // op2
  kVarDivide = 31,
  kVarCopyEventVariable = 32,  // 32..35: the variable at operand op4
  kVarCopyGameVariable = 33,
  kVarCopyScenarioVariable = 34,
  kVarCopyResourceVariable = 35,
};

// ---- EndEvent: op1.
enum EndEventKind : uint32_t {
  kEndThisEvent = 0,
  kEndTurn = 1,
  kEndMonth = 2,
  kEndUnification = 3,
};

// ---- RegionParameters and CountryParameters: op1 the field, op2 the change.
enum RegionFieldCode : uint32_t {
  kRegionGold = 0,
  kRegionFood = 1,
  kRegionDevelopment = 2,
  kRegionSecurity = 3,
  kRegionSoldiers = 4,
  kRegionTraining = 5,
  kRegionInvasionBan = 6,
  kRegionGreatKing = 7,
  kRegionKing = 8,
};
enum CountryFieldCode : uint32_t {
  kCountryGold = 0,
  kCountryFood = 1,
  kCountrySoldiers = 2,
  kCountryKing = 3,
  kCountryInvasionBan = 4,
  kCountryDevelopment = 5,
  kCountrySecurity = 6,
  kCountryGreatKing = 7,
  kCountryTraining = 8,
  kCountryIcon = 9,
  kCountryRegion = 10,
};
// op2: raise or lower by op3, or (2 and 3) by op3 % of the development and
// op4 % of the security (op5 1: their product); the percent and set codes
// differ between the two kinds of line.
enum ParameterChangeCode : uint32_t {
  kChangeRaise = 0,
  kChangeLower = 1,
  kChangeRaiseByDevelopment = 2,
  kChangeLowerByDevelopment = 3,
  kRegionChangePercent = 4,
  kRegionChangeSet = 5,
  kCountryChangePercent = 7,
  kCountryChangeSet = 9,
};

// ---- CharacterParameters: op2 the field (op3 % 3: add, subtract, set).
enum CharacterFieldCode : uint32_t {
  kCharacterName = 0,
  kCharacterCombat = 1,
  kCharacterPolitics = 2,
  kCharacterLeadership = 3,
  kCharacterExperience = 4,
  kCharacterFace = 5,
};

// ---- GameSetting: op1.
enum GameSettingCode : uint32_t {
  kSettingCpuLevel = 0,
  kSettingPlayerGreatKing = 1,
  kSettingYear = 2,
  kSettingMonth = 3,
};

// ---- ExecuteCommand: op1 the command, op2 its operand.
enum ExecuteCommandKind : uint32_t {
  kExecLandDevelopment = 0,
  kExecTownInspection = 1,
  kExecFoodSale = 2,
  kExecTransport = 3,  // to the country op2: the transport dialog
  kExecInvasion = 4,   // of the country op2
  kExecConscription = 5,
  kExecTraining = 6,
  kExecFunctionMenu = 7,
};
