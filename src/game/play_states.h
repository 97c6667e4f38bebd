// Every sub-state of the game-start mode (0x100) and the game-play mode
// (0x200), named once.
//
// The game-play values are stored in saved games (GameState.resumeState, the
// state a load resumes at) and the turn loop dispatches on their ranges
// (0x1000..0x1FFF the player's commands, 0x4000..0x4FFF a battle,
// 0xF000..0xF0FF the pause menu): they are never renumbered. An "...Events"
// state scans a trigger point's events; its "...EventWait" partner is where
// an event that waits is resumed (and what a save in that wait stores).
#pragma once

#include <cstdint>

enum PlayState : uint32_t {
  // ---- the month and the turn
  kPlayMonthStart = 0x0000,
  kPlayMonthEvents = 0x0001,
  kPlayMonthEventWait = 0x0002,
  kPlayTurnStart = 0x0010,
  kPlayTurnEvents = 0x0011,
  kPlayTurnEventWait = 0x0012,
  kPlayTurnChoose = 0x0020,  // the player's command menu, a CPU for the player, or a CPU's turn

  // ---- the player's command menu and dialogues (kCmd... below)
  kPlayCommandMenu = 0x1000,
  kPlayRefusedConfirm = 0x1010,  // a refused command's "確認", then the command menu
  kPlayRefusedConfirmWait = 0x1011,
  kPlayDoneConfirm = 0x1020,  // a done command's "確認", then the turn ends
  kPlayDoneConfirmWait = 0x1021,
  kPlayCommandLast = 0x1FFF,

  // ---- a CPU's turn
  kPlayCpuTurn = 0x2000,
  kPlayCpuConfirm = 0x2010,  // the CPU's "確認" (an alliance was broken), then the turn ends
  kPlayCpuConfirmWait = 0x2011,

  // ---- the end of the turn and of the game
  kPlayTurnEnd = 0x3000,
  kPlayTurnEndEvents = 0x3001,
  kPlayTurnEndEventWait = 0x3002,
  kPlayNextCountry = 0x3010,
  kPlayUnification = 0x3011,
  kPlayEndingEvents = 0x3012,
  kPlayEndingEventWait = 0x3013,
  kPlayUnificationWait = 0x3020,  // the unification's message without ending events

  // ---- a battle
  kPlayBattle = 0x4000,  // the invasion's message
  kPlayBattleAnnounceWait = 0x4001,
  kPlayBattleStart = 0x4008,
  kPlayBattleStartEvents = 0x4009,
  kPlayBattleStartEventWait = 0x400A,
  kPlayBattleDay = 0x4010,      // one day fought (the player's battle: the screen and its question)
  kPlayBattleDayWait = 0x4011,  // the player's plan for the day
  kPlayBattleOutcome = 0x4020,
  kPlayBattleRetreat = 0x4021,
  kPlayBattleResultWait = 0x4101,
  kPlayBattleEnd = 0x4200,
  kPlayBattleEndEvents = 0x4201,
  kPlayBattleEndEventWait = 0x4202,
  kPlayBattleLast = 0x4FFF,

  // ---- the spectator's pause menu
  kPlayPause = 0xF000,
  kPlayPauseWait = 0xF001,
  kPlayPauseBattleMode = 0xF010,
  kPlayPauseConfirmations = 0xF020,
  kPlayPauseTitle = 0xF030,
  kPlayPauseLast = 0xF0FF,
};

// The player's dialogues, inside 0x1000..0x1FFF (the turn loop owns
// kPlayRefusedConfirm and kPlayDoneConfirm with their waits).
enum PlayerState : uint32_t {
  kCmdMenuWait = 0x1001,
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
  kCmdSaveWait = 0x1411,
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

// The game-start mode (not stored: a load resumes in the game-play mode).
enum GameStartState : uint32_t {
  kStartTitle = 0x00,
  kStartTitleEvents = 0x01,
  kStartTitleEventWait = 0x02,
  kStartMenu = 0x10,
  kStartMenuWait = 0x11,
  kStartGreatKing = 0x12,
  kStartGreatKingPick = 0x13,
  kStartConfirm = 0x14,
  kStartNewGame = 0x16,
  kStartOpeningEvents = 0x17,
  kStartOpeningEventWait = 0x18,
  kStartLoadMenu = 0x19,
  kStartLoadWait = 0x1A,
  kStartCpuLevel = 0x1B,
  kStartCpuLevelWait = 0x1C,
  kStartBattleDisplay = 0x1D,
  kStartBattleDisplayWait = 0x1E,
  kStartPlay = 0x1F,  // the opening is over: on to play
};
