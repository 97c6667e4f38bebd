// The strong-CPU thinking editor's tables: its menu (0x03C0) and the five
// screens of sentences with their edits (0x03C1-0x03C5).
#pragma once

#include <cstdint>

#include "base/sjis_literal.h"
#include "gfx/screen.h"

constexpr uint32_t kScreenCpuMenu = 0x03C0;  // "CPU思考設定"
constexpr uint32_t kScreenCpuUnsafe = 0x03C1;
constexpr uint32_t kScreenCpuSafeFront = 0x03C2;
constexpr uint32_t kScreenCpuSafeInland = 0x03C3;
constexpr uint32_t kScreenCpuSafeCommon = 0x03C4;
constexpr uint32_t kScreenCpuDiplomacy = 0x03C5;

// clang-format off
// text, kind, id, x, y, w, h, a, b, colour
// Screen 0x03C0: the menu of the five strong-CPU thinking screens.
inline constexpr ScreenElement kCpuMenuScreen[] = {
  {"CPU思考設定", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  {"メニューに戻る", kPushButton, 0xF2, 590, 12, 200, 28, 0, 0, 0},
  {"非安全国の場合の思考を編集", kPushButton, 0, 30, 70, 480, 28, 0, 0, 0},
  {"安全国で隣接国に非安全自領土がある場合の最優先思考を編集", kPushButton, 1, 30, 110, 480, 28, 0, 0, 0},
  {"安全国で隣接国に非安全自領土がない場合の最優先思考を編集", kPushButton, 2, 30, 150, 480, 28, 0, 0, 0},
  {"安全国の場合の共通思考を編集", kPushButton, 3, 30, 190, 480, 28, 0, 0, 0},
  {"外交についての思考を編集", kPushButton, 4, 30, 230, 480, 28, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Screen 0x03C1: thinking of a country that is not safe (CpuThinking 0..14).
inline constexpr ScreenElement kCpuUnsafeScreen[] = {
  {"非安全国の場合の思考", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  {"当該国が戦争直後(侵攻不可期間1ヶ月以上)の場合で、兵士数が", kLabel, 0, 20, 62, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0, 480, 60, 60, 20, 0, 0, 0},
  {"以下の場合、食糧売却後に徴兵。", kLabel, 0, 544, 62, 0, 0, 8, 16, kWhite},
  {"その際に、食糧を", kLabel, 0, 20, 92, 0, 0, 8, 16, kWhite},
  {"", kEditField, 1, 152, 90, 60, 20, 0, 0, 0},
  {"残すようにする。", kLabel, 0, 216, 92, 0, 0, 8, 16, kWhite},
  {"当該国の兵士数が", kLabel, 0, 20, 122, 0, 0, 8, 16, kWhite},
  {"", kEditField, 2, 152, 120, 60, 20, 0, 0, 0},
  {"以上であり、周辺に兵士数", kLabel, 0, 216, 122, 0, 0, 8, 16, kWhite},
  {"", kEditField, 3, 412, 120, 60, 20, 0, 0, 0},
  {"以下の非安全自領土がある場合、", kLabel, 0, 476, 122, 0, 0, 8, 16, kWhite},
  {"兵士を", kLabel, 0, 20, 152, 0, 0, 8, 16, kWhite},
  {"", kEditField, 4, 72, 150, 60, 20, 0, 0, 0},
  {"輸送する。", kLabel, 0, 136, 152, 0, 0, 8, 16, kWhite},
  {"食糧が兵士数の", kLabel, 0, 20, 182, 0, 0, 8, 16, kWhite},
  {"", kEditField, 5, 136, 180, 60, 20, 0, 0, 0},
  {"％以上であれば、余剰分を売却する。", kLabel, 0, 200, 182, 0, 0, 8, 16, kWhite},
  {"隣接敵国の最大兵士数保有国が当該国の兵士数より", kLabel, 0, 20, 212, 0, 0, 8, 16, kWhite},
  {"", kEditField, 7, 392, 210, 60, 20, 0, 0, 0},
  {"多ければ侵攻しない。", kLabel, 0, 456, 212, 0, 0, 8, 16, kWhite},
  {"→侵攻可能な最小兵士数保有国が同盟国であれば、同盟を", kLabel, 0, 20, 242, 0, 0, 8, 16, kWhite},
  {"破棄するか検討", kPushButton, 8, 440, 240, 120, 20, 0, 0, 0},
  {"する。", kLabel, 0, 564, 242, 0, 0, 8, 16, kWhite},
  {"→侵攻可能な最小兵士数保有国に侵攻可能な状態であれば、侵攻する。", kLabel, 0, 20, 272, 0, 0, 8, 16, kWhite},
  {"金が", kLabel, 0, 20, 302, 0, 0, 8, 16, kWhite},
  {"", kEditField, 9, 56, 300, 60, 20, 0, 0, 0},
  {"以上で、兵士数が", kLabel, 0, 120, 302, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x0A, 252, 300, 60, 20, 0, 0, 0},
  {"以下であれば、金を", kLabel, 0, 316, 302, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x0B, 464, 300, 60, 20, 0, 0, 0},
  {"残して徴兵。", kLabel, 0, 528, 302, 0, 0, 8, 16, kWhite},
  {"訓練度が", kLabel, 0, 20, 332, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x0C, 88, 330, 60, 20, 0, 0, 0},
  {"以下であれば訓練。", kLabel, 0, 152, 332, 0, 0, 8, 16, kWhite},
  {"開発度が", kLabel, 0, 20, 362, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x0D, 88, 360, 60, 20, 0, 0, 0},
  {"以下であれば土地開発。", kLabel, 0, 152, 362, 0, 0, 8, 16, kWhite},
  {"治安度が", kLabel, 0, 20, 392, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0x0E, 88, 390, 60, 20, 0, 0, 0},
  {"以下であれば市街視察。", kLabel, 0, 152, 392, 0, 0, 8, 16, kWhite},
  {"上記全てに適合しなければ訓練。", kLabel, 0, 20, 422, 0, 0, 8, 16, kWhite},
  {"戻る", kPushButton, 0xF3, 590, 560, 200, 28, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Screen 0x03C2: first thinking of a safe country next to an unsafe own country (CpuThinking 15..20).
inline constexpr ScreenElement kCpuSafeFrontScreen[] = {
  {"安全国で隣接国に非安全自領土がある場合の最優先思考", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  {"金が", kLabel, 0, 20, 62, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0, 56, 60, 60, 20, 0, 0, 0},
  {"以上か、食糧が", kLabel, 0, 120, 62, 0, 0, 8, 16, kWhite},
  {"", kEditField, 1, 236, 60, 60, 20, 0, 0, 0},
  {"以上か、兵士数が", kLabel, 0, 300, 62, 0, 0, 8, 16, kWhite},
  {"", kEditField, 2, 432, 60, 60, 20, 0, 0, 0},
  {"以上か、", kLabel, 0, 496, 62, 0, 0, 8, 16, kWhite},
  {"国王の戦闘力が上ならば輸送、移動。", kLabel, 0, 20, 92, 0, 0, 8, 16, kWhite},
  {"その際に、金は", kLabel, 0, 20, 122, 0, 0, 8, 16, kWhite},
  {"", kEditField, 3, 136, 120, 60, 20, 0, 0, 0},
  {"、食糧は", kLabel, 0, 200, 122, 0, 0, 8, 16, kWhite},
  {"", kEditField, 4, 268, 120, 60, 20, 0, 0, 0},
  {"、兵士数は", kLabel, 0, 332, 122, 0, 0, 8, 16, kWhite},
  {"", kEditField, 5, 416, 120, 60, 20, 0, 0, 0},
  {"残すようにする。", kLabel, 0, 480, 122, 0, 0, 8, 16, kWhite},
  {"戻る", kPushButton, 0xF3, 590, 560, 200, 28, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Screen 0x03C3: first thinking of a safe country with no unsafe own neighbour (CpuThinking 21..26).
inline constexpr ScreenElement kCpuSafeInlandScreen[] = {
  {"安全国で隣接国に非安全自領土がない場合の最優先思考", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  {"金が", kLabel, 0, 20, 62, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0, 56, 60, 60, 20, 0, 0, 0},
  {"以上か、食糧が", kLabel, 0, 120, 62, 0, 0, 8, 16, kWhite},
  {"", kEditField, 1, 236, 60, 60, 20, 0, 0, 0},
  {"以上か、兵士数が", kLabel, 0, 300, 62, 0, 0, 8, 16, kWhite},
  {"", kEditField, 2, 432, 60, 60, 20, 0, 0, 0},
  {"以上か、", kLabel, 0, 496, 62, 0, 0, 8, 16, kWhite},
  {"国王の戦闘力が前線の国王よりも上ならば輸送、移動。", kLabel, 0, 20, 92, 0, 0, 8, 16, kWhite},
  {"その際に、金は", kLabel, 0, 20, 122, 0, 0, 8, 16, kWhite},
  {"", kEditField, 3, 136, 120, 60, 20, 0, 0, 0},
  {"、食糧は", kLabel, 0, 200, 122, 0, 0, 8, 16, kWhite},
  {"", kEditField, 4, 268, 120, 60, 20, 0, 0, 0},
  {"、兵士数は", kLabel, 0, 332, 122, 0, 0, 8, 16, kWhite},
  {"", kEditField, 5, 416, 120, 60, 20, 0, 0, 0},
  {"残すようにする。", kLabel, 0, 480, 122, 0, 0, 8, 16, kWhite},
  {"戻る", kPushButton, 0xF3, 590, 560, 200, 28, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Screen 0x03C4: common thinking of a safe country (CpuThinking 27..31).
inline constexpr ScreenElement kCpuSafeCommonScreen[] = {
  {"安全国の場合の共通思考", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  {"食糧が", kLabel, 0, 20, 62, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0, 72, 60, 60, 20, 0, 0, 0},
  {"以上ならば余剰分を売却。", kLabel, 0, 136, 62, 0, 0, 8, 16, kWhite},
  {"開発度が", kLabel, 0, 20, 92, 0, 0, 8, 16, kWhite},
  {"", kEditField, 1, 88, 90, 60, 20, 0, 0, 0},
  {"以下ならば開発する。", kLabel, 0, 152, 92, 0, 0, 8, 16, kWhite},
  {"治安度が", kLabel, 0, 20, 122, 0, 0, 8, 16, kWhite},
  {"", kEditField, 2, 88, 120, 60, 20, 0, 0, 0},
  {"以下ならば市街視察する。", kLabel, 0, 152, 122, 0, 0, 8, 16, kWhite},
  {"金が", kLabel, 0, 20, 152, 0, 0, 8, 16, kWhite},
  {"", kEditField, 3, 56, 150, 60, 20, 0, 0, 0},
  {"以上ならば金を", kLabel, 0, 120, 152, 0, 0, 8, 16, kWhite},
  {"", kEditField, 4, 236, 150, 60, 20, 0, 0, 0},
  {"残して徴兵する。", kLabel, 0, 300, 152, 0, 0, 8, 16, kWhite},
  {"上記全てに適合しなければ訓練。", kLabel, 0, 20, 182, 0, 0, 8, 16, kWhite},
  {"戻る", kPushButton, 0xF3, 590, 560, 200, 28, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Screen 0x03C5: diplomacy (CpuThinking 32).
inline constexpr ScreenElement kCpuDiplomacyScreen[] = {
  {"外交についての思考", kLabel, 0, 10, 10, 0, 0, 14, 28, kWhite},
  {"相手国総兵士数－自国兵士総数が", kLabel, 0, 20, 62, 0, 0, 8, 16, kWhite},
  {"", kEditField, 0, 264, 60, 60, 20, 0, 0, 0},
  {"以上ならば同盟国対象。", kLabel, 0, 328, 62, 0, 0, 8, 16, kWhite},
  {"戻る", kPushButton, 0xF3, 590, 560, 200, 28, 0, 0, 0},
  {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};
// clang-format on
