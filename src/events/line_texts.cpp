// The list and detail texts of event lines, assembled piece by piece.
//
// Every piece is appended as it stands: a text operand is never read as a
// format, and where a piece ending in a space meets one that begins with one
// both spaces stay, as the editor has always shown them.
#include "events/line_texts.h"

#include <cstdio>
#include <cstring>

#include "scenario/operand.h"

const char kOutOfRangeMarker[] = "(範囲外)";

namespace {

using Str = std::string;

// "%d" of the 32-bit operand as C's printf gives it for an int.
Str Dec(uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "%d", static_cast<int32_t>(v));
  return b;
}

Str Hex6(uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "%06x", v);
  return b;
}

// The word of table entry i, or the marker outside the table.
template <size_t N>
const char* Pick(const char* const (&table)[N], uint32_t i) {
  return i < N ? table[i] : kOutOfRangeMarker;
}

// An EventVariable reference (the only reference of the EV form) and the
// number users see for it (index + 1).
bool IsEv(uint32_t v) { return OperandRefKindOf(v) == kRefEventVariable; }
Str EvNumber(uint32_t v) { return Dec(OperandRefIndex(v) + 1); }

// The operand of the EV form: "イベント変数-n" or the constant.
Str EvOrDec(uint32_t v) { return IsEv(v) ? "イベント変数-" + EvNumber(v) : Dec(v); }

// The store of an operand of the "any" form, 0..3, or -1 for a constant.
int RefStore(uint32_t v) {
  uint32_t k = OperandRefKindOf(v);
  return k >= kRefEventVariable && k <= kRefResourceVariable ? static_cast<int>(k - kRefEventVariable) : -1;
}

// The name of a reference of the "any" form (store 0..3).
Str RefName(int store, uint32_t v) {
  switch (store) {
    case 0:
      return "イベント変数-" + EvNumber(v);
    case 1:
      return "ゲーム変数-" + Dec(OperandRefIndex(v));
    case 2:
      return "シナリオ変数-" + Dec(OperandRefIndex(v));
    default:
      return "リソース変数-" + Dec(OperandRefIndex(v));
  }
}

// A text field up to its first NUL, never beyond its size.
Str Field(const char* p, size_t size) { return Str(p, strnlen(p, size)); }
Str LineText(const EventLine& l) { return Field(l.text, sizeof l.text); }

// ---- kind 1
Str ShowTextText(const EventLine& l) {
  Str s = "「" + LineText(l);
  if (l.op1 == 0) return s + "」表示後、入力待ち";
  if (l.op1 == 1) return s + "」表示";
  return s + "」" + kOutOfRangeMarker;
}

// ---- kind 2
Str BranchSubject(const EventLine& l, bool detail) {
  static constexpr const char* kCountryFields[] = {"金が", "食糧が", "開発度が", "治安度が", "兵士数が", "訓練度が"};
  static constexpr const char* kCharacterFields[] = {"戦闘力が", "政治力が", "統率力が", "経験値が"};
  switch (l.op1) {
    case 0:
      return detail ? "現在のゲーム内年が" : "年が";
    case 1:
      return detail ? "現在のゲーム内月が" : "月が";
    case 2:
      return detail ? "プレイヤーの担当大王IDが" : "担当大王IDが";
    case 3:
      return "国ID " + EvOrDec(l.op5) + " の大王IDが";
    case 4:
      return "国ID " + EvOrDec(l.op5) + " の国王IDが";
    case 5:
      return detail ? "乱数 (0 ～ 100) が" : "乱数が";
    case 6:
      return "イベント変数-" + Dec(l.op5 + 1) + " が";
    case 7:
      return "国ID " + EvOrDec(l.op5) + " の" + Pick(kCountryFields, l.op6);
    case 8:
      return "シナリオ変数ID-" + Dec(l.op5) + " が";
    case 9:
      return "リソース変数ID-" + Dec(l.op5) + " が";
    case 10:
      return "ゲーム変数ID-" + Dec(l.op5) + " が";
    case 11:
      return "敵の思考レベルが";
    case 12:
      return "キャラID " + EvOrDec(l.op5) + " の" + Pick(kCharacterFields, l.op6);
    case 13:
      return "国ID " + EvOrDec(l.op5) + " の地域IDが";
    case 14:
      return "行動国大王IDが";
    case 15:
      return "行動国国王IDが";
    case 16:
      return "行動国IDが";
    default:
      return kOutOfRangeMarker;
  }
}

// The detail names the character or country a constant compared with the
// player's great king, a great king, a king or the acting country stands for.
// An id outside its table shows the marker instead of "(name)".
Str BranchValueName(const EventLine& l) {
  if (l.op1 == 2 || l.op1 == 3 || l.op1 == 4) {
    if (l.op3 >= kCharacterCount) return kOutOfRangeMarker;
    return "(" + Field(Characters[l.op3].name, sizeof Characters[l.op3].name) + ")";
  }
  if (l.op1 == 16) {
    if (l.op3 >= kCountryCount) return kOutOfRangeMarker;
    return "(" + Field(Countries[l.op3].name, sizeof Countries[l.op3].name) + ")";
  }
  return "";
}

Str BranchText(const EventLine& l, bool detail) {
  static constexpr const char* kLevels[] = {"弱い", "普通", "強い"};
  static constexpr const char* kComparisons[] = {"であれば",   "ではなければ",   "より大きければ",
                                                 "以上ならば", "より小さければ", "以下ならば"};
  Str s = BranchSubject(l, detail);
  int store = RefStore(l.op3);
  if (store >= 0) {
    s += " " + RefName(store, l.op3) + " ";
  } else if (l.op1 == 11) {
    s += " " + Str(Pick(kLevels, l.op3)) + " ";
  } else {
    s += " " + Dec(l.op3) + " ";
    if (detail) {
      Str name = BranchValueName(l);
      if (!name.empty()) s += name + " ";
    }
  }
  s += Pick(kComparisons, l.op2);
  store = RefStore(l.op4);
  if (store >= 0)
    s += "、行番号 " + RefName(store, l.op4) + " に移動";
  else if (l.op4 < 0xFFFF)
    s += "、行番号 " + Dec(l.op4) + " に移動";
  else
    s += "、イベント終了";  // 0xFFFF (and any line beyond it) ends the event
  return s;
}

// ---- kind 3
Str SetAllianceText(const EventLine& l) {
  Str s = "大王ID " + EvOrDec(l.op1) + " ";
  s += "と 大王ID " + EvOrDec(l.op2) + " ";
  s += l.op3 == 0 ? "間で同盟締結" : "間で同盟破棄";  // anything but 0 breaks, as the command does
  return s;
}

// The formula amount of the parameter changes: development and security
// percentages joined by "＋" (sum) or "ｘ" (product).
Str FormulaAmount(const EventLine& l) {
  static constexpr const char* kJoins[] = {"＋", "ｘ"};
  return " 開発度ｘ" + Dec(l.op3) + "％ " + Pick(kJoins, l.op5) + " 治安度ｘ" + Dec(l.op4) + "％ だけ";
}

// ---- kind 4
Str RegionParametersText(const EventLine& l, bool detail) {
  static constexpr const char* kTargets[] = {"金が",     "食糧が",         "開発度が", "治安度が", "兵士数が",
                                             "訓練度が", "侵攻不可月数が", "大王IDが", "国王IDが"};
  Str s;
  if (l.op7 == 0)
    s = "全国の";
  else if (l.op7 == 1)
    s = "地域ID " + EvOrDec(l.op6) + " の、";
  else
    s = kOutOfRangeMarker;
  s += Pick(kTargets, l.op1);
  Str value = IsEv(l.op3) ? "イベント変数-" + EvNumber(l.op3) + "の値 " : " " + Dec(l.op3) + " ";
  switch (l.op2) {
    case 0:
      return s + value + "上昇";
    case 1:
      return s + value + "減少";
    case 2:
      return s + FormulaAmount(l) + "上昇";
    case 3:
      return s + FormulaAmount(l) + "減少";
    case 4:
      return s + value + (detail ? "％に設定される" : "％に設定");
    case 5:
      return s + value + (detail ? "に設定される" : "に設定");
    default:
      return s + kOutOfRangeMarker;
  }
}

// ---- kind 5
Str CountryParametersText(const EventLine& l) {
  static constexpr const char* kTargets[] = {"金が",           "食糧が",       "兵士数が", "国王IDが",
                                             "侵攻不可月数が", "開発度が",     "治安度が", "大王IDが",
                                             "訓練度が",       "アイコンIDが", "地域IDが"};
  Str s = "国ID " + EvOrDec(l.op6) + " の" + Pick(kTargets, l.op1);
  Str value = IsEv(l.op3) ? " イベント変数-" + EvNumber(l.op3) + "の値 " : " " + Dec(l.op3) + " ";
  switch (l.op2) {
    case 0:
      return s + value + "上昇";
    case 1:
      return s + value + "減少";
    case 2:
      return s + FormulaAmount(l) + "上昇";
    case 3:
      return s + FormulaAmount(l) + "減少";
    case 7:
      return s + value + "％に設定";
    case 9:
      return s + value + "に設定";
    default:
      return s + kOutOfRangeMarker;
  }
}

// ---- kind 6
Str FaceImageText(const EventLine& l) {
  if (l.op1 == 0) return "顔画像ID " + EvOrDec(l.op2) + " を表示";
  if (l.op1 == 1) return "顔画像を消去";
  return kOutOfRangeMarker;
}

// ---- kind 7: up to eight labels of 10 bytes; the list ends at the first
// slot whose first byte is 0.
Str ChoicesText(const EventLine& l) {
  Str s;
  for (int i = 0; i < 8 && l.text[10 * i] != 0; ++i) {
    s += "「" + Field(l.text + 10 * i, 10) + "」ならば、";
    uint32_t to = (&l.op1)[i];
    s += to < 0xFFFF ? "行番号 " + Dec(to) + " に移動　" : Str("イベントを終了　");
  }
  return s;
}

// ---- kind 8
Str VariableTarget(const EventLine& l) {
  Str store;
  switch (l.op1) {
    case 0:
    case 1:
    case 2:
      return "イベント変数-" + Dec(l.op1 + 1) + " ";
    case 0x10:
      store = "シナリオ変数";
      break;
    case 0x20:
      store = "リソース変数";
      break;
    case 0x30:
      store = "ゲーム変数";
      break;
    default:
      return kOutOfRangeMarker;
  }
  return store + (IsEv(l.op6) ? "-(イベント変数-" + EvNumber(l.op6) + ") " : "-" + Dec(l.op6) + " ");
}

// A country operand of the route and delegation queries: an event-variable
// reference of index 15 or more stands for a country of the moment.
Str QueryCountry(uint32_t v, const char* special) {
  if (!IsEv(v)) return Dec(v);
  return OperandRefIndex(v) < 15 ? "イベント変数-" + EvNumber(v) : Str(special);
}

Str VariableOperationText(const EventLine& l, bool detail) {
  static constexpr const char* kCountryFields[] = {"金",     "食糧",   "開発度", "治安度", "兵士数",
                                                   "訓練度", "地域ID", "国王ID", "大王ID", "侵攻不可月数"};
  static constexpr const char* kCharacterFields[] = {"戦闘力", "政治力", "統率力", "経験値"};
  static constexpr const char* kCalendar[] = {"年", "月"};
  static constexpr const char* kArithmetic[] = {"加算", "減算", "乗算", "除算"};
  static constexpr const char* kStores[] = {"イベント変数-", "ゲーム変数-", "シナリオ変数-", "リソース変数-"};
  Str s = VariableTarget(l);
  uint32_t op = l.op3;
  switch (op) {
    case 0:
      return s + " に " + Dec(l.op2) + " を加算";
    case 1:
      return s + " から " + Dec(l.op2) + " を減算";
    case 2:
      return s + " に " + Dec(l.op2) + " を設定";
    case 3:
      return s + " に行動国IDを設定";
    case 4:
      return s + " にプレイヤー大王IDを設定";
    case 5:
      return s + " に行動国大王IDを設定";
    case 6:
      return s + " に行動国国王IDを設定";
    case 7:
      return s + (detail ? " に 国ID " : "に 国ID ") + EvOrDec(l.op4) + " の" + Pick(kCountryFields, l.op5) +
             "の値を代入";
    case 8:
      return s + " にゲーム変数-" + Dec(l.op4) + " を代入";
    case 9:
      return s + " にシナリオ変数-" + Dec(l.op4) + " を代入";
    case 10:
      return s + " にリソース変数-" + Dec(l.op4) + " を代入";
    case 11:
      return s + " にユーザー指定値[" + LineText(l) + "] (" + EvOrDec(l.op4) + " ～ " + EvOrDec(l.op5) + ") を代入";
    case 12:
      return s + (detail ? " に最終選択国ID (輸送先、侵攻先の国ID) を代入" : " に最終選択国IDを代入");
    case 13:
      return s + " に直前勝利国IDを代入";
    case 14:
      s += " にユーザー指定国IDを代入";
      if (l.op4 == 0) s += "、キャンセルも有効";
      if (l.op5 == 0) s += "、隣接国以外の指定も有効";
      return s;
    case 15:
      return s + " に乱数 (" + Dec(l.op4) + " ～ " + Dec(l.op5) + ") を代入";
    case 16:
      return s + " に国ID " + QueryCountry(l.op4, "行動国ID") + " と、国ID " + QueryCountry(l.op5, "選択国ID") +
             " の経路状況を代入";
    case 19:
      return s + " に国ID " + QueryCountry(l.op4, "行動国ID") + " の委任状況を代入";
    case 17:
      return s + " に大王ID " + EvOrDec(l.op4) + " と、大王ID " + EvOrDec(l.op5) + " の同盟状況を代入";
    case 18:
      return s + " に大王ID " + EvOrDec(l.op4) + " の所有国数を代入";
    case 20:
      return s + "に キャラID " + EvOrDec(l.op4) + " の" + Pick(kCharacterFields, l.op5) + "の値を代入";
    case 21:
      return s + "に " + Pick(kCalendar, l.op4) + "の値を代入";
    case 22:
    case 23:
    case 24:
    case 25: {
      Str v = IsEv(l.op4) ? "イベント変数-イベント変数-" + EvNumber(l.op4) : "イベント変数-" + Dec(l.op4 + 1);
      return s + "に " + v + " の値を" + kArithmetic[op - 22];
    }
    case 26:
    case 27:
    case 28:
    case 29: {
      Str v = IsEv(l.op4) ? "ゲーム変数-イベント変数-" + EvNumber(l.op4) : "ゲーム変数-" + Dec(l.op4);
      return s + "に " + v + " の値を" + kArithmetic[op - 26];
    }
    case 30:
      return s + " に " + Dec(l.op2) + " を乗算";
    case 31:
      return s + " を " + Dec(l.op2) + " で除算";
    case 32:
    case 33:
    case 34:
    case 35: {
      // The event variables count from 1, the other stores from 0.
      Str v = IsEv(l.op4) ? "イベント変数-" + EvNumber(l.op4) : Dec(op == 32 ? l.op4 + 1 : l.op4);
      return s + "に " + kStores[op - 32] + v + " の値を代入";
    }
    default:
      return s + kOutOfRangeMarker;
  }
}

// ---- kind 9
Str PositionPiece(uint32_t v) {
  static constexpr const char* kPositions[] = {" (左上)", " (中上)", " (右上)", " (左中)", " (中中)",
                                               " (右中)", " (左下)", " (中下)", " (右下)"};
  return v < 9 ? kPositions[v] : " " + Str(kOutOfRangeMarker);
}

Str DrawingPiece(uint32_t v) {
  static constexpr const char* kDrawings[] = {" 通常描画する", " ノーウェイトで描画する", " ここでは描画しない"};
  return v < 3 ? kDrawings[v] : " " + Str(kOutOfRangeMarker);
}

// The image sentence without its "画像操作、" prefix; the detail words the
// masked picture differently from the list.
Str ImageSentence(const EventLine& l, bool detail) {
  Str s;
  switch (l.op2) {
    case 0:
      s = "前面画像ID " + Dec(l.op3) + " に汎用画像ID " + Dec(l.op4) + " を割り当てて表示";
      break;
    case 1:
      s = "前面画像ID " + Dec(l.op3) + " に汎用画像ID " + Dec(l.op4) +
          (detail ? " を、マスク用に汎用画像ID " : " を割り当て、マスク用に汎用画像ID ") + Dec(l.op5) +
          " を割り当ててマスク表示";
      break;
    case 2:
      s = "前面画像ID " + Dec(l.op3) + " を消去";
      break;
    case 3:
      s = "前面画像ID " + Dec(l.op3) + " に汎用画像ID " + Dec(l.op4) + " を割り当て、緑部分を透過して表示";
      break;
    case 4:
      s = "全ての前面画像を消去";
      break;
    default:
      s = kOutOfRangeMarker;
      break;
  }
  // Only the two erasing operations have no position.
  if (l.op2 != 2 && l.op2 != 4) s += PositionPiece(l.op6);
  return s + DrawingPiece(l.op7);
}

Str StagingText(const EventLine& l) {
  static constexpr const char* kScreen[] = {"フェードアウト", "フェードイン", "ハーフブランキング"};
  switch (l.op1) {
    case 0:
      return "文章表示「" + LineText(l) + "」";
    case 1:
      if (l.op8 > 1) return Str(kOutOfRangeMarker) + "「" + LineText(l) + "」";
      return (l.op8 == 0 ? "スクロール末端「" : "スクロール「") + LineText(l) + "」";
    case 2:
      return Str("画面操作、") + Pick(kScreen, l.op2);
    case 3:
      if (l.op2 == 0) return "BGM操作、ID:" + Dec(l.op3) + " の曲を再生";
      return Str("BGM操作、") + (l.op2 == 1 ? "再生停止" : kOutOfRangeMarker);
    case 4:
      return Dec(l.op2) + "ミリ秒 ウェイト";
    case 5:
      switch (l.op2) {
        case 0:
          return "背景操作、汎用画像ID " + Dec(l.op3) + " を背景に設定";
        case 1:
          return "背景操作、黒背景に設定";
        case 2:
          return "背景操作、白背景に設定";
        case 3:
          return "背景操作、マップに設定";
        default:
          return Str("背景操作、") + kOutOfRangeMarker;
      }
    case 6:
      return "画像操作、" + ImageSentence(l, false);
    case 7:
      if (l.op2 == 0 || l.op2 == 1)
        return Str("国点滅操作、") + (l.op2 == 0 ? "国ID " : "地域ID ") + EvOrDec(l.op3) + " の国を点滅";
      return Str("国点滅操作、") + (l.op2 == 2 ? "全ての国の点滅解除" : kOutOfRangeMarker);
    case 8:
      if (l.op2 == 0) return "効果音再生、ID:" + Dec(l.op3) + " の効果音を再生";
      return Str("効果音再生、") + kOutOfRangeMarker;
    case 9:
      if (l.op2 == 0) return "右上枠操作、国ID " + EvOrDec(l.op3) + " の国情報表示";
      if (l.op2 == 1) return "右上枠操作、キャラID " + EvOrDec(l.op3) + " のキャラ情報表示";
      return Str("右上枠操作、") + (l.op2 == 2 ? "消去する" : kOutOfRangeMarker);
    default:
      return kOutOfRangeMarker;
  }
}

constexpr uint32_t kCentred = 0xF4000000;

// "横位置 …、" as the staging text and roll details write it.
Str HorizontalPiece(uint32_t x) { return x == kCentred ? " 中央、" : " " + Dec(x) + "、"; }
Str SizeColourPiece(const EventLine& l) { return "文字サイズ " + Dec(l.op4) + " 、文字色 " + Hex6(l.op5) + " で表示"; }

// ---- kind 10
Str ExecuteCommandText(const EventLine& l, bool detail) {
  Str amount = IsEv(l.op2) ? "イベント変数-" + EvNumber(l.op2) + " の値" : Dec(l.op2);
  Str country = IsEv(l.op2) ? "イベント変数-" + EvNumber(l.op2) + " " : Dec(l.op2);
  switch (l.op1) {
    case 0:
      return detail ? "土地開発が実行されます" : "土地開発";
    case 1:
      return detail ? "市街視察が実行されます" : "市街視察";
    case 2:
      return (detail ? "食糧売却が実行されます。　数は " : "食糧売却、数は ") + amount;
    case 3:
      return "国ID " + country + " に輸送・移動";
    case 4:
      return "国ID " + country + " に侵攻";
    case 5:
      return (detail ? "徴兵が実行されます。　数は " : "徴兵、数は ") + amount;
    case 6:
      return detail ? "訓練が実行されます" : "訓練";
    case 7:
      return detail ? "機能メニューが呼び出されます" : "機能";
    default:
      return kOutOfRangeMarker;
  }
}

// ---- kind 11
Str CharacterParametersText(const EventLine& l) {
  static constexpr const char* kFields[] = {"戦闘力が", "政治力が", "統率力が", "経験値が", "顔画像が"};
  static constexpr const char* kMethods[] = {"上昇される", "減少される", "に設定される"};
  Str s = "キャラID " + EvOrDec(l.op1) + " の";
  if (l.op2 == 0) return s + "名前が " + LineText(l) + " に設定される";
  if (l.op2 > 5) return s + kOutOfRangeMarker;
  s += kFields[l.op2 - 1];
  if (l.op3 > 5) return s + kOutOfRangeMarker;
  if (l.op3 <= 2) {
    s += " " + Dec(l.op4) + " ";
  } else {
    switch (l.op4) {
      case 0:
        s += " イベント変数ID-" + Dec(l.op5 + 1) + "の値 ";
        break;
      case 1:
        s += " ゲーム変数ID-" + Dec(l.op5) + "の値 ";
        break;
      case 2:
        s += " シナリオ変数ID-" + Dec(l.op5) + "の値 ";
        break;
      case 3:
        s += " リソース変数ID-" + Dec(l.op5) + "の値 ";
        break;
      default:
        s += " " + Str(kOutOfRangeMarker) + " ";
        break;
    }
  }
  return s + kMethods[l.op3 % 3];
}

// ---- kind 12
Str GameSettingText(const EventLine& l) {
  static constexpr const char* kLevels[] = {"弱いに設定", "普通に設定", "強いに設定"};
  static constexpr const char* kTargets[] = {"担当大王IDを", "年を", "月を"};
  if (l.op1 == 0) return Str("敵の思考レベルを") + Pick(kLevels, l.op2);
  if (l.op1 > 3) return kOutOfRangeMarker;
  Str s = kTargets[l.op1 - 1];
  return s + (IsEv(l.op2) ? " イベント変数-" + EvNumber(l.op2) + "の値 に設定" : " " + Dec(l.op2) + " に設定");
}

// ---- kind 13
Str EventControlText(const EventLine& l) {
  static constexpr const char* kTargets[] = {"行番号", "イベントID"};
  Str s = Pick(kTargets, l.op1);
  return s + (IsEv(l.op2) ? " イベント変数-" + EvNumber(l.op2) + "の値 に移動" : " " + Dec(l.op2) + " に移動");
}

// ---- kind 15
Str EndEventText(const EventLine& l) {
  static constexpr const char* kEnds[] = {"イベントのみ終了", "ターンも終了", "月も終了", "終了後エンディングに移行"};
  return Pick(kEnds, l.op1);
}

void Add(LineDetail& d, Str text, int y = 450, bool wrapped = false, int wrapX = 30) {
  if (d.count >= LineDetail::kMaxPieces) return;
  DetailPiece& p = d.pieces[d.count++];
  p.text = std::move(text);
  p.x = 30;
  p.y = y;
  p.wrapped = wrapped;
  p.wrapX = wrapX;
}

void StagingDetail(LineDetail& d, const EventLine& l) {
  if (l.op1 == 0) {
    Str s = "「" + LineText(l) + "」を、横位置" + HorizontalPiece(l.op2) + "縦位置" +
            (l.op3 == kCentred ? Str(" 中央 に、") : " " + Dec(l.op3) + " に、") + SizeColourPiece(l);
    Add(d, s, 450, true);
  } else if (l.op1 == 1) {
    Add(d, l.op8 == 0 ? "スクロール末端" : l.op8 == 1 ? "スクロール" : kOutOfRangeMarker);
    Add(d, LineText(l), 475);
    Add(d, "上記文章を、横位置" + HorizontalPiece(l.op2) + SizeColourPiece(l), 500);
    if (l.op8 == 0) {
      static constexpr const char* kStarts[] = {"フェードアウトする。", "背景はそのまま。"};
      Add(d, Str("スクロール開始時、") + Pick(kStarts, l.op9) + "　ウェイト時間は " + Dec(l.op10) + " mSec。", 525);
    }
  } else if (l.op1 == 6) {
    Add(d, "画像操作");
    Add(d, ImageSentence(l, true), 470, true);
  } else {
    Add(d, StagingText(l));
  }
}

}  // namespace

const char* TriggerName(uint32_t trigger) {
  static constexpr const char* kNames[] = {"無効イベント",   "オープニング",   "月頭イベント",
                                           "各国国政開始時", "各国国政終了時", "エンディング",
                                           "タイトル",       "戦闘開始時",     "戦闘終了時"};
  return Pick(kNames, trigger);
}

const char* TriggerSentence(uint32_t trigger) {
  static constexpr const char* kSentences[] = {
      "処理されないイベントです",
      "オープニング時に実行を確認するイベントです",
      "月の頭に実行を確認するイベントです",
      "国政開始時に実行を確認するイベントです",
      "国政終了時に実行を確認するイベントです",
      "エンディング時に実行を確認するイベントです",
      "タイトル表示時に実行を確認するイベントです",
      "戦闘開始時に実行を確認するイベントです",
      "戦闘終了時に実行を確認するイベントです",
  };
  return Pick(kSentences, trigger);
}

const char* TriggerHelp(uint32_t trigger) {
  static constexpr const char* kHelps[] = {
      "無効なイベントに指定します。　使わないイベントはこれを設定してください",
      "大王選択直後に実行します",
      "月の最初に実行します",
      "各国のコマンド選択直前に実行します",
      "各国のコマンド終了後、次の国に移る前に実行します",
      "一人の大王が統一時に実行します",
      "シナリオ読込直後に実行します",
      "戦闘開始し、戦闘モードに入る前に実行します",
      "戦闘終了し、通常モードに入る前に実行します",
  };
  return Pick(kHelps, trigger);
}

const char* LineKindLabel(uint32_t kind) {
  static constexpr const char* kLabels[] = {"",
                                            "文章表示",
                                            "判断分岐",
                                            "同盟設定",
                                            "地域パラ変化",
                                            "個国パラ変化",
                                            "顔画像",
                                            "選択肢",
                                            "変数操作",
                                            "演出",
                                            "コマンド実行",
                                            "キャラパラ変化",
                                            "ゲーム設定変更",
                                            "イベント管理",
                                            kOutOfRangeMarker,
                                            "イベント終了"};
  return Pick(kLabels, kind);
}

const char* LineKindHelp(uint32_t kind) {
  static constexpr const char* kHelps[] = {
      kOutOfRangeMarker,
      "任意の文章を表示します",
      "指定の条件で判断し、別な行番号に飛ばしたり、イベントを終了します",
      "任意の大王間で同盟を締結させたり、破棄させます",
      "全国、または地域IDごとにパラメータを変化させます",
      "指定した国のパラメータを変化させます",
      "顔画像を表示したり、消去できます",
      "選択肢を表示し、選択されたものに応じて別な行番号に飛ばしたり、イベントを終了します",
      "各変数を任意の方法で操作したり、指定した値を代入します",
      "画像や音楽を用いた演出を行えます",
      "土地開発や市街視察などの標準コマンドを実行します",
      "指定したキャラクターのパラメータを変化させます",
      "難易度やプレイヤーの担当大王IDを変更できます",
      "行番号移動や、指定したイベントへ移動させられます",
      kOutOfRangeMarker,
      "イベントを終了します。　終了の際にターンも終了したり、エンディングに飛ばす事も可能です",
  };
  return Pick(kHelps, kind);
}

std::string LineListText(const EventLine& l) {
  switch (l.kind) {
    case LineKind::Empty:
      return "";
    case LineKind::ShowText:
      return ShowTextText(l);
    case LineKind::Branch:
      return BranchText(l, false);
    case LineKind::SetAlliance:
      return SetAllianceText(l);
    case LineKind::RegionParameters:
      return RegionParametersText(l, false);
    case LineKind::CountryParameters:
      return CountryParametersText(l);
    case LineKind::FaceImage:
      return FaceImageText(l);
    case LineKind::Choices:
      return ChoicesText(l);
    case LineKind::VariableOperation:
      return VariableOperationText(l, false);
    case LineKind::Staging:
      return StagingText(l);
    case LineKind::ExecuteCommand:
      return ExecuteCommandText(l, false);
    case LineKind::CharacterParameters:
      return CharacterParametersText(l);
    case LineKind::GameSetting:
      return GameSettingText(l);
    case LineKind::EventControl:
      return EventControlText(l);
    case LineKind::EndEvent:
      return EndEventText(l);
    default:
      return kOutOfRangeMarker;
  }
}

LineDetail LineDetailOf(const EventLine& l) {
  LineDetail d;
  switch (l.kind) {
    case LineKind::Empty:
      break;
    case LineKind::ShowText:
      Add(d, ShowTextText(l), 450, true, 46);
      break;
    case LineKind::Branch:
      Add(d, BranchText(l, true));
      break;
    case LineKind::RegionParameters:
      Add(d, RegionParametersText(l, true));
      break;
    case LineKind::FaceImage:
      Add(d, FaceImageText(l));
      if (l.op1 == 0 && !IsEv(l.op2)) {
        d.showFace = true;
        d.faceId = l.op2;
      }
      break;
    case LineKind::Choices:
      Add(d, ChoicesText(l), 450, true);
      break;
    case LineKind::VariableOperation:
      Add(d, VariableOperationText(l, true));
      if (l.op3 == 11)
        Add(d, "設定単位は " + (IsEv(l.op7) ? "イベント変数-" + EvNumber(l.op7) + " の値" : Dec(l.op7)), 475);
      break;
    case LineKind::Staging:
      StagingDetail(d, l);
      break;
    case LineKind::ExecuteCommand:
      Add(d, ExecuteCommandText(l, true));
      if (l.op1 <= 7) Add(d, "コマンドが成立すればイベント変数1に“1”が、それ以外の場合“0”が代入されます", 475);
      break;
    case LineKind::EndEvent: {
      static constexpr const char* kAfter[] = {"", "その後、ターンも終了します", "その後、月も終了します",
                                               "その後、エンディングに移行します"};
      Add(d, "この行に到達するとイベントは終了します");
      if (l.op1 != 0) Add(d, Pick(kAfter, l.op1), 475);
      break;
    }
    default:
      // The kinds whose detail is their list form, and unknown kinds (the marker).
      Add(d, LineListText(l));
      break;
  }
  return d;
}

const char* RowLabel(const EventLine& line, int row) { return row == 0 ? "イベント種別" : LineKindLabel(line.kind); }

std::string RowListText(const EventLine& line, int row) {
  return row == 0 ? std::string(TriggerName(line.kind)) : LineListText(line);
}

LineDetail RowDetail(const EventLine& line, int row) {
  if (row != 0) return LineDetailOf(line);
  LineDetail d;
  Add(d, TriggerSentence(line.kind));
  return d;
}
