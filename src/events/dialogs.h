// The dialogues the player's commands (play/player_commands.cpp) and the
// event commands (events/game_commands.cpp) share: the transport dialogue,
// the function menu with its save, load and delegation dialogues, loading a
// slot and resuming play, and the menu of buttons. Each is a step function
// over a step number the caller keeps (a sub-state of the player's turn, or
// the waiting line's stageStep) and says how it ended; what follows the end
// (the politics menu, the next event line) is the caller's.
#pragma once

#include <cstdint>
#include <initializer_list>

struct Country;

enum class DialogOutcome : uint8_t {
  kWaiting,   // the dialogue goes on at *step
  kBack,      // left by "戻る" or "中止"
  kDone,      // confirmed (the transport: "実行")
  kLeftPlay,  // a game was loaded or the title chosen: the mode has changed
};

// A menu of buttons in slots 0.. (a null label leaves its slot empty) and the
// message (null: the message window keeps its text). cancelLast: the last
// button is the cancel choice, the right-click default.
void ShowMenu(std::initializer_list<const char*> labels, const char* message, bool cancelLast);
void ShowMenu(const char* const* labels, int count, const char* message, bool cancelLast);

// ---- the transport dialogue (source: the acting country)
enum TransportStep : uint32_t {
  kTransportAmounts = 0,  // sliders for what the target can take, or straight to the swap question
  kTransportAmountsWait = 1,
  kTransportSwap = 2,
  kTransportSwapWait = 3,
  kTransportConfirm = 4,
  kTransportConfirmWait = 5,
};
struct TransportChoice {
  uint32_t gold = 0, food = 0, soldiers = 0;
  bool swap = false;
};
// What differs between the player's dialogue and an event's.
struct TransportWording {
  bool soldiersTerm;  // soldiers named by the scenario's term (the player's) or "兵士" (an event's)
  bool backCancels;   // "戻る" of the amounts is the right-click default (an event's)
};
constexpr TransportWording kPlayerTransport = {true, false};
constexpr TransportWording kEventTransport = {false, true};

// One pass. kDone: "実行" with *choice filled; the caller runs Transport.
DialogOutcome StepTransportDialogue(uint32_t* step, const Country& from, const Country& to,
                                    const TransportWording& wording, TransportChoice* choice);

// While the pointer rests on a slot of a file list (save or load), the
// message window says what the slot holds (date, great king and countries,
// or that it is empty); off the slots it shows listMessage again.
void DescribeSlotUnderPointer(const char* listMessage);
// A file list was just shown with its own message.
void FileListShown();

// ---- loading a slot and resuming play
// Loads the slot (with the event runner's position) and resumes the game-play
// mode at the loaded resumeState with the map rebuilt and redrawn and the
// "ロードしました" box; a failed load shows "ロードに失敗しました" and changes
// nothing. The boxes appear only on the real screen. true when loaded.
bool LoadAndResume(int slot);

// ---- the function menu
enum FunctionStep : uint32_t {
  kFunctionMenu = 0x00,
  kFunctionMenuWait = 0x01,
  kFunctionSaveWait = 0x11,
  kFunctionLoadWait = 0x21,
  kFunctionDelegation = 0x30,
  kFunctionDelegationPick = 0x31,
  kFunctionDelegationChoice = 0x32,
  kFunctionBattleMode = 0x40,
  kFunctionBattleModeWait = 0x41,
  kFunctionTitle = 0x50,
  kFunctionTitleWait = 0x51,
};
// What differs between the player's function menu and an event's.
struct FunctionMenuRules {
  bool fileBackToMenu;         // "戻る" of a file list: the function menu (an event's) or kBack (the player's)
  bool saveAtCommandMenu;      // a save resumes at the command menu (the player's; an event's keeps the resume state)
  bool pickClearsInfo;         // the delegation pick empties the information panel first
  bool keepCancelsDelegation;  // "現状維持" is the right-click default of the delegation choice (an event's)
};
constexpr FunctionMenuRules kPlayerFunctionMenu = {false, true, true, false};
constexpr FunctionMenuRules kEventFunctionMenu = {true, false, true, true};

// One pass. kBack: "戻る" of the menu (or of a file list, by the rules);
// kLeftPlay: a load or the title.
DialogOutcome StepFunctionMenu(uint32_t* step, const FunctionMenuRules& rules);
