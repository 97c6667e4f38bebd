// The player's side of the turn loop: the command menu (0x1000) with the
// politics, military, information, function and diplomacy dialogues, and the
// interactive battle in which the player chooses every day's plan.
#pragma once

#include <cstdint>

// Sub-states of the player's dialogues (the turn loop owns 0x1010/0x1011, the
// refusal's "確認", and 0x1020/0x1021, the "確認" that ends the turn).
enum PlayerState : uint32_t {
  kCmdMenu = 0x1000,
  kCmdMenuWait = 0x1001,
  kCmdRefused = 0x1010,  // message shown: "確認", then the command menu
  kCmdDone = 0x1020,     // "確認", then the turn ends
  kCmdPolitics = 0x1100,
  kCmdPoliticsWait = 0x1101,
  kCmdLandDevelopment = 0x1110,
  kCmdLandDevelopmentWait = 0x1111,
  kCmdTownInspection = 0x1120,
  kCmdTownInspectionWait = 0x1121,
  kCmdTransport = 0x1130,
  kCmdTransportPick = 0x1131,
  kCmdTransportAmounts = 0x1132,
  kCmdTransportAmountsWait = 0x1133,
  kCmdTransportSwap = 0x1134,
  kCmdTransportSwapWait = 0x1135,
  kCmdTransportConfirm = 0x1136,
  kCmdTransportConfirmWait = 0x1137,
  kCmdFoodSale = 0x1140,
  kCmdFoodSaleWait = 0x1141,
  kCmdMilitary = 0x1200,
  kCmdMilitaryWait = 0x1201,
  kCmdInvasion = 0x1210,
  kCmdInvasionPick = 0x1211,
  kCmdInvasionConfirmWait = 0x1212,
  kCmdConscription = 0x1220,
  kCmdConscriptionWait = 0x1221,
  kCmdTraining = 0x1230,
  kCmdInformation = 0x1300,
  kCmdInformationPick = 0x1301,
  kCmdInformationShow = 0x1302,
  kCmdInformationWait = 0x1303,
  kCmdFunctions = 0x1400,
  kCmdFunctionsWait = 0x1401,
  kCmdSave = 0x1410,
  kCmdSaveWait = 0x1411,
  kCmdLoad = 0x1420,
  kCmdLoadWait = 0x1421,
  kCmdDelegation = 0x1430,
  kCmdDelegationPick = 0x1431,
  kCmdDelegationChoice = 0x1432,
  kCmdBattleMode = 0x1440,
  kCmdBattleModeWait = 0x1441,
  kCmdTitle = 0x1450,
  kCmdTitleWait = 0x1451,
  kCmdDiplomacy = 0x1500,
  kCmdDiplomacyWait = 0x1501,
  kCmdDiplomacyPick = 0x1510,
  kCmdDiplomacyPicking = 0x1511,
  kCmdDiplomacyConfirmWait = 0x1512,
};

// One pass of the player's dialogues (sub-states 0x1000..0x1FFF other than
// the turn loop's two "確認" waits).
void StepPlayerCommand();

// The interactive battle. StartPlayerBattle is called once the battle has
// begun (forces taken out): true when a person fights it (the attacking or
// the defending country is the player's and not delegated); it then shows
// the day's plans and the battle continues at 0x4010 through StepPlayerBattle.
bool StartPlayerBattle();
// 0x4010 (the battle screen and its question) and 0x4011 (the plan chosen);
// false when the running battle is not the player's.
bool StepPlayerBattle();
// The running battle is fought by a person.
extern bool playerBattle;
