// The text form of the scenario tables, written and read.
//
// One statement a line; "#" outside a string starts a comment.
//   harmodan-scenario-text 1                 the first statement
//   setting FIELD VALUE
//   character ID FIELD=VALUE ...             character * colour=C: the colour of every character no line names
//   country ID FIELD=VALUE ...               routes=3,5,-,7 ("-" an empty slot, empty slots at the end left out)
//   music ROW FIELD=VALUE ...
//   formula I VALUE, term I "TEXT", maximum I VALUE, cpu I VALUE
//   event ID name="TEXT" trigger=KIND
//   line N KIND [OP1 ... OP10] ["TEXT"]      a line of the last event; operands left out are 0
// Numbers are decimal (negative ones too) or 0x hexadecimal. Strings are in
// double quotes with the escapes \\, \" and \xHH; everything else in them is
// UTF-8, converted to Shift-JIS character by character. A byte field is
// written whole without its trailing NULs, so what a name holds after its NUL
// (or in a record's padding) comes back as \x00 and the bytes that follow.
// Whatever is not written is zero; a country line's routes default to empty.
#include "tools/hmdtool/scenario_text.h"

#include <iconv.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "scenario/tables.h"

namespace {

constexpr const char* kHeader = "harmodan-scenario-text";
constexpr int kTextVersion = 1;

const char* U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// ---- Shift-JIS <-> UTF-8, one character at a time

bool IsLeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Converts the whole input or fails. reversibleOnly: a conversion iconv calls
// irreversible counts as a failure.
bool Iconv(iconv_t cd, const char* in, size_t n, std::string* out, bool reversibleOnly) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char buffer[16];
  char* src = const_cast<char*>(in);
  size_t left = n;
  char* dst = buffer;
  size_t room = sizeof buffer;
  size_t r = iconv(cd, &src, &left, &dst, &room);
  if (r == static_cast<size_t>(-1) || left != 0) return false;
  if (reversibleOnly && r != 0) return false;
  out->assign(buffer, static_cast<size_t>(dst - buffer));
  return true;
}

struct Codec {
  iconv_t toUtf8 = reinterpret_cast<iconv_t>(-1);
  iconv_t toSjis = reinterpret_cast<iconv_t>(-1);
  // The UTF-8 of each one- and two-byte Shift-JIS character, computed once:
  // 0 not yet, 1 converts both ways to the same bytes, 2 does not.
  std::unique_ptr<uint8_t[]> state{new uint8_t[0x10000 + 0x100]()};
  std::unique_ptr<std::string[]> utf8{new std::string[0x10000 + 0x100]};
  std::map<std::string, std::string> sjisOf;  // UTF-8 character -> Shift-JIS bytes ("" = none)

  Codec() {
    toUtf8 = iconv_open("UTF-8", "CP932");
    toSjis = iconv_open("CP932", "UTF-8");
  }
  ~Codec() {
    if (toUtf8 != reinterpret_cast<iconv_t>(-1)) iconv_close(toUtf8);
    if (toSjis != reinterpret_cast<iconv_t>(-1)) iconv_close(toSjis);
  }

  // The UTF-8 of the character in p[0..n) (n 1 or 2), or null when it does not
  // come back to the same bytes.
  const std::string* ToUtf8(const uint8_t* p, size_t n) {
    const size_t key = n == 1 ? 0x10000 + p[0] : (size_t(p[0]) << 8 | p[1]);
    if (state[key] == 0) {
      std::string u, back;
      const char* in = reinterpret_cast<const char*>(p);
      bool ok = Iconv(toUtf8, in, n, &u, true) && Iconv(toSjis, u.data(), u.size(), &back, true) &&
                back == std::string(in, n);
      // C1 controls (U+0080..U+009F) would be invisible in the text: escaped instead.
      if (ok && u.size() == 2 && static_cast<uint8_t>(u[0]) == 0xC2 && static_cast<uint8_t>(u[1]) < 0xA0) ok = false;
      state[key] = ok ? 1 : 2;
      if (ok) utf8[key] = u;
    }
    return state[key] == 1 ? &utf8[key] : nullptr;
  }

  // The Shift-JIS bytes of one UTF-8 character; false when it has none.
  bool ToSjis(const std::string& character, std::string* out) {
    auto it = sjisOf.find(character);
    if (it == sjisOf.end()) {
      std::string s;
      if (!Iconv(toSjis, character.data(), character.size(), &s, false)) s.clear();
      it = sjisOf.emplace(character, s).first;
    }
    *out = it->second;
    return !out->empty();
  }
};

Codec& TheCodec() {
  static Codec codec;
  return codec;
}

void AppendHex(std::string* out, uint8_t b) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\x%02X", b);
  *out += buf;
}

// n bytes as a quoted string.
std::string Quote(const void* data, size_t n) {
  const auto* p = static_cast<const uint8_t*>(data);
  Codec& codec = TheCodec();
  std::string out = "\"";
  size_t i = 0;
  while (i < n) {
    const uint8_t b = p[i];
    if (b == '\\' || b == '"') {
      out += '\\';
      out += static_cast<char>(b);
      i += 1;
    } else if (b < 0x20 || b == 0x7F) {
      AppendHex(&out, b);
      i += 1;
    } else if (b < 0x80) {
      out += static_cast<char>(b);
      i += 1;
    } else {
      const size_t len = IsLeadByte(b) && i + 1 < n ? 2 : 1;
      if (const std::string* u = codec.ToUtf8(p + i, len)) {
        out += *u;
        i += len;
      } else {
        AppendHex(&out, b);  // the byte that follows goes its own way
        i += 1;
      }
    }
  }
  out += '"';
  return out;
}

// A field's bytes without its trailing NULs.
size_t TrimmedSize(const void* data, size_t n) {
  const auto* p = static_cast<const uint8_t*>(data);
  while (n > 0 && p[n - 1] == 0) --n;
  return n;
}

bool AllZero(const void* data, size_t n) { return TrimmedSize(data, n) == 0; }

// A u32 in decimal, or in hexadecimal for "none" (0xFFFF) and variable references.
std::string Number(uint32_t v) {
  char buf[16];
  if (v == kNone || v >= 0xF0000000u)
    std::snprintf(buf, sizeof buf, "0x%X", v);
  else
    std::snprintf(buf, sizeof buf, "%u", v);
  return buf;
}

std::string Hex(uint32_t v, int digits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%0*X", digits, v);
  return buf;
}

std::string Signed(int32_t v) { return std::to_string(v); }

// ---- record fields

// kPadding: bytes written as escapes only (padding holds no text).
enum class FieldType : uint8_t { kU32, kHex6, kHex2, kBytes, kPadding, kRoutes, kU8 };

struct FieldDesc {
  const char* name;
  size_t offset;
  size_t size;
  FieldType type;
};

constexpr FieldDesc kCharacterFields[] = {
    {"name", offsetof(Character, name), kNameSize, FieldType::kBytes},
    {"namePad", offsetof(Character, namePad), 2, FieldType::kPadding},
    {"combat", offsetof(Character, combat), 4, FieldType::kU32},
    {"politics", offsetof(Character, politics), 4, FieldType::kU32},
    {"leadership", offsetof(Character, leadership), 4, FieldType::kU32},
    {"experience", offsetof(Character, experience), 4, FieldType::kU32},
    {"faceId", offsetof(Character, faceId), 4, FieldType::kU32},
    {"colour", offsetof(Character, colour), 4, FieldType::kHex6},
};

constexpr FieldDesc kCountryFields[] = {
    {"name", offsetof(Country, name), kNameSize, FieldType::kBytes},
    {"namePad", offsetof(Country, namePad), 2, FieldType::kPadding},
    {"gold", offsetof(Country, gold), 4, FieldType::kU32},
    {"food", offsetof(Country, food), 4, FieldType::kU32},
    {"development", offsetof(Country, development), 4, FieldType::kU32},
    {"security", offsetof(Country, security), 4, FieldType::kU32},
    {"soldiers", offsetof(Country, soldiers), 4, FieldType::kU32},
    {"training", offsetof(Country, training), 4, FieldType::kU32},
    {"king", offsetof(Country, king), 4, FieldType::kU32},
    {"greatKing", offsetof(Country, greatKing), 4, FieldType::kU32},
    {"invasionBan", offsetof(Country, invasionBan), 4, FieldType::kU32},
    {"x", offsetof(Country, x), 4, FieldType::kU32},
    {"y", offsetof(Country, y), 4, FieldType::kU32},
    {"routes", offsetof(Country, routes), 4 * kRouteCount, FieldType::kRoutes},
    {"regionId", offsetof(Country, regionId), 4, FieldType::kU32},
    {"iconId", offsetof(Country, iconId), 4, FieldType::kU32},
};

constexpr FieldDesc kMusicFields[] = {
    {"bgmId", offsetof(MusicAssignment, bgmId), 4, FieldType::kU32},
    {"purpose", offsetof(MusicAssignment, purpose), 4, FieldType::kHex2},
    {"targetId", offsetof(MusicAssignment, targetId), 4, FieldType::kU32},
};

// Settings are written one field a line, every field but the padding always.
struct SettingDesc {
  FieldDesc field;
  bool padding;
};
constexpr SettingDesc kSettingFields[] = {
    {{"startYear", offsetof(ScenarioSettings, startYear), 4, FieldType::kU32}, false},
    {{"startMonth", offsetof(ScenarioSettings, startMonth), 4, FieldType::kU32}, false},
    {{"capitalFallRule", offsetof(ScenarioSettings, capitalFallRule), 1, FieldType::kU8}, false},
    {{"battleBackground", offsetof(ScenarioSettings, battleBackground), 1, FieldType::kU8}, false},
    {{"pad1", offsetof(ScenarioSettings, pad1), 2, FieldType::kPadding}, true},
    {{"kingDeathPercent", offsetof(ScenarioSettings, kingDeathPercent), 4, FieldType::kU32}, false},
    {{"invasionBanMonths", offsetof(ScenarioSettings, invasionBanMonths), 4, FieldType::kU32}, false},
    {{"maxBattleDays", offsetof(ScenarioSettings, maxBattleDays), 4, FieldType::kU32}, false},
    {{"foodPerSoldierPercent", offsetof(ScenarioSettings, foodPerSoldierPercent), 4, FieldType::kU32}, false},
    {{"attackerLimit", offsetof(ScenarioSettings, attackerLimit), 1, FieldType::kU8}, false},
    {{"defenderLimit", offsetof(ScenarioSettings, defenderLimit), 1, FieldType::kU8}, false},
    {{"mapLabel", offsetof(ScenarioSettings, mapLabel), 1, FieldType::kU8}, false},
    {{"turnOrder", offsetof(ScenarioSettings, turnOrder), 1, FieldType::kU8}, false},
    {{"title", offsetof(ScenarioSettings, title), kNameSize, FieldType::kBytes}, false},
    {{"pad2", offsetof(ScenarioSettings, pad2), 2, FieldType::kPadding}, true},
    {{"mapTextSize", offsetof(ScenarioSettings, mapTextSize), 4, FieldType::kU32}, false},
    {{"mapTextPosition", offsetof(ScenarioSettings, mapTextPosition), 1, FieldType::kU8}, false},
    {{"routeDisplay", offsetof(ScenarioSettings, routeDisplay), 1, FieldType::kU8}, false},
    {{"pad3", offsetof(ScenarioSettings, pad3), 2, FieldType::kPadding}, true},
};

uint32_t LoadU32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// The field's value as text; empty when the field is zero (or, for routes, all empty).
std::string FieldText(const FieldDesc& f, const uint8_t* record) {
  const uint8_t* p = record + f.offset;
  switch (f.type) {
    case FieldType::kU32: {
      uint32_t v = LoadU32(p);
      return v ? Number(v) : "";
    }
    case FieldType::kHex6: {
      uint32_t v = LoadU32(p);
      return v ? Hex(v, 6) : "";
    }
    case FieldType::kHex2: {
      uint32_t v = LoadU32(p);
      return v ? Hex(v, 2) : "";
    }
    case FieldType::kU8:
      return p[0] ? std::to_string(p[0]) : "";
    case FieldType::kBytes: {
      size_t n = TrimmedSize(p, f.size);
      return n ? Quote(p, n) : "";
    }
    case FieldType::kPadding: {
      size_t n = TrimmedSize(p, f.size);
      if (n == 0) return "";
      std::string out = "\"";
      for (size_t i = 0; i < n; ++i) AppendHex(&out, p[i]);
      return out + '"';
    }
    case FieldType::kRoutes: {
      int last = kRouteCount - 1;
      while (last >= 0 && LoadU32(p + 4 * last) == kNone) --last;
      std::string out;
      for (int k = 0; k <= last; ++k) {
        uint32_t v = LoadU32(p + 4 * k);
        if (k) out += ',';
        out += v == kNone ? std::string("-") : Number(v);
      }
      return out;
    }
  }
  return "";
}

template <size_t N>
void AppendFields(std::string* out, const FieldDesc (&fields)[N], const void* record) {
  for (const FieldDesc& f : fields) {
    std::string v = FieldText(f, static_cast<const uint8_t*>(record));
    if (v.empty()) continue;
    *out += ' ';
    *out += f.name;
    *out += '=';
    *out += v;
  }
}

// ---- kinds and triggers by name

constexpr const char* kLineKindNames[16] = {"Empty",       "ShowText",         "Branch",
                                            "SetAlliance", "RegionParameters", "CountryParameters",
                                            "FaceImage",   "Choices",          "VariableOperation",
                                            "Staging",     "ExecuteCommand",   "CharacterParameters",
                                            "GameSetting", "EventControl",     nullptr,
                                            "EndEvent"};

constexpr const char* kTriggerNames[9] = {"Invalid", "Opening", "MonthStart",  "TurnStart", "TurnEnd",
                                          "Ending",  "Title",   "BattleStart", "BattleEnd"};

std::string KindText(uint32_t kind) {
  if (kind < 16 && kLineKindNames[kind]) return kLineKindNames[kind];
  return std::to_string(kind);
}

std::string TriggerText(uint32_t kind) {
  if (kind < 9) return kTriggerNames[kind];
  return std::to_string(kind);
}

// ---- comments for the value tables

const char8_t* const kFormulaLabels[kFormulaCount] = {
    u8"侵攻時戦闘ダメージ式 戦闘力 %",
    u8"侵攻時戦闘ダメージ式 統率力 %",
    u8"侵攻時戦闘ダメージ式 経験値 %",
    u8"侵攻時戦闘ダメージ式 訓練度 %",
    u8"侵攻時防衛ダメージ式 戦闘力 %",
    u8"侵攻時防衛ダメージ式 統率力 %",
    u8"侵攻時防衛ダメージ式 経験値 %",
    u8"侵攻時防衛ダメージ式 訓練度 %",
    u8"土地開発費用 開発度ｘ %",
    u8"市街視察費用 治安度ｘ %",
    u8"徴兵費用 兵士１＝金",
    u8"食糧売却価格 金１＝食糧",
    u8"(未使用)",
    u8"土地開発成果式 政治力 %",
    u8"土地開発成果式 統率力 %",
    u8"土地開発成果式 経験値 %",
    u8"(未使用)",
    u8"市街視察成果式 政治力 %",
    u8"市街視察成果式 統率力 %",
    u8"市街視察成果式 経験値 %",
    u8"訓練成果式 戦闘力 %",
    u8"(未使用)",
    u8"訓練成果式 統率力 %",
    u8"訓練成果式 経験値 %",
    u8"攻撃側最大兵士数算出式 戦闘力 %",
    u8"攻撃側最大兵士数算出式 政治力 %",
    u8"攻撃側最大兵士数算出式 統率力 %",
    u8"防御側最大兵士数算出式 戦闘力 %",
    u8"防御側最大兵士数算出式 政治力 %",
    u8"防御側最大兵士数算出式 統率力 %",
};

const char8_t* const kMaximumLabels[kParameterMaximumCount] = {u8"金",     u8"食糧",   u8"開発度", u8"治安度",
                                                               u8"兵士数", u8"訓練度", u8"経験値"};

// ---- writing

void ExportSettings(std::string* out) {
  *out += U8(u8"\n# ゲーム設定\n");
  const auto* record = reinterpret_cast<const uint8_t*>(&Settings);
  for (const SettingDesc& s : kSettingFields) {
    std::string v = FieldText(s.field, record);
    if (v.empty() && s.padding) continue;
    if (v.empty()) v = s.field.type == FieldType::kBytes ? "\"\"" : "0";
    *out += "setting ";
    *out += s.field.name;
    *out += ' ';
    *out += v;
    *out += '\n';
  }
}

void ExportCharacters(std::string* out) {
  *out += U8(u8"\n# キャラ\n");
  // Characters that hold nothing but one colour (0xFFFFFF in most scenarios)
  // are left to one "character *" line.
  std::map<uint32_t, int> colours;
  auto onlyColour = [](const Character& c) {
    Character copy = c;
    copy.colour = 0;
    return AllZero(&copy, sizeof copy);
  };
  for (const Character& c : Characters)
    if (onlyColour(c) && c.colour != 0) colours[c.colour] += 1;
  uint32_t common = 0;
  int best = 1;
  for (auto [colour, count] : colours)
    if (count > best) common = colour, best = count;
  if (common) *out += "character * colour=" + Hex(common, 6) + '\n';
  for (int id = 0; id < kCharacterCount; ++id) {
    const Character& c = Characters[id];
    const bool unlisted = common ? onlyColour(c) && c.colour == common : AllZero(&c, sizeof c);
    if (unlisted) continue;
    *out += "character " + std::to_string(id);
    AppendFields(out, kCharacterFields, &c);
    *out += '\n';
  }
}

void ExportCountries(std::string* out) {
  *out += U8(u8"\n# 国\n");
  for (int i = 0; i < kCountryCount; ++i) {
    const Country& c = Countries[i];
    if (AllZero(&c, sizeof c)) continue;
    *out += "country " + std::to_string(i);
    AppendFields(out, kCountryFields, &c);
    *out += '\n';
  }
}

void ExportValueTables(std::string* out) {
  *out += U8(u8"\n# 音楽設定\n");
  for (int r = 0; r < kMusicAssignmentCount; ++r) {
    const MusicAssignment& m = MusicAssignments[r];
    if (AllZero(&m, sizeof m)) continue;
    *out += "music " + std::to_string(r);
    AppendFields(out, kMusicFields, &m);
    *out += '\n';
  }
  *out += U8(u8"\n# 各種計算式\n");
  for (int i = 0; i < kFormulaCount; ++i)
    if (Formulas[i])
      *out += "formula " + std::to_string(i) + ' ' + Signed(Formulas[i]) + "  # " + U8(kFormulaLabels[i]) + '\n';
  *out += U8(u8"\n# 各種名称\n");
  for (int i = 0; i < kScenarioNameCount; ++i) {
    size_t n = TrimmedSize(ScenarioNames[i], kScenarioNameSize);
    if (n) *out += "term " + std::to_string(i) + ' ' + Quote(ScenarioNames[i], n) + '\n';
  }
  *out += U8(u8"\n# 各種パラメータ最大値\n");
  for (int i = 0; i < kParameterMaximumCount; ++i)
    if (ParameterMaxima[i])
      *out += "maximum " + std::to_string(i) + ' ' + Signed(ParameterMaxima[i]) + "  # " + U8(kMaximumLabels[i]) + '\n';
  *out += U8(u8"\n# CPU思考(強い)の設定\n");
  for (int i = 0; i < kCpuThinkingCount; ++i)
    if (CpuThinking[i]) *out += "cpu " + std::to_string(i) + ' ' + Signed(CpuThinking[i]) + '\n';
}

std::string LineText(int lineNo, const EventLine& l, bool kindAsNumber) {
  std::string out = "line " + std::to_string(lineNo) + ' ' + (kindAsNumber ? std::to_string(l.kind) : KindText(l.kind));
  int last = 10;
  while (last > 0 && LineOperand(const_cast<EventLine&>(l), last) == 0) --last;
  for (int k = 1; k <= last; ++k) out += ' ' + Number(LineOperand(const_cast<EventLine&>(l), k));
  size_t n = strnlen(l.text, sizeof l.text);
  if (n) out += ' ' + Quote(l.text, n);
  return out;
}

void ExportEvents(std::string* out, std::string (*lineComment)(int, int)) {
  *out += U8(u8"\n# イベント\n");
  for (int e = 0; e < kEventCount; ++e) {
    const Event& ev = Events[e];
    const size_t nameSize = strnlen(ev.name, sizeof ev.name);
    bool any = nameSize > 0;
    for (const EventLine& l : ev.lines) any = any || l.kind != 0;
    if (!any) continue;
    *out += "event " + std::to_string(e);
    if (nameSize) *out += " name=" + Quote(ev.name, nameSize);
    *out += " trigger=" + TriggerText(ev.lines[0].kind) + '\n';
    const EventLine& head = ev.lines[0];
    if (head.kind != 0) {
      EventLine rest = head;
      rest.kind = 0;
      if (!AllZero(&rest, offsetof(EventLine, text)) || rest.text[0] != 0) *out += LineText(0, head, true) + '\n';
    }
    for (int n = 1; n < kEventLineCount; ++n) {
      const EventLine& l = ev.lines[n];
      if (l.kind == 0) continue;
      *out += LineText(n, l, false);
      if (lineComment) {
        std::string c = lineComment(e, n);
        if (!c.empty()) *out += "  # " + c;
      }
      *out += '\n';
    }
  }
}

// ---- reading

struct Token {
  std::string key;    // before "=", or empty
  std::string value;  // the bare word, or a string's Shift-JIS bytes
  bool quoted = false;
};

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool Run(std::string* error);

 private:
  bool Fail(const std::string& what) {
    error_ = "line " + std::to_string(lineNo_) + ": " + what;
    return false;
  }
  bool Tokenize(std::string_view line);
  bool ReadString(std::string_view line, size_t* pos, std::string* out);
  bool ParseNumber(const Token& t, const char* what, int64_t lo, int64_t hi, int64_t* out);
  bool ParseU32(const Token& t, const char* what, uint32_t* out) {
    int64_t v;
    if (!ParseNumber(t, what, INT32_MIN, UINT32_MAX, &v)) return false;
    *out = static_cast<uint32_t>(v);
    return true;
  }
  bool ParseIndex(size_t token, const char* table, int count, int* out);
  bool Once(std::map<std::string, int>* seen, const std::string& what);
  bool SetField(const FieldDesc* fields, size_t count, uint8_t* record, const Token& t, const char* table);
  template <size_t N>
  bool SetFields(const FieldDesc (&fields)[N], uint8_t* record, size_t first, const char* table) {
    std::map<std::string, int> seen;
    for (size_t i = first; i < tokens_.size(); ++i) {
      const Token& t = tokens_[i];
      if (t.key.empty())
        return Fail(std::string("expected FIELD=VALUE in the ") + table + " line, found \"" + t.value + "\"");
      if (!Once(&seen, t.key)) return false;
      if (!SetField(fields, N, record, t, table)) return false;
    }
    return true;
  }
  bool Statement();

  std::string_view text_;
  int lineNo_ = 0;
  std::vector<Token> tokens_;
  std::string error_;
  bool sawHeader_ = false;
  int event_ = -1;
  std::map<std::string, int> given_;  // "character 5" -> the line that gave it
  bool characterGiven_[kCharacterCount] = {};
  uint32_t defaultColour_ = 0;
  bool lineGiven_[kEventLineCount] = {};
};

bool Reader::ReadString(std::string_view line, size_t* pos, std::string* out) {
  Codec& codec = TheCodec();
  size_t i = *pos + 1;  // after the opening quote
  out->clear();
  while (i < line.size()) {
    const auto c = static_cast<uint8_t>(line[i]);
    if (c == '"') {
      *pos = i + 1;
      return true;
    }
    if (c == '\\') {
      if (i + 1 >= line.size()) break;
      const char e = line[i + 1];
      if (e == '\\' || e == '"') {
        *out += e;
        i += 2;
        continue;
      }
      auto hexDigit = [](char h) {
        return h >= '0' && h <= '9'   ? h - '0'
               : h >= 'a' && h <= 'f' ? h - 'a' + 10
               : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                      : -1;
      };
      if (e == 'x' && i + 3 < line.size()) {
        int hi = hexDigit(line[i + 2]);
        int lo = hexDigit(line[i + 3]);
        if (hi >= 0 && lo >= 0) {
          *out += static_cast<char>(hi * 16 + lo);
          i += 4;
          continue;
        }
      }
      return Fail("expected \\\\, \\\" or \\x and two hexadecimal digits after a backslash in a string");
    }
    if (c < 0x20) return Fail("a control character in a string (write it as \\xHH)");
    size_t len = c < 0x80 ? 1 : c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
    if (len == 0 || i + len > line.size()) return Fail("a string that is not valid UTF-8");
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<uint8_t>(line[i + k]) & 0xC0) != 0x80) return Fail("a string that is not valid UTF-8");
    if (len == 1) {
      *out += static_cast<char>(c);
    } else {
      std::string sjis, ch(line.substr(i, len));
      if (!codec.ToSjis(ch, &sjis)) return Fail("\"" + ch + "\" has no Shift-JIS form (write its bytes as \\xHH)");
      *out += sjis;
    }
    i += len;
  }
  return Fail("a string without its closing \"");
}

bool Reader::Tokenize(std::string_view line) {
  tokens_.clear();
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;
    Token t;
    if (c == '"') {
      t.quoted = true;
      if (!ReadString(line, &i, &t.value)) return false;
    } else {
      size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '"' &&
             line[i] != '#')
        ++i;
      std::string word(line.substr(start, i - start));
      size_t eq = word.find('=');
      if (eq != std::string::npos) {
        t.key = word.substr(0, eq);
        t.value = word.substr(eq + 1);
        if (t.key.empty()) return Fail("expected a field name before \"=\"");
        if (t.value.empty()) {
          if (i >= line.size() || line[i] != '"') return Fail("expected a value after \"" + t.key + "=\"");
          t.quoted = true;
          if (!ReadString(line, &i, &t.value)) return false;
        }
      } else {
        t.value = word;
      }
    }
    if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
      return Fail("expected a space after a string");
    tokens_.push_back(t);
  }
  return true;
}

bool Reader::ParseNumber(const Token& t, const char* what, int64_t lo, int64_t hi, int64_t* out) {
  const std::string& s = t.value;
  bool ok = !t.quoted && !s.empty();
  size_t i = 0;
  bool negative = false;
  if (ok && s[0] == '-') negative = true, i = 1;
  int base = 10;
  if (ok && s.size() > i + 2 && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) base = 16, i += 2;
  ok = ok && i < s.size();
  int64_t v = 0;
  for (; ok && i < s.size(); ++i) {
    const char c = s[i];
    int d = c >= '0' && c <= '9'                 ? c - '0'
            : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10
            : base == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
    if (d < 0) ok = false;
    v = v * base + d;
    if (v > (int64_t(1) << 33)) ok = false;
  }
  if (negative) v = -v;
  if (!ok || v < lo || v > hi)
    return Fail(std::string("expected ") + what + " (a number from " + std::to_string(lo) + " to " +
                std::to_string(hi) + "), found \"" + s + "\"");
  *out = v;
  return true;
}

bool Reader::ParseIndex(size_t token, const char* table, int count, int* out) {
  if (token >= tokens_.size()) return Fail(std::string("expected the ") + table + " number after \"" + table + "\"");
  int64_t v;
  std::string what = std::string("a ") + table + " number";
  if (!ParseNumber(tokens_[token], what.c_str(), 0, count - 1, &v)) return false;
  *out = static_cast<int>(v);
  return true;
}

bool Reader::Once(std::map<std::string, int>* seen, const std::string& what) {
  auto it = seen->find(what);
  if (it != seen->end()) return Fail(what + " is given twice (first on line " + std::to_string(it->second) + ")");
  (*seen)[what] = lineNo_;
  return true;
}

bool Reader::SetField(const FieldDesc* fields, size_t count, uint8_t* record, const Token& t, const char* table) {
  const FieldDesc* f = nullptr;
  for (size_t i = 0; i < count; ++i)
    if (t.key == fields[i].name) f = &fields[i];
  if (!f) {
    std::string names;
    for (size_t i = 0; i < count; ++i) names += std::string(i ? ", " : "") + fields[i].name;
    return Fail(std::string("\"") + t.key + "\" is no field of a " + table + " (expected one of " + names + ")");
  }
  uint8_t* p = record + f->offset;
  switch (f->type) {
    case FieldType::kU32:
    case FieldType::kHex6:
    case FieldType::kHex2: {
      uint32_t v;
      if (!ParseU32(t, f->name, &v)) return false;
      std::memcpy(p, &v, 4);
      return true;
    }
    case FieldType::kU8: {
      int64_t v;
      if (!ParseNumber(t, f->name, 0, 255, &v)) return false;
      p[0] = static_cast<uint8_t>(v);
      return true;
    }
    case FieldType::kBytes:
    case FieldType::kPadding:
      if (!t.quoted) return Fail(std::string("expected a string in double quotes for ") + f->name);
      if (t.value.size() > f->size)
        return Fail(std::string(f->name) + " is " + std::to_string(t.value.size()) +
                    " bytes in Shift-JIS, more than its field holds (" + std::to_string(f->size) + ")");
      std::memset(p, 0, f->size);
      // A fixed-size field, zero-filled first: a text of its full size has no NUL, as stored files hold it.
      std::memcpy(p, t.value.data(), t.value.size());  // NOLINT(bugprone-not-null-terminated-result)
      return true;
    case FieldType::kRoutes: {
      uint32_t slots[kRouteCount];
      for (uint32_t& s : slots) s = kNone;
      size_t start = 0;
      int k = 0;
      const std::string& s = t.value;
      while (start <= s.size()) {
        size_t comma = s.find(',', start);
        std::string item = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (k >= kRouteCount) return Fail("routes holds at most 10 slots");
        if (item != "-") {
          Token it;
          it.value = item;
          if (!ParseU32(it, "a country number or - in routes", &slots[k])) return false;
        }
        ++k;
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
      std::memcpy(p, slots, sizeof slots);
      return true;
    }
  }
  return true;
}

bool Reader::Statement() {
  const std::string& word = tokens_[0].value;
  if (tokens_[0].quoted || !tokens_[0].key.empty()) return Fail("expected a statement word at the start of the line");
  if (!sawHeader_) {
    int64_t v;
    if (word != kHeader || tokens_.size() != 2 || !ParseNumber(tokens_[1], "the text version", 1, 1, &v))
      return Fail(std::string("expected \"") + kHeader + " " + std::to_string(kTextVersion) + "\" first");
    sawHeader_ = true;
    return true;
  }
  auto expectCount = [&](size_t n, const char* form) {
    if (tokens_.size() == n) return true;
    return Fail(std::string("expected ") + form);
  };
  if (word == "setting") {
    if (!expectCount(3, "setting FIELD VALUE")) return false;
    Token t = tokens_[2];
    if (!t.key.empty()) return Fail("expected setting FIELD VALUE");
    t.key = tokens_[1].value;
    if (!Once(&given_, "setting " + t.key)) return false;
    FieldDesc fields[sizeof kSettingFields / sizeof kSettingFields[0]];
    size_t n = 0;
    for (const SettingDesc& s : kSettingFields) fields[n++] = s.field;
    return SetField(fields, n, reinterpret_cast<uint8_t*>(&Settings), t, "setting");
  }
  if (word == "character") {
    if (tokens_.size() >= 2 && tokens_[1].value == "*" && !tokens_[1].quoted) {
      if (!Once(&given_, "character *")) return false;
      if (tokens_.size() != 3 || tokens_[2].key != "colour") return Fail("expected character * colour=COLOUR");
      return ParseU32(tokens_[2], "colour", &defaultColour_);
    }
    int id;
    if (!ParseIndex(1, "character", kCharacterCount, &id)) return false;
    if (!Once(&given_, "character " + std::to_string(id))) return false;
    characterGiven_[id] = true;
    return SetFields(kCharacterFields, reinterpret_cast<uint8_t*>(&Characters[id]), 2, "character");
  }
  if (word == "country") {
    int id;
    if (!ParseIndex(1, "country", kCountryCount, &id)) return false;
    if (!Once(&given_, "country " + std::to_string(id))) return false;
    for (uint32_t& r : Countries[id].routes) r = kNone;
    return SetFields(kCountryFields, reinterpret_cast<uint8_t*>(&Countries[id]), 2, "country");
  }
  if (word == "music") {
    int row;
    if (!ParseIndex(1, "music", kMusicAssignmentCount, &row)) return false;
    if (!Once(&given_, "music " + std::to_string(row))) return false;
    return SetFields(kMusicFields, reinterpret_cast<uint8_t*>(&MusicAssignments[row]), 2, "music row");
  }
  struct ValueTable {
    const char* word;
    int32_t* values;
    int count;
  };
  const ValueTable tables[] = {{"formula", Formulas, kFormulaCount},
                               {"maximum", ParameterMaxima, kParameterMaximumCount},
                               {"cpu", CpuThinking, kCpuThinkingCount}};
  for (const ValueTable& v : tables) {
    if (word != v.word) continue;
    int i;
    if (!ParseIndex(1, v.word, v.count, &i)) return false;
    if (!expectCount(3, (std::string(v.word) + " INDEX VALUE").c_str())) return false;
    if (!Once(&given_, std::string(v.word) + " " + std::to_string(i))) return false;
    int64_t value;
    if (!tokens_[2].key.empty()) return Fail(std::string("expected ") + v.word + " INDEX VALUE");
    if (!ParseNumber(tokens_[2], "a value", INT32_MIN, UINT32_MAX, &value)) return false;
    v.values[i] = static_cast<int32_t>(static_cast<uint32_t>(value));
    return true;
  }
  if (word == "term") {
    int i;
    if (!ParseIndex(1, "term", kScenarioNameCount, &i)) return false;
    if (!expectCount(3, "term INDEX \"TEXT\"")) return false;
    if (!Once(&given_, "term " + std::to_string(i))) return false;
    Token t = tokens_[2];
    if (!t.key.empty()) return Fail("expected term INDEX \"TEXT\"");
    t.key = "text";
    const FieldDesc f = {"text", 0, kScenarioNameSize, FieldType::kBytes};
    return SetField(&f, 1, reinterpret_cast<uint8_t*>(ScenarioNames[i]), t, "term");
  }
  if (word == "event") {
    int id;
    if (!ParseIndex(1, "event", kEventCount, &id)) return false;
    if (!Once(&given_, "event " + std::to_string(id))) return false;
    event_ = id;
    std::memset(lineGiven_, 0, sizeof lineGiven_);
    Event& e = Events[id];
    std::map<std::string, int> seen;
    for (size_t i = 2; i < tokens_.size(); ++i) {
      const Token& t = tokens_[i];
      if (!Once(&seen, t.key.empty() ? t.value : t.key)) return false;
      if (t.key == "name") {
        const FieldDesc f = {"name", 0, kNameSize, FieldType::kBytes};
        if (!SetField(&f, 1, reinterpret_cast<uint8_t*>(e.name), t, "event")) return false;
      } else if (t.key == "trigger") {
        uint32_t kind = kNone;
        for (uint32_t k = 0; k < 9; ++k)
          if (t.value == kTriggerNames[k]) kind = k;
        if (kind == kNone && !ParseU32(t,
                                       "a trigger (Invalid, Opening, MonthStart, TurnStart, TurnEnd, Ending, "
                                       "Title, BattleStart, BattleEnd or a number)",
                                       &kind))
          return false;
        e.lines[0].kind = kind;
      } else {
        return Fail("expected name=\"TEXT\" or trigger=KIND in the event line, found \"" +
                    (t.key.empty() ? t.value : t.key) + "\"");
      }
    }
    return true;
  }
  if (word == "line") {
    if (event_ < 0) return Fail("a line before any event (expected event ID first)");
    int n;
    if (!ParseIndex(1, "line", kEventLineCount, &n)) return false;
    if (lineGiven_[n])
      return Fail("line " + std::to_string(n) + " of event " + std::to_string(event_) + " is given twice");
    if (tokens_.size() < 3) return Fail("expected line N KIND [OPERANDS] [\"TEXT\"]");
    lineGiven_[n] = true;
    EventLine& l = Events[event_].lines[n];
    const uint32_t trigger = l.kind;
    std::memset(&l, 0, sizeof l);
    uint32_t kind = kNone;
    for (uint32_t k = 0; k < 16; ++k)
      if (kLineKindNames[k] && tokens_[2].value == kLineKindNames[k] && !tokens_[2].quoted) kind = k;
    if (kind == kNone && !ParseU32(tokens_[2], "a line kind (ShowText ... EndEvent, or a number)", &kind)) return false;
    if (n == 0 && kind != trigger)
      return Fail("line 0 must hold the event's trigger (" + std::to_string(trigger) + ")");
    if (kind == 0) return Fail("an empty line (kind 0) is left out of the text, not written");
    l.kind = kind;
    size_t i = 3;
    int op = 1;
    for (; i < tokens_.size() && !tokens_[i].quoted; ++i, ++op) {
      if (!tokens_[i].key.empty()) return Fail("expected an operand, found \"" + tokens_[i].key + "=\"");
      if (op > 10) return Fail("a line holds at most 10 operands");
      if (!ParseU32(tokens_[i], "an operand", &LineOperand(l, op))) return false;
    }
    if (i < tokens_.size()) {
      const std::string& text = tokens_[i].value;
      if (!tokens_[i].key.empty() || i + 1 != tokens_.size())
        return Fail("expected the line's text in double quotes at the end of the line");
      if (text.size() > sizeof l.text)
        return Fail("the text is " + std::to_string(text.size()) + " bytes in Shift-JIS, more than a line holds (200)");
      std::memcpy(l.text, text.data(), text.size());
    }
    return true;
  }
  return Fail(
      "expected a statement (setting, character, country, music, formula, term, maximum, cpu, event or "
      "line), found \"" +
      word + "\"");
}

bool Reader::Run(std::string* error) {
  size_t start = 0;
  while (start < text_.size()) {
    size_t end = text_.find('\n', start);
    if (end == std::string_view::npos) end = text_.size();
    std::string_view line = text_.substr(start, end - start);
    ++lineNo_;
    if (lineNo_ == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);  // a UTF-8 byte order mark
    if (!Tokenize(line) || (!tokens_.empty() && !Statement())) {
      *error = error_;
      return false;
    }
    start = end + 1;
  }
  if (!sawHeader_) {
    ++lineNo_;
    Fail(std::string("expected \"") + kHeader + " " + std::to_string(kTextVersion) + "\" (the text is empty)");
    *error = error_;
    return false;
  }
  if (defaultColour_)
    for (int id = 0; id < kCharacterCount; ++id)
      if (!characterGiven_[id]) Characters[id].colour = defaultColour_;
  return true;
}

}  // namespace

std::string ExportScenarioText(std::string (*lineComment)(int event, int line)) {
  std::string out =
      U8(u8"# ハルモダン工房 シナリオのテキスト形式（hmdtool export-text が書き、import-text が読みます）\n");
  out += std::string(kHeader) + " " + std::to_string(kTextVersion) + "\n";
  ExportSettings(&out);
  ExportCharacters(&out);
  ExportCountries(&out);
  ExportValueTables(&out);
  ExportEvents(&out, lineComment);
  return out;
}

bool ImportScenarioText(std::string_view text, std::string* error) {
  ClearScenarioTables(true);
  auto reader = std::make_unique<Reader>(text);
  return reader->Run(error);
}
