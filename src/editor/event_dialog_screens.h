// The event line dialogs' screen tables (0x0390-0x039F, one variant per
// question), built over the line editor's bottom panel. Each fills the box
// (30,450)-(789,554) black and asks its question at (30,450). Ids: answers
// 0x30 + n in order; fields 0x40 + n; "イベント変数-1".."-3" and "定数" 0xE0..0xE3
// of the first value field, 0xE4..0xE7 of the second (or the variable-ID
// buttons), 0xE8..0xEB of the third; "決定" 0xD0, "その他" 0xD1.
#pragma once

#include <cstdint>

#include "base/sjis_literal.h"
#include "gfx/screen.h"

constexpr uint32_t kScreenDialogShowText = 0x0390;
constexpr uint32_t kScreenDialogBranch = 0x0391;
constexpr uint32_t kScreenDialogAlliance = 0x0392;
constexpr uint32_t kScreenDialogRegion = 0x0393;
constexpr uint32_t kScreenDialogCountry = 0x0394;
constexpr uint32_t kScreenDialogFace = 0x0395;
constexpr uint32_t kScreenDialogChoices = 0x0396;
constexpr uint32_t kScreenDialogVariable = 0x0397;
constexpr uint32_t kScreenDialogStaging = 0x0398;
constexpr uint32_t kScreenDialogCommand = 0x0399;
constexpr uint32_t kScreenDialogCharacter = 0x039A;
constexpr uint32_t kScreenDialogGameSetting = 0x039B;
constexpr uint32_t kScreenDialogEventControl = 0x039C;
constexpr uint32_t kScreenDialogEndEvent = 0x039F;

// clang-format off
// text, kind, id, x, y, w, h, a, b, colour
// ShowText: the text with its markers; the marker row (0xC0..) is shown by the dialog.
inline constexpr ScreenElement kDialog390[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"表示文章を入力してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 30, 475, 750, 20, 0, 0, 0},
  {"改行", kPushButton, 0x30, 30, 500, 95, 20, 0, 0, 0},
  {"国名", kPushButton, 0x31, 130, 500, 95, 20, 0, 0, 0},
  {"キャラ名", kPushButton, 0x32, 230, 500, 95, 20, 0, 0, 0},
  {"変数値", kPushButton, 0x33, 330, 500, 95, 20, 0, 0, 0},
  {"表示後、入力を待つ", kPushButton, 0x34, 430, 500, 145, 20, 0, 0, 0},
  {"表示後、入力を待たない", kPushButton, 0x35, 580, 500, 145, 20, 0, 0, 0},
  {"ID", kLabel, 0, 30, 527, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x41, 51, 525, 50, 20, 0, 0, 0},
  {"イベント変数", kPushButton, 0xC0, 106, 525, 95, 20, 0, 0, 0},
  {"ゲーム変数", kPushButton, 0xC1, 206, 525, 95, 20, 0, 0, 0},
  {"シナリオ変数", kPushButton, 0xC2, 306, 525, 95, 20, 0, 0, 0},
  {"リソース変数", kPushButton, 0xC3, 406, 525, 95, 20, 0, 0, 0},
  {"指定値", kPushButton, 0xC4, 506, 525, 95, 20, 0, 0, 0},
  {"キャンセル", kPushButton, 0xC5, 606, 525, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Branch: the subject, op1 = id - 0x30.
inline constexpr ScreenElement kDialog391_0[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"判断対象を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"年", kPushButton, 0x30, 30, 475, 95, 20, 0, 0, 0},
  {"月", kPushButton, 0x31, 130, 475, 95, 20, 0, 0, 0},
  {"担当大王", kPushButton, 0x32, 230, 475, 95, 20, 0, 0, 0},
  {"指定国大王", kPushButton, 0x33, 330, 475, 95, 20, 0, 0, 0},
  {"指定国国王", kPushButton, 0x34, 430, 475, 95, 20, 0, 0, 0},
  {"乱数", kPushButton, 0x35, 530, 475, 95, 20, 0, 0, 0},
  {"イベント変数", kPushButton, 0x36, 630, 475, 95, 20, 0, 0, 0},
  {"指定国パラ", kPushButton, 0x37, 30, 500, 95, 20, 0, 0, 0},
  {"シナリオ変数", kPushButton, 0x38, 130, 500, 95, 20, 0, 0, 0},
  {"リソース変数", kPushButton, 0x39, 230, 500, 95, 20, 0, 0, 0},
  {"ゲーム変数", kPushButton, 0x3A, 330, 500, 95, 20, 0, 0, 0},
  {"敵思考レベル", kPushButton, 0x3B, 430, 500, 95, 20, 0, 0, 0},
  {"キャラパラ", kPushButton, 0x3C, 530, 500, 95, 20, 0, 0, 0},
  {"指定国地域ID", kPushButton, 0x3D, 630, 500, 95, 20, 0, 0, 0},
  {"行動国大王ID", kPushButton, 0x3E, 30, 525, 95, 20, 0, 0, 0},
  {"行動国国王ID", kPushButton, 0x3F, 130, 525, 95, 20, 0, 0, 0},
  {"行動国ID", kPushButton, 0x40, 230, 525, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Branch: the comparison, op2 = id - 0x30.
inline constexpr ScreenElement kDialog391_1[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"判断基準を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"対象値＝定数", kPushButton, 0x30, 30, 475, 105, 20, 0, 0, 0},
  {"対象値≠定数", kPushButton, 0x31, 140, 475, 105, 20, 0, 0, 0},
  {"対象値＞定数", kPushButton, 0x32, 250, 475, 105, 20, 0, 0, 0},
  {"対象値≧定数", kPushButton, 0x33, 360, 475, 105, 20, 0, 0, 0},
  {"対象値＜定数", kPushButton, 0x34, 470, 475, 105, 20, 0, 0, 0},
  {"対象値≦定数", kPushButton, 0x35, 580, 475, 105, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Branch: the value, a constant, an event variable or a variable by id.
inline constexpr ScreenElement kDialog391_2[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"値を入力してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"値", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 51, 475, 100, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 156, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 266, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 376, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 486, 475, 50, 20, 0, 0, 0},
  {"ID", kLabel, 0, 30, 502, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x41, 51, 500, 50, 20, 0, 0, 0},
  {"ゲーム変数", kPushButton, 0xE4, 106, 500, 105, 20, 0, 0, 0},
  {"シナリオ変数", kPushButton, 0xE5, 216, 500, 105, 20, 0, 0, 0},
  {"リソース変数", kPushButton, 0xE6, 326, 500, 105, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 30, 525, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Branch: what happens when the comparison holds.
inline constexpr ScreenElement kDialog391_3[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"判断基準を満たした場合の処理を選択して下さい", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"指定行番号に移動", kPushButton, 0x30, 30, 475, 145, 20, 0, 0, 0},
  {"イベント終了", kPushButton, 0x31, 180, 475, 145, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Branch: a country id and the value.
inline constexpr ScreenElement kDialog391_4[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"国IDと判断値を入力してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"国ID", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 67, 475, 50, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 122, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 232, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 342, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 452, 475, 50, 20, 0, 0, 0},
  {"判断値", kLabel, 0, 30, 502, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x41, 83, 500, 50, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE4, 138, 500, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE5, 248, 500, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE6, 358, 500, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE7, 468, 500, 50, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 30, 525, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Branch: which event variable, op5 = id - 0x30.
inline constexpr ScreenElement kDialog391_5[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"使用するイベント変数を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"イベント変数-1", kPushButton, 0x30, 30, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0x31, 140, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0x32, 250, 475, 105, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Branch: a country and its parameter, op6 = id - 0x30.
inline constexpr ScreenElement kDialog391_6[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"国IDを入力し、対象パラを選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"国ID", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 67, 475, 50, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 122, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 232, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 342, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 452, 475, 50, 20, 0, 0, 0},
  {"金", kPushButton, 0x30, 30, 500, 95, 20, 0, 0, 0},
  {"食糧", kPushButton, 0x31, 130, 500, 95, 20, 0, 0, 0},
  {"開発度", kPushButton, 0x32, 230, 500, 95, 20, 0, 0, 0},
  {"治安度", kPushButton, 0x33, 330, 500, 95, 20, 0, 0, 0},
  {"兵士数", kPushButton, 0x34, 430, 500, 95, 20, 0, 0, 0},
  {"訓練度", kPushButton, 0x35, 530, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Branch: a variable id and the value.
inline constexpr ScreenElement kDialog391_7[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"変数IDと判断値を入力してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"変数ID", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 83, 475, 50, 20, 0, 0, 0},
  {"判断値", kLabel, 0, 138, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x41, 191, 475, 50, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 246, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 356, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 466, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 576, 475, 50, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 30, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Branch: the CPU level, op3 = id - 0x30.
inline constexpr ScreenElement kDialog391_8[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"判断に使用する難易度を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"弱い", kPushButton, 0x30, 30, 475, 95, 20, 0, 0, 0},
  {"普通", kPushButton, 0x31, 130, 475, 95, 20, 0, 0, 0},
  {"強い", kPushButton, 0x32, 230, 475, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Branch: a character and its ability, op6 = id - 0x30.
inline constexpr ScreenElement kDialog391_9[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"キャラIDを入力し、対象パラを選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"キャラID", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 99, 475, 50, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 154, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 264, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 374, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 484, 475, 50, 20, 0, 0, 0},
  {"戦闘力", kPushButton, 0x30, 30, 500, 95, 20, 0, 0, 0},
  {"政治力", kPushButton, 0x31, 130, 500, 95, 20, 0, 0, 0},
  {"統率力", kPushButton, 0x32, 230, 500, 95, 20, 0, 0, 0},
  {"経験値", kPushButton, 0x33, 330, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// SetAlliance: the two great kings and what to do.
inline constexpr ScreenElement kDialog392[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"同盟を設定する大王のIDを入力し、設定内容を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"大王ID-A", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 99, 475, 50, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 154, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 264, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 374, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 484, 475, 50, 20, 0, 0, 0},
  {"大王ID-B", kLabel, 0, 30, 502, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x41, 99, 500, 50, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE4, 154, 500, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE5, 264, 500, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE6, 374, 500, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE7, 484, 500, 50, 20, 0, 0, 0},
  {"同盟締結", kPushButton, 0x30, 30, 525, 95, 20, 0, 0, 0},
  {"同盟破棄", kPushButton, 0x31, 130, 525, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// RegionParameters: the parameter, op1 = id - 0x30.
inline constexpr ScreenElement kDialog393_0[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"変化対象を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"金", kPushButton, 0x30, 30, 475, 95, 20, 0, 0, 0},
  {"食糧", kPushButton, 0x31, 130, 475, 95, 20, 0, 0, 0},
  {"開発度", kPushButton, 0x32, 230, 475, 95, 20, 0, 0, 0},
  {"治安度", kPushButton, 0x33, 330, 475, 95, 20, 0, 0, 0},
  {"兵士数", kPushButton, 0x34, 430, 475, 95, 20, 0, 0, 0},
  {"訓練度", kPushButton, 0x35, 530, 475, 95, 20, 0, 0, 0},
  {"侵攻不可月数", kPushButton, 0x36, 630, 475, 95, 20, 0, 0, 0},
  {"大王ID", kPushButton, 0x37, 30, 500, 95, 20, 0, 0, 0},
  {"国王ID", kPushButton, 0x38, 130, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// RegionParameters: the method.
inline constexpr ScreenElement kDialog393_1[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"変化方法を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"指定値上昇", kPushButton, 0x30, 30, 475, 95, 20, 0, 0, 0},
  {"指定値減少", kPushButton, 0x31, 130, 475, 95, 20, 0, 0, 0},
  {"国パラメータ依存上昇", kPushButton, 0x32, 230, 475, 145, 20, 0, 0, 0},
  {"国パラメータ依存減少", kPushButton, 0x33, 380, 475, 145, 20, 0, 0, 0},
  {"指定％設定", kPushButton, 0x34, 530, 475, 95, 20, 0, 0, 0},
  {"指定値設定", kPushButton, 0x35, 630, 475, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// RegionParameters: the value.
inline constexpr ScreenElement kDialog393_2[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"値を入力してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 30, 475, 100, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 135, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 245, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 355, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 465, 475, 50, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 30, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// The formula of a raise or a lower by country parameters.
inline constexpr ScreenElement kDialog393_3[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"依存パラメータを設定してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"開発度ｘ", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 99, 475, 50, 20, 0, 0, 0},
  {"％", kLabel, 0, 154, 477, 0, 0, 8, 16, kWhite},
  {"治安度ｘ", kLabel, 0, 175, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x41, 244, 475, 50, 20, 0, 0, 0},
  {"％", kLabel, 0, 299, 477, 0, 0, 8, 16, kWhite},
  {"＋", kPushButton, 0x30, 30, 500, 95, 20, 0, 0, 0},
  {"ｘ", kPushButton, 0x31, 130, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// RegionParameters: the region, or every country ("全国").
inline constexpr ScreenElement kDialog393_4[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"対象地域を入力してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"地域ID", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 83, 475, 50, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 138, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 248, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 358, 475, 105, 20, 0, 0, 0},
  {"全国", kPushButton, 0x30, 468, 475, 50, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 30, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// CountryParameters: the country and the parameter, op1 = id - 0x30.
inline constexpr ScreenElement kDialog394_0[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"変化対象を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"変化国ID", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 99, 475, 50, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 154, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 264, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 374, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 484, 475, 50, 20, 0, 0, 0},
  {"金", kPushButton, 0x30, 30, 500, 95, 20, 0, 0, 0},
  {"食糧", kPushButton, 0x31, 130, 500, 95, 20, 0, 0, 0},
  {"兵士数", kPushButton, 0x32, 230, 500, 95, 20, 0, 0, 0},
  {"国王ID", kPushButton, 0x33, 330, 500, 95, 20, 0, 0, 0},
  {"侵攻不可月数", kPushButton, 0x34, 430, 500, 95, 20, 0, 0, 0},
  {"開発度", kPushButton, 0x35, 530, 500, 95, 20, 0, 0, 0},
  {"治安度", kPushButton, 0x36, 630, 500, 95, 20, 0, 0, 0},
  {"大王ID", kPushButton, 0x37, 30, 525, 95, 20, 0, 0, 0},
  {"訓練度", kPushButton, 0x38, 130, 525, 95, 20, 0, 0, 0},
  {"アイコンID", kPushButton, 0x39, 230, 525, 95, 20, 0, 0, 0},
  {"地域ID", kPushButton, 0x3A, 330, 525, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// CountryParameters: the method.
inline constexpr ScreenElement kDialog394_1[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"変化方法を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"指定値上昇", kPushButton, 0x30, 30, 475, 95, 20, 0, 0, 0},
  {"指定値減少", kPushButton, 0x31, 130, 475, 95, 20, 0, 0, 0},
  {"国パラメータ依存上昇", kPushButton, 0x32, 230, 475, 145, 20, 0, 0, 0},
  {"国パラメータ依存減少", kPushButton, 0x33, 380, 475, 145, 20, 0, 0, 0},
  {"指定％設定", kPushButton, 0x34, 530, 475, 95, 20, 0, 0, 0},
  {"指定値設定", kPushButton, 0x35, 630, 475, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// CountryParameters: the value.
inline constexpr ScreenElement kDialog394_2[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"値を入力してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 30, 475, 100, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 135, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 245, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 355, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 465, 475, 50, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 30, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// The formula of a raise or a lower by country parameters.
inline constexpr ScreenElement kDialog394_3[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"依存パラメータを設定してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"開発度ｘ", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 99, 475, 50, 20, 0, 0, 0},
  {"％", kLabel, 0, 154, 477, 0, 0, 8, 16, kWhite},
  {"治安度ｘ", kLabel, 0, 175, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x41, 244, 475, 50, 20, 0, 0, 0},
  {"％", kLabel, 0, 299, 477, 0, 0, 8, 16, kWhite},
  {"＋", kPushButton, 0x30, 30, 500, 95, 20, 0, 0, 0},
  {"ｘ", kPushButton, 0x31, 130, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// CountryParameters: variant 4 has no screen.
inline constexpr ScreenElement kDialog394_4[] = {
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// CountryParameters: variant 5 has no screen.
inline constexpr ScreenElement kDialog394_5[] = {
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// FaceImage: show or erase.
inline constexpr ScreenElement kDialog395_0[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"顔画像をどうしますか？", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"表示", kPushButton, 0x30, 30, 475, 95, 20, 0, 0, 0},
  {"消去", kPushButton, 0x31, 130, 475, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// FaceImage: the face id.
inline constexpr ScreenElement kDialog395_1[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"表示する顔画像IDを入力してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 30, 475, 100, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 135, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 245, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 355, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 465, 475, 50, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 30, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Choices: the label of a choice; the question "%d番目の選択肢を追加しますか？" is drawn by the dialog.
inline constexpr ScreenElement kDialog396_0[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"", kEditField, 0x40, 30, 475, 200, 20, 0, 0, 0},
  {"追加", kPushButton, 0x30, 235, 475, 95, 20, 0, 0, 0},
  {"追加しない", kPushButton, 0x31, 335, 475, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Choices: the line a choice goes to.
inline constexpr ScreenElement kDialog396_1[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"選択された場合の処理を設定してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"行番号", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 83, 475, 50, 20, 0, 0, 0},
  {"移動", kPushButton, 0x30, 138, 475, 95, 20, 0, 0, 0},
  {"イベント終了", kPushButton, 0x31, 238, 475, 95, 20, 0, 0, 0},
  {"移動先の行番号を入力して「移動」を押してください", kLabel, 0, 30, 504, 0, 0, 6, 12, kWhite},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// VariableOperation: the variable operated on.
inline constexpr ScreenElement kDialog397_0[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"操作対象の変数を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"イベント変数を操作", kLabel, 0, 30, 479, 0, 0, 6, 12, kWhite},
  {"イベント変数-1", kPushButton, 0x30, 143, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0x31, 253, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0x32, 363, 475, 105, 20, 0, 0, 0},
  {"IDで指定した変数を操作", kLabel, 0, 30, 504, 0, 0, 6, 12, kWhite},
  {"ID", kLabel, 0, 167, 502, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 188, 500, 50, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 243, 500, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 353, 500, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 463, 500, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 573, 500, 50, 20, 0, 0, 0},
  {"上記IDのゲーム変数", kPushButton, 0x33, 30, 525, 145, 20, 0, 0, 0},
  {"上記IDのシナリオ変数", kPushButton, 0x34, 180, 525, 145, 20, 0, 0, 0},
  {"上記IDのリソース変数", kPushButton, 0x35, 330, 525, 145, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// VariableOperation page 1: the value and the operation.
inline constexpr ScreenElement kDialog397_1[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"値を入力し、操作方法を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 30, 475, 100, 20, 0, 0, 0},
  {"値分加算", kPushButton, 0x30, 135, 475, 105, 20, 0, 0, 0},
  {"値分減算", kPushButton, 0x31, 245, 475, 105, 20, 0, 0, 0},
  {"値分乗算", kPushButton, 0x32, 355, 475, 105, 20, 0, 0, 0},
  {"値分除算", kPushButton, 0x33, 465, 475, 105, 20, 0, 0, 0},
  {"値を設定する", kPushButton, 0x34, 575, 475, 105, 20, 0, 0, 0},
  {"行動国IDを代入", kPushButton, 0x35, 685, 475, 105, 20, 0, 0, 0},
  {"行動国大王IDを代入", kPushButton, 0x36, 30, 500, 145, 20, 0, 0, 0},
  {"行動国国王IDを代入", kPushButton, 0x37, 180, 500, 145, 20, 0, 0, 0},
  {"ユーザー指定値代入", kPushButton, 0x38, 330, 500, 145, 20, 0, 0, 0},
  {"ユーザー指定国ID代入", kPushButton, 0x39, 480, 500, 145, 20, 0, 0, 0},
  {"乱数を代入", kPushButton, 0x3A, 630, 500, 105, 20, 0, 0, 0},
  {"指定国パラを代入", kPushButton, 0x3B, 30, 525, 105, 20, 0, 0, 0},
  {"指定キャラパラを代入", kPushButton, 0x3C, 140, 525, 145, 20, 0, 0, 0},
  {"その他", kPushButton, 0xD1, 290, 525, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// VariableOperation: the range of the random number.
inline constexpr ScreenElement kDialog397_2[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"乱数の最小値、最大値を入力してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 30, 475, 100, 20, 0, 0, 0},
  {"～", kLabel, 0, 135, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x41, 156, 475, 100, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 261, 475, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// VariableOperation page 2.
inline constexpr ScreenElement kDialog397_3[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"操作方法を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"最終選択国IDを代入", kPushButton, 0x30, 30, 475, 145, 20, 0, 0, 0},
  {"直前勝利国IDを代入", kPushButton, 0x31, 180, 475, 145, 20, 0, 0, 0},
  {"プレイ大王IDを代入", kPushButton, 0x32, 330, 475, 145, 20, 0, 0, 0},
  {"指定大王IDの領地数を代入", kPushButton, 0x33, 480, 475, 145, 20, 0, 0, 0},
  {"経路状況を代入", kPushButton, 0x34, 630, 475, 145, 20, 0, 0, 0},
  {"同盟状況を代入", kPushButton, 0x35, 30, 500, 145, 20, 0, 0, 0},
  {"委任状況を代入", kPushButton, 0x36, 180, 500, 145, 20, 0, 0, 0},
  {"システム変数を代入", kPushButton, 0x37, 330, 500, 145, 20, 0, 0, 0},
  {"ID", kLabel, 0, 30, 527, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 51, 525, 50, 20, 0, 0, 0},
  {"ゲーム変数代入", kPushButton, 0x38, 106, 525, 105, 20, 0, 0, 0},
  {"シナリオ変数代入", kPushButton, 0x39, 216, 525, 105, 20, 0, 0, 0},
  {"リソース変数代入", kPushButton, 0x3A, 326, 525, 105, 20, 0, 0, 0},
  {"IDで指定した変数の値を代入", kLabel, 0, 436, 529, 0, 0, 6, 12, kWhite},
  {"その他", kPushButton, 0xD1, 597, 525, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// VariableOperation: a country parameter, op5 = id - 0x30.
inline constexpr ScreenElement kDialog397_4[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"国IDを入力し、対象パラを選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"国ID", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 67, 475, 50, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 122, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 232, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 342, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 452, 475, 50, 20, 0, 0, 0},
  {"金", kPushButton, 0x30, 30, 500, 70, 20, 0, 0, 0},
  {"食糧", kPushButton, 0x31, 105, 500, 70, 20, 0, 0, 0},
  {"開発度", kPushButton, 0x32, 180, 500, 70, 20, 0, 0, 0},
  {"治安度", kPushButton, 0x33, 255, 500, 70, 20, 0, 0, 0},
  {"兵士数", kPushButton, 0x34, 330, 500, 70, 20, 0, 0, 0},
  {"訓練度", kPushButton, 0x35, 405, 500, 70, 20, 0, 0, 0},
  {"地域ID", kPushButton, 0x36, 480, 500, 70, 20, 0, 0, 0},
  {"国王ID", kPushButton, 0x37, 555, 500, 70, 20, 0, 0, 0},
  {"大王ID", kPushButton, 0x38, 630, 500, 70, 20, 0, 0, 0},
  {"侵攻不可月数", kPushButton, 0x39, 705, 500, 70, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// VariableOperation: the label of the user's slider.
inline constexpr ScreenElement kDialog397_5[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"スクロールバーの名称を入力してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 30, 475, 200, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 235, 475, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// VariableOperation: minimum, maximum and step of the user's slider.
inline constexpr ScreenElement kDialog397_6[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"設定可能値の最小値、最大値、設定単位を入力してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"最小値", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 83, 475, 50, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 138, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 248, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 358, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 468, 475, 50, 20, 0, 0, 0},
  {"最大値", kLabel, 0, 30, 502, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x41, 83, 500, 50, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE4, 138, 500, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE5, 248, 500, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE6, 358, 500, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE7, 468, 500, 50, 20, 0, 0, 0},
  {"単位", kLabel, 0, 30, 527, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x42, 67, 525, 50, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE8, 122, 525, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE9, 232, 525, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xEA, 342, 525, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xEB, 452, 525, 50, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 507, 525, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// VariableOperation page 3: operations between variables.
inline constexpr ScreenElement kDialog397_7[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"操作方法を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"操作方法対象変数ID", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 179, 475, 50, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 234, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 344, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 454, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 564, 475, 50, 20, 0, 0, 0},
  {"イベント変数を", kLabel, 0, 30, 502, 0, 0, 8, 16, kWhite},
  {"加算", kPushButton, 0x30, 147, 500, 50, 20, 0, 0, 0},
  {"減算", kPushButton, 0x31, 202, 500, 50, 20, 0, 0, 0},
  {"乗算", kPushButton, 0x32, 257, 500, 50, 20, 0, 0, 0},
  {"除算", kPushButton, 0x33, 312, 500, 50, 20, 0, 0, 0},
  {"ゲーム変数を", kLabel, 0, 367, 502, 0, 0, 8, 16, kWhite},
  {"加算", kPushButton, 0x34, 468, 500, 50, 20, 0, 0, 0},
  {"減算", kPushButton, 0x35, 523, 500, 50, 20, 0, 0, 0},
  {"乗算", kPushButton, 0x36, 578, 500, 50, 20, 0, 0, 0},
  {"除算", kPushButton, 0x37, 633, 500, 50, 20, 0, 0, 0},
  {"イベント変数を代入", kPushButton, 0x38, 30, 525, 145, 20, 0, 0, 0},
  {"ゲーム変数を代入", kPushButton, 0x39, 180, 525, 145, 20, 0, 0, 0},
  {"シナリオ変数を代入", kPushButton, 0x3A, 330, 525, 145, 20, 0, 0, 0},
  {"リソース変数を代入", kPushButton, 0x3B, 480, 525, 145, 20, 0, 0, 0},
  {"その他", kPushButton, 0xD1, 630, 525, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// VariableOperation: a yes-or-no question of the user's country pick.
inline constexpr ScreenElement kDialog397_8[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"キャンセルを有効にしますか？　キャンセルされると9999が代入されます。", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"有効にする", kPushButton, 0x30, 30, 475, 95, 20, 0, 0, 0},
  {"無効にする", kPushButton, 0x31, 130, 475, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// VariableOperation: a yes-or-no question of the user's country pick.
inline constexpr ScreenElement kDialog397_9[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"隣接国以外の指定も有効にしますか？", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"有効にする", kPushButton, 0x30, 30, 475, 95, 20, 0, 0, 0},
  {"無効にする", kPushButton, 0x31, 130, 475, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// VariableOperation: the two countries of a route check.
inline constexpr ScreenElement kDialog397_10[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"経路確認する国を指定してください。繋がっていれば1が、それ以外の場合0が代入されます。", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"確認国-A", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 99, 475, 50, 20, 0, 0, 0},
  {"行動国ID", kPushButton, 0x30, 154, 475, 95, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 254, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 364, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 474, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 584, 475, 50, 20, 0, 0, 0},
  {"確認国-B", kLabel, 0, 30, 502, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x41, 99, 500, 50, 20, 0, 0, 0},
  {"最終選択国ID", kPushButton, 0x31, 154, 500, 95, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE4, 254, 500, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE5, 364, 500, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE6, 474, 500, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE7, 584, 500, 50, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 639, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// VariableOperation: the two great kings of an alliance check.
inline constexpr ScreenElement kDialog397_11[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"同盟確認する大王IDを指定してください。締結していれば1が、それ以外の場合0が代入されます。", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"確認ID-A", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 99, 475, 50, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 154, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 264, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 374, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 484, 475, 50, 20, 0, 0, 0},
  {"確認ID-B", kLabel, 0, 30, 502, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x41, 99, 500, 50, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE4, 154, 500, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE5, 264, 500, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE6, 374, 500, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE7, 484, 500, 50, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 539, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// VariableOperation: the great king whose countries are counted.
inline constexpr ScreenElement kDialog397_12[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"領地数を確認する大王IDを指定してください。", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"大王ID", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 83, 475, 50, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 138, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 248, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 358, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 468, 475, 50, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 30, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// VariableOperation: the country whose delegation is checked.
inline constexpr ScreenElement kDialog397_13[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"委任状態を確認する国IDを指定してください。", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"委任されているかCPU操作国なら1が、それ以外の場合0が代入されます。", kLabel, 0, 30, 479, 0, 0, 6, 12, kWhite},
  {"確認ID", kLabel, 0, 30, 502, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 83, 500, 50, 20, 0, 0, 0},
  {"行動国ID", kPushButton, 0x30, 138, 500, 95, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 238, 500, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 348, 500, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 458, 500, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 568, 500, 50, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 623, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// VariableOperation: a character's ability, op5 = id - 0x30.
inline constexpr ScreenElement kDialog397_14[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"キャラIDを入力し、対象パラを選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"キャラID", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 99, 475, 50, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 154, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 264, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 374, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 484, 475, 50, 20, 0, 0, 0},
  {"戦闘力", kPushButton, 0x30, 30, 500, 95, 20, 0, 0, 0},
  {"政治力", kPushButton, 0x31, 130, 500, 95, 20, 0, 0, 0},
  {"統率力", kPushButton, 0x32, 230, 500, 95, 20, 0, 0, 0},
  {"経験値", kPushButton, 0x33, 330, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// VariableOperation: the system value, op4 = id - 0x30.
inline constexpr ScreenElement kDialog397_15[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"代入する値を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"年", kPushButton, 0x30, 30, 475, 95, 20, 0, 0, 0},
  {"月", kPushButton, 0x31, 130, 475, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Staging: the staging kind, op1 = id - 0x30.
inline constexpr ScreenElement kDialog398_0[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"演出内容を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"文章表示", kPushButton, 0x30, 30, 475, 95, 20, 0, 0, 0},
  {"ロール文章", kPushButton, 0x31, 130, 475, 95, 20, 0, 0, 0},
  {"画面操作", kPushButton, 0x32, 230, 475, 95, 20, 0, 0, 0},
  {"BGM操作", kPushButton, 0x33, 330, 475, 95, 20, 0, 0, 0},
  {"ウェイト", kPushButton, 0x34, 430, 475, 95, 20, 0, 0, 0},
  {"背景操作", kPushButton, 0x35, 530, 475, 95, 20, 0, 0, 0},
  {"画像操作", kPushButton, 0x36, 630, 475, 95, 20, 0, 0, 0},
  {"国点滅操作", kPushButton, 0x37, 30, 500, 95, 20, 0, 0, 0},
  {"効果音再生", kPushButton, 0x38, 130, 500, 95, 20, 0, 0, 0},
  {"右上枠操作", kPushButton, 0x39, 230, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Staging text: the text, its place and look; the toggles show "無し" or "有り".
inline constexpr ScreenElement kDialog398_1[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"表示内容と位置を入力してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 30, 475, 750, 20, 0, 0, 0},
  {"横位置(0～499)", kLabel, 0, 30, 504, 0, 0, 6, 12, kWhite},
  {"", kEditField, 0x41, 119, 500, 50, 20, 0, 0, 0},
  {"中央", kPushButton, 0xD2, 174, 500, 50, 20, 0, 0, 0},
  {"縦位置(0～499)", kLabel, 0, 229, 504, 0, 0, 6, 12, kWhite},
  {"", kEditField, 0x42, 318, 500, 50, 20, 0, 0, 0},
  {"中央", kPushButton, 0xD3, 373, 500, 50, 20, 0, 0, 0},
  {"文字枠", kLabel, 0, 428, 504, 0, 0, 6, 12, kWhite},
  {"無し", kPushButton, 0xD4, 469, 500, 50, 20, 0, 0, 0},
  {"太文字", kLabel, 0, 524, 504, 0, 0, 6, 12, kWhite},
  {"無し", kPushButton, 0xD5, 565, 500, 50, 20, 0, 0, 0},
  {"文字サイズ", kLabel, 0, 30, 529, 0, 0, 6, 12, kWhite},
  {"", kEditField, 0x44, 95, 525, 50, 20, 0, 0, 0},
  {"文字色(16進数)", kLabel, 0, 150, 529, 0, 0, 6, 12, kWhite},
  {"", kEditField, 0x45, 239, 525, 100, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 344, 525, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Staging roll text: the text, its place and look.
inline constexpr ScreenElement kDialog398_2[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"スクロール文章を入力してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 30, 475, 750, 20, 0, 0, 0},
  {"横位置(0～499)", kLabel, 0, 30, 504, 0, 0, 6, 12, kWhite},
  {"", kEditField, 0x41, 119, 500, 50, 20, 0, 0, 0},
  {"中央", kPushButton, 0xD2, 174, 500, 50, 20, 0, 0, 0},
  {"文字サイズ", kLabel, 0, 229, 504, 0, 0, 6, 12, kWhite},
  {"", kEditField, 0x44, 294, 500, 50, 20, 0, 0, 0},
  {"文字色(16進数)", kLabel, 0, 349, 504, 0, 0, 6, 12, kWhite},
  {"", kEditField, 0x45, 438, 500, 100, 20, 0, 0, 0},
  {"文字枠", kLabel, 0, 543, 504, 0, 0, 6, 12, kWhite},
  {"無し", kPushButton, 0xD4, 584, 500, 50, 20, 0, 0, 0},
  {"太文字", kLabel, 0, 639, 504, 0, 0, 6, 12, kWhite},
  {"無し", kPushButton, 0xD5, 680, 500, 50, 20, 0, 0, 0},
  {"末端文章", kPushButton, 0x30, 30, 525, 95, 20, 0, 0, 0},
  {"通常文章", kPushButton, 0x31, 130, 525, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Staging screen operation.
inline constexpr ScreenElement kDialog398_3[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"操作内容を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"フェードアウト", kPushButton, 0x30, 30, 475, 145, 20, 0, 0, 0},
  {"フェードイン", kPushButton, 0x31, 180, 475, 145, 20, 0, 0, 0},
  {"ハーフブランキング", kPushButton, 0x32, 330, 475, 145, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Staging music.
inline constexpr ScreenElement kDialog398_4[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"操作内容を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"ID", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 51, 475, 50, 20, 0, 0, 0},
  {"の曲を", kLabel, 0, 106, 477, 0, 0, 8, 16, kWhite},
  {"再生", kPushButton, 0x30, 159, 475, 95, 20, 0, 0, 0},
  {"再生停止", kPushButton, 0x31, 259, 475, 95, 20, 0, 0, 0},
  {"テスト", kPushButton, 0xD6, 359, 475, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Staging wait.
inline constexpr ScreenElement kDialog398_5[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"ウェイト時間を設定してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 30, 475, 100, 20, 0, 0, 0},
  {"ミリ秒", kLabel, 0, 135, 477, 0, 0, 8, 16, kWhite},
  {"決定", kPushButton, 0xD0, 188, 475, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Staging background.
inline constexpr ScreenElement kDialog398_6[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"表示する背景を指定してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"リソースの汎用画像ID", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 195, 475, 50, 20, 0, 0, 0},
  {"に設定", kPushButton, 0x30, 250, 475, 95, 20, 0, 0, 0},
  {"黒に設定", kPushButton, 0x31, 30, 500, 95, 20, 0, 0, 0},
  {"白に設定", kPushButton, 0x32, 130, 500, 95, 20, 0, 0, 0},
  {"マップに設定", kPushButton, 0x33, 230, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Staging front image: the position buttons are 0xC0 + position.
inline constexpr ScreenElement kDialog398_7[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"操作する前面画像ID(0～9)と、操作方法を指定してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"前面画像ID", kLabel, 0, 30, 479, 0, 0, 6, 12, kWhite},
  {"", kEditField, 0x40, 95, 475, 50, 20, 0, 0, 0},
  {"表示用汎用画像ID", kLabel, 0, 150, 479, 0, 0, 6, 12, kWhite},
  {"", kEditField, 0x41, 251, 475, 50, 20, 0, 0, 0},
  {"マスク用汎用画像ID", kLabel, 0, 306, 479, 0, 0, 6, 12, kWhite},
  {"", kEditField, 0x42, 419, 475, 50, 20, 0, 0, 0},
  {"表示位置", kLabel, 0, 474, 479, 0, 0, 6, 12, kWhite},
  {"", kReadOnlyField, 0x43, 527, 475, 50, 20, 0, 0, 0},
  {"左上", kPushButton, 0xC0, 30, 500, 40, 20, 0, 0, 0},
  {"中上", kPushButton, 0xC1, 75, 500, 40, 20, 0, 0, 0},
  {"右上", kPushButton, 0xC2, 120, 500, 40, 20, 0, 0, 0},
  {"左中", kPushButton, 0xC3, 165, 500, 40, 20, 0, 0, 0},
  {"中中", kPushButton, 0xC4, 210, 500, 40, 20, 0, 0, 0},
  {"右中", kPushButton, 0xC5, 255, 500, 40, 20, 0, 0, 0},
  {"左下", kPushButton, 0xC6, 300, 500, 40, 20, 0, 0, 0},
  {"中下", kPushButton, 0xC7, 345, 500, 40, 20, 0, 0, 0},
  {"右下", kPushButton, 0xC8, 390, 500, 40, 20, 0, 0, 0},
  {"表示画像表示", kPushButton, 0x30, 30, 525, 145, 20, 0, 0, 0},
  {"マスクを使用して表示", kPushButton, 0x31, 180, 525, 145, 20, 0, 0, 0},
  {"消去する", kPushButton, 0x32, 330, 525, 145, 20, 0, 0, 0},
  {"緑部分を透過して表示", kPushButton, 0x33, 480, 525, 145, 20, 0, 0, 0},
  {"全ての前面画像を消去", kPushButton, 0x34, 630, 525, 145, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Staging flashing.
inline constexpr ScreenElement kDialog398_8[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"点滅方法を指定してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 30, 475, 50, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 85, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 195, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 305, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 415, 475, 50, 20, 0, 0, 0},
  {"上記の国IDを点滅", kPushButton, 0x30, 30, 500, 145, 20, 0, 0, 0},
  {"上記の地域IDを点滅", kPushButton, 0x31, 180, 500, 145, 20, 0, 0, 0},
  {"全ての点滅を解除", kPushButton, 0x32, 330, 500, 145, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Staging sound effect.
inline constexpr ScreenElement kDialog398_9[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"再生する効果音を指定してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"ID", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 51, 475, 50, 20, 0, 0, 0},
  {"の効果音を", kLabel, 0, 106, 477, 0, 0, 8, 16, kWhite},
  {"再生", kPushButton, 0x30, 191, 475, 95, 20, 0, 0, 0},
  {"テスト", kPushButton, 0xD6, 291, 475, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Staging front image: how it is drawn.
inline constexpr ScreenElement kDialog398_10[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"描画方法を指定してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"通常描画", kPushButton, 0x30, 30, 475, 145, 20, 0, 0, 0},
  {"ノーウェイト描画", kPushButton, 0x31, 180, 475, 145, 20, 0, 0, 0},
  {"ここでは描画しない", kPushButton, 0x32, 330, 475, 145, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Staging information frame.
inline constexpr ScreenElement kDialog398_11[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"操作方法を指定してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"ID", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 51, 475, 50, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 106, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 216, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 326, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 436, 475, 50, 20, 0, 0, 0},
  {"上記IDの国情報表示", kPushButton, 0x30, 30, 500, 145, 20, 0, 0, 0},
  {"上記IDのキャラ情報表示", kPushButton, 0x31, 180, 500, 145, 20, 0, 0, 0},
  {"消去する", kPushButton, 0x32, 330, 500, 145, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Staging roll text: the wait and how it starts.
inline constexpr ScreenElement kDialog398_12[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"ロール文章の各種設定を指定してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"ウェイト", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 99, 475, 50, 20, 0, 0, 0},
  {"mSec", kLabel, 0, 154, 477, 0, 0, 8, 16, kWhite},
  {"開始時フェードアウト", kPushButton, 0x30, 30, 500, 145, 20, 0, 0, 0},
  {"背景そのままで開始", kPushButton, 0x31, 180, 500, 145, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// ExecuteCommand: the command, op1 = id - 0x30.
inline constexpr ScreenElement kDialog399_0[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"実行するコマンドを選択してください。", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"コマンドが成立した場合、イベント変数-1 に“1”が、それ以外の場合“0”が代入されます。", kLabel, 0, 30, 479, 0, 0, 6, 12, kWhite},
  {"土地開発", kPushButton, 0x30, 30, 500, 95, 20, 0, 0, 0},
  {"市街視察", kPushButton, 0x31, 130, 500, 95, 20, 0, 0, 0},
  {"食糧売却", kPushButton, 0x32, 230, 500, 95, 20, 0, 0, 0},
  {"移動・輸送", kPushButton, 0x33, 330, 500, 95, 20, 0, 0, 0},
  {"侵攻", kPushButton, 0x34, 430, 500, 95, 20, 0, 0, 0},
  {"徴兵", kPushButton, 0x35, 530, 500, 95, 20, 0, 0, 0},
  {"訓練", kPushButton, 0x36, 630, 500, 95, 20, 0, 0, 0},
  {"機能", kPushButton, 0x37, 30, 525, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// ExecuteCommand: the command's value.
inline constexpr ScreenElement kDialog399_1[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"値を設定してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 30, 475, 100, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 135, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 245, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 355, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 465, 475, 50, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 30, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// ExecuteCommand: the command's value.
inline constexpr ScreenElement kDialog399_2[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"輸送先を設定してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 30, 475, 100, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 135, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 245, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 355, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 465, 475, 50, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 30, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// ExecuteCommand: the command's value.
inline constexpr ScreenElement kDialog399_3[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"侵攻先を設定してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 30, 475, 100, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 135, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 245, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 355, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 465, 475, 50, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 30, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// CharacterParameters: the character and what changes, op2 = id - 0x30.
inline constexpr ScreenElement kDialog39A_0[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"変化対象を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"変化キャラID", kLabel, 0, 30, 477, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 131, 475, 50, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 186, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 296, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 406, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 516, 475, 50, 20, 0, 0, 0},
  {"名前", kPushButton, 0x30, 30, 500, 95, 20, 0, 0, 0},
  {"戦闘力", kPushButton, 0x31, 130, 500, 95, 20, 0, 0, 0},
  {"政治力", kPushButton, 0x32, 230, 500, 95, 20, 0, 0, 0},
  {"統率力", kPushButton, 0x33, 330, 500, 95, 20, 0, 0, 0},
  {"経験値", kPushButton, 0x34, 430, 500, 95, 20, 0, 0, 0},
  {"顔画像ID", kPushButton, 0x35, 530, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// CharacterParameters: the method.
inline constexpr ScreenElement kDialog39A_1[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"変化方法を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 30, 475, 100, 20, 0, 0, 0},
  {"固定値上昇", kPushButton, 0x30, 30, 500, 95, 20, 0, 0, 0},
  {"固定値減少", kPushButton, 0x31, 130, 500, 95, 20, 0, 0, 0},
  {"固定値設定", kPushButton, 0x32, 230, 500, 95, 20, 0, 0, 0},
  {"変数値上昇", kPushButton, 0x33, 330, 500, 95, 20, 0, 0, 0},
  {"変数値減少", kPushButton, 0x34, 430, 500, 95, 20, 0, 0, 0},
  {"変数値設定", kPushButton, 0x35, 530, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// CharacterParameters: the variable used.
inline constexpr ScreenElement kDialog39A_2[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"使用する変数を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"イベント変数-1", kPushButton, 0x30, 30, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0x31, 140, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0x32, 250, 475, 105, 20, 0, 0, 0},
  {"ID", kLabel, 0, 30, 502, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 51, 500, 50, 20, 0, 0, 0},
  {"ゲーム変数代入", kPushButton, 0x33, 106, 500, 105, 20, 0, 0, 0},
  {"シナリオ変数代入", kPushButton, 0x34, 216, 500, 105, 20, 0, 0, 0},
  {"リソース変数代入", kPushButton, 0x35, 326, 500, 105, 20, 0, 0, 0},
  {"IDで指定した変数を使用", kLabel, 0, 436, 504, 0, 0, 6, 12, kWhite},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// CharacterParameters: the new name.
inline constexpr ScreenElement kDialog39A_3[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"設定する名前を入力してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 30, 475, 200, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 235, 475, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// GameSetting: the setting, op1 = id - 0x30.
inline constexpr ScreenElement kDialog39B_0[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"変更項目を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"敵思考レベル", kPushButton, 0x30, 30, 475, 95, 20, 0, 0, 0},
  {"担当大王ID", kPushButton, 0x31, 130, 475, 95, 20, 0, 0, 0},
  {"年", kPushButton, 0x32, 230, 475, 95, 20, 0, 0, 0},
  {"月", kPushButton, 0x33, 330, 475, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// GameSetting: the CPU level, op2 = id - 0x30.
inline constexpr ScreenElement kDialog39B_1[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"設定する難易度を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"弱い", kPushButton, 0x30, 30, 475, 95, 20, 0, 0, 0},
  {"普通", kPushButton, 0x31, 130, 475, 95, 20, 0, 0, 0},
  {"強い", kPushButton, 0x32, 230, 475, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// GameSetting: the new value.
inline constexpr ScreenElement kDialog39B_2[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"大王IDを設定してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 30, 475, 100, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 135, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 245, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 355, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 465, 475, 50, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 30, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// GameSetting: the new value.
inline constexpr ScreenElement kDialog39B_3[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"年を設定してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 30, 475, 100, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 135, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 245, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 355, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 465, 475, 50, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 30, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// GameSetting: the new value.
inline constexpr ScreenElement kDialog39B_4[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"月を設定してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 30, 475, 100, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 135, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 245, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 355, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 465, 475, 50, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 30, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// EventControl: jump to a line or an event.
inline constexpr ScreenElement kDialog39C_0[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"管理内容を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"行番号移動", kPushButton, 0x30, 30, 475, 95, 20, 0, 0, 0},
  {"イベントID移動", kPushButton, 0x31, 130, 475, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// EventControl: the target.
inline constexpr ScreenElement kDialog39C_1[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"移動先を設定してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x40, 30, 475, 100, 20, 0, 0, 0},
  {"イベント変数-1", kPushButton, 0xE0, 135, 475, 105, 20, 0, 0, 0},
  {"イベント変数-2", kPushButton, 0xE1, 245, 475, 105, 20, 0, 0, 0},
  {"イベント変数-3", kPushButton, 0xE2, 355, 475, 105, 20, 0, 0, 0},
  {"定数", kPushButton, 0xE3, 465, 475, 50, 20, 0, 0, 0},
  {"決定", kPushButton, 0xD0, 30, 500, 95, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// EndEvent: what follows, op1 = id - 0x30.
inline constexpr ScreenElement kDialog39F[] = {
  {"", kFillRect, 0, 30, 450, 759, 104, 0, 0, kBlack},
  {"終了後動作を選択してください", kLabel, 0, 30, 450, 0, 0, 8, 16, kWhite},
  {"イベントのみ終了", kPushButton, 0x30, 30, 475, 145, 20, 0, 0, 0},
  {"ターンも終了", kPushButton, 0x31, 180, 475, 145, 20, 0, 0, 0},
  {"月も終了", kPushButton, 0x32, 330, 475, 145, 20, 0, 0, 0},
  {"エンディングに移行", kPushButton, 0x33, 480, 475, 145, 20, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};
// clang-format on
