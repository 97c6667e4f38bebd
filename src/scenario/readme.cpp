// The ReadMe of a scenario for distribution: 94 template lines in Shift-JIS with CR LF.
#include "scenario/readme.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/app_state.h"
#include "base/sjis.h"
#include "base/sjis_literal.h"
#include "platform/settings.h"
#include "platform/text_convert.h"
#include "platform/web_address.h"
#include "scenario/file.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"

namespace {

// Argument codes of the template: a ScenarioNames index, a Formulas index, or one of the texts.
enum : int {
  // The ranges do not overlap, so ArgumentText can tell the kinds apart by number alone: names
  // take 0 to 22, formulas 100 to 129, the texts 200 to 203. A longer table must stay clear of the
  // next range.
  kArgName = 0,       // + index 0..22
  kArgFormula = 100,  // + index 0..29
  kArgTitle = 200,
  kArgAuthor,
  kArgFileName,
  kArgDownload,
  // Lies outside both index ranges and has no case of its own in ArgumentText, so it yields an
  // empty text.
  kArgNone = -1,
};

// Entries left out of args become 0, which is kArgName + 0 and not kArgNone: a format with more
// placeholders than listed arguments would print ScenarioNames[0]. List one argument per
// placeholder, in the order of the text.
struct TemplateLine {
  const char* format;  // "%s" and "%d" take the arguments in order
  int args[5];
};

// Line 29 receives an argument but has no place for it: its text stays as it is.
constexpr TemplateLine kTemplate[kReadMeLineCount] = {
    {"【タイトル】%s", {kArgTitle}},                                                                       // 1
    {"【　作者　】%s", {kArgAuthor}},                                                                      // 2
    {"【　概要　】ハルモダン工房用のシナリオです", {kArgNone}},                                            // 3
    {"--------------------------------------------------------------------------------\r\n", {kArgNone}},  // 4
    {"●概要", {kArgNone}},                                                                                 // 5
    {"　これはハルモダン工房用のシナリオです。", {kArgNone}},                                              // 6
    {"　起動するためにはハルモダン工房が必要です。", {kArgNone}},                                          // 7
    {"　下記サイトより入手してください。", {kArgNone}},                                                    // 8
    {"　%s", {kArgDownload}},                                                                              // 9
    {"", {kArgNone}},                                                                                      // 10
    {"", {kArgNone}},                                                                                      // 11
    {"●起動方法", {kArgNone}},                                                                             // 12
    {"　ハルモダン工房を起動し「ゲーム開始」を選んで下さい。", {kArgNone}},                                // 13
    {"　ファイル選択ダイアログが表示されますので、\"%s\"を選んで下さい。", {kArgFileName}},                // 14
    {"", {kArgNone}},                                                                                      // 15
    {"", {kArgNone}},                                                                                      // 16
    {"●遊び方", {kArgNone}},                                                                               // 17
    {"　・タイトル画面", {kArgNone}},                                                                      // 18
    {"　　ゲーム開始後、最初に表示される画面です。", {kArgNone}},                                          // 19
    {"　　　[初めから]      ゲームを初めから開始します", {kArgNone}},                                      // 20
    {"　　　[続きから]      ゲームをセーブしたところから開始します", {kArgNone}},                          // 21
    {"　　　[観戦モード]    ゲームを観戦モードで開始します", {kArgNone}},                                  // 22
    {"　　　[タイトル]      ハルモダン工房のメインメニューに戻ります", {kArgNone}},                        // 23
    {"", {kArgNone}},                                                                                      // 24
    {"　・%s選択画面", {kArgName + 1}},                                                                    // 25
    {"　　「初めから」を選んだ場合、最初にマップから%sを選択して下さい。", {kArgName + 1}},                // 26
    {"", {kArgNone}},                                                                                      // 27
    {"　・ゲーム設定画面", {kArgNone}},                                                                    // 28
    {"　　「初めから」「観戦モード」を選んだ場合、ゲームの初期設定を行います。", {kArgName + 1}},          // 29
    {"", {kArgNone}},                                                                                      // 30
    {"　・ゲーム設定画面→[敵%sの思考レベル]", {kArgName + 1}},                                             // 31
    {"　　CPUの強さを選択して下さい。", {kArgNone}},                                                       // 32
    {"", {kArgNone}},                                                                                      // 33
    {"　・ゲーム設定画面→[CPU間の戦闘]", {kArgNone}},                                                      // 34
    {"　　CPU間で発生した戦闘について報告が必要であれば「可」を選択して下さい。", {kArgNone}},             // 35
    {"　　この設定はゲーム中でも変更できます。", {kArgNone}},                                              // 36
    {"", {kArgNone}},                                                                                      // 37
    {"　・ゲーム画面", {kArgNone}},                                                                        // 38
    {"　　ゲームが始まり、自分が統治している%sに順番が回ってくると命令を選択できます。", {kArgName + 3}},  // 39
    {"　　　[%s]        主に%s内のパラメータを上昇させるためのコマンドを表示します",
     {kArgName + 4, kArgName + 3}},                                                                // 40
    {"　　　[%s]        主に敵%sを奪うためのコマンドを表示します", {kArgName + 9, kArgName + 3}},  // 41
    {"　　　[外交]        同盟に関するコマンドを表示します", {kArgNone}},                          // 42
    {"　　　[情報]        全ての%sの情報を確認できます", {kArgName + 3}},                          // 43
    {"　　　[待機]        何も行いません", {kArgNone}},                                            // 44
    {"　　　[機能]        セーブ、ロードや、各種設定を行えます", {kArgNone}},                      // 45
    {"", {kArgNone}},                                                                              // 46
    {"　・ゲーム画面→%sコマンド", {kArgName + 4}},                                                 // 47
    {"　　　[%s]        %sを上昇させます。　%sの値の%d％分の%sが必要です",
     {kArgName + 5, kArgName + 15, kArgName + 15, kArgFormula + 8, kArgName + 13}},  // 48
    {"　　　[%s]        %sを上昇させます。　%sの値の%d％分の%sが必要です",
     {kArgName + 6, kArgName + 16, kArgName + 16, kArgFormula + 9, kArgName + 13}},  // 49
    {"　　　[%s]        %s、%sの輸送と、%sの移動を行えます",
     {kArgName + 7, kArgName + 13, kArgName + 14, kArgName + 2}},  // 50
    {"　　　[%s]        %sを売却します。　%s %d につき%s 1 になります",
     {kArgName + 8, kArgName + 14, kArgName + 14, kArgFormula + 11, kArgName + 13}},  // 51
    {"", {kArgNone}},                                                                 // 52
    {"　・ゲーム画面→%sコマンド", {kArgName + 9}},                                    // 53
    {"　　　[%s]        敵%sに攻め込めます", {kArgName + 10, kArgName + 3}},          // 54
    {"　　　[%s]        %sを上昇させます。　　%s 1 につき%s %d 必要になります",
     {kArgName + 11, kArgName + 17, kArgName + 17, kArgName + 13, kArgFormula + 10}},  // 55
    {"　　　[%s]        %sを上昇させます", {kArgName + 12, kArgName + 18}},            // 56
    {"", {kArgNone}},                                                                  // 57
    {"　・ゲーム画面→外交コマンド", {kArgNone}},                                       // 58
    {"　　　[同盟申込]    他の%sに同盟を申し込みます。　成功するとどちらかが破棄するまで%s出来ません",
     {kArgName + 1, kArgName + 10}},                                                                          // 59
    {"　　　[同盟破棄]    同盟を破棄します", {kArgNone}},                                                     // 60
    {"", {kArgNone}},                                                                                         // 61
    {"　・ゲーム画面→機能コマンド", {kArgNone}},                                                              // 62
    {"　　　[セーブ]      ゲームの現在の状態を記録します", {kArgNone}},                                       // 63
    {"　　　[ロード]      セーブしている記録を呼び出します", {kArgNone}},                                     // 64
    {"　　　[委任設定]    自分が統治している%sをCPUに委任したり、委任を解除できます", {kArgName + 3}},        // 65
    {"　　　[戦闘モード]  CPU間で発生した戦闘について報告が必要であれば「可」を選択して下さい", {kArgNone}},  // 66
    {"　　　[タイトル]    ハルモダン工房のメインメニューに戻ります", {kArgNone}},                             // 67
    {"", {kArgNone}},                                                                                         // 68
    {"　・ゲーム画面→戦闘コマンド", {kArgNone}},                                                              // 69
    {"　　　[戦闘]        戦闘を行います", {kArgNone}},                                                       // 70
    {"　　　[防衛]        双方の被害を抑える防衛戦闘を行います。　防衛側のみ選択できます", {kArgNone}},       // 71
    {"　　　[撤退]        撤退します。　攻撃側のみ選択できます", {kArgNone}},                                 // 72
    {"", {kArgNone}},                                                                                         // 73
    {"　・ゲーム画面→観戦コマンド", {kArgNone}},                                                              // 74
    {"　　　[一時停止]    一時停止します。　その後、下記のコマンドが選択できるようになります", {kArgNone}},   // 75
    {"　　　[戦闘モード]  CPU間で発生した戦闘について報告が必要であれば「可」を選択して下さい", {kArgNone}},  // 76
    {"　　　[確認の有無]  ゲーム中、様々な場面で確認とクリックを要求されます。　その確認の有効・無効を設定できます",
     {kArgNone}},                                                                          // 77
    {"　　　[タイトル]    ハルモダン工房のメインメニューに戻ります", {kArgNone}},          // 78
    {"　　　[再開]        一時停止を解除します", {kArgNone}},                              // 79
    {"", {kArgNone}},                                                                      // 80
    {"", {kArgNone}},                                                                      // 81
    {"●著作権について", {kArgNone}},                                                       // 82
    {"　このシナリオの著作権はシナリオ制作者である%sが保持しております。", {kArgAuthor}},  // 83
    {"　また、シナリオ内で使われている画像、音楽などの素材類についてはそれぞれの制作者が保持しております。",
     {kArgNone}},                                                                  // 84
    {"　その為、無断での転載、転用は一切禁止しております。", {kArgNone}},          // 85
    {"", {kArgNone}},                                                              // 86
    {"　ハルモダン工房本体及びその付属素材の著作権につきましては、", {kArgNone}},  // 87
    {"　ハルモダン工房本体に付属するドキュメントを御確認下さい。", {kArgNone}},    // 88
    {"", {kArgNone}},                                                              // 89
    {"", {kArgNone}},                                                              // 90
    {"●連絡先について", {kArgNone}},                                               // 91
    {"　ゲームに関する動作については下記宛てに御連絡下さい。", {kArgNone}},        // 92
    {"　　・E-Mail : ", {kArgNone}},                                               // 93
    {"　　・URL    : ", {kArgNone}},                                               // 94
};

// Numbers are returned as digits, so FormatLine need not tell "%s" from "%d". The tables and
// Settings.title are read at the moment of the call, so the ReadMe shows their current state.
std::string ArgumentText(int arg, const ReadMeTexts& t) {
  char buf[32];
  if (arg >= kArgName && arg < kArgName + kScenarioNameCount) {
    char name[kScenarioNameSize];
    SjisCopy(name, sizeof name, ScenarioNames[arg - kArgName]);
    return name;
  }
  if (arg >= kArgFormula && arg < kArgFormula + kFormulaCount) {
    // kArgFormula + 8 is code 108 and prints Formulas[8]. The cast gives "%d" the int it requires
    // whatever the table's element type; 32 bytes are ample for a sign and ten digits.
    std::snprintf(buf, sizeof buf, "%d", static_cast<int>(Formulas[arg - kArgFormula]));
    return buf;
  }
  switch (arg) {
    case kArgTitle: {
      char title[kNameSize];
      SjisCopy(title, sizeof title, Settings.title);
      return title;
    }
    case kArgAuthor:
      return t.author;
    case kArgFileName:
      return t.fileName;
    case kArgDownload:
      return t.downloadAddress;
    default:
      return "";
  }
}

// The line's text with each "%s" or "%d" replaced by the next argument, cut at
// 999 bytes (the 1000-byte line buffer) on a whole character.
std::string FormatLine(const TemplateLine& line, const ReadMeTexts& t) {
  // With the arguments kArgName + 5, + 15, + 15, kArgFormula + 8 and kArgName + 13, the five
  // placeholders take ScenarioNames[5], ScenarioNames[15] twice, Formulas[8] as a number, then
  // ScenarioNames[13]. A value used twice is therefore listed twice.
  std::string out;
  int next = 0;
  for (const char* p = line.format; *p; ++p) {
    // '%' is 0x25 and Shift-JIS trail bytes begin at 0x40, so a byte-wise search cannot hit half
    // of a character. On the last byte p[1] is the closing NUL, so the test stays inside the
    // string. A '%' followed by anything else is copied as it is.
    if (p[0] == '%' && (p[1] == 's' || p[1] == 'd')) {
      // A sixth placeholder would run past args, so it becomes empty text.
      int arg = next < 5 ? line.args[next] : kArgNone;
      ++next;
      // Inserted text goes straight to out and is not scanned again: a title containing "%s"
      // appears literally and takes no argument.
      out += ArgumentText(arg, t);
      ++p;
    } else {
      out += *p;
    }
  }
  // A lead byte left alone at the cut would pair with the CR that follows. When a two-byte
  // character starts at the 999th byte, the line ends at 998 bytes.
  if (out.size() > 999) out.resize(SjisWholeLength(out.c_str(), 999));
  return out;
}

// The conversion comes before the cap because the limit counts Shift-JIS bytes, and common kanji
// take three bytes in UTF-8 but two here. With a limit of 99, fifty kanji (100 bytes) shrink to
// forty-nine (98 bytes).
std::string CappedSjis(const std::string& utf8, size_t maxBytes) {
  std::string s = Utf8ToSjis(utf8);
  if (s.size() > maxBytes) s.resize(SjisWholeLength(s.c_str(), maxBytes));
  return s;
}

}  // namespace

std::string LoggedOnUserName() {
  // The account entry of the real user id comes first; the environment is only a fallback.
  // getpwuid returns storage that a later call may overwrite, and the return copies the name into
  // a string of its own.
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_name && pw->pw_name[0]) return pw->pw_name;
  // USER is tried before LOGNAME, and a variable set to an empty text counts as missing.
  for (const char* var : {"USER", "LOGNAME"})
    if (const char* v = std::getenv(var); v && v[0]) return v;
  return "";
}

ReadMeTexts CurrentReadMeTexts() {
  ReadMeTexts t;
  t.author = CappedSjis(LoggedOnUserName(), 99);
  // Not capped here: an overlong name is limited only by FormatLine, which would then cut the end
  // of the line it stands in.
  t.fileName = Utf8ToSjis(ScenarioFileName);  // file names are the file system's UTF-8
  // A download address from the settings takes precedence, and the web host is then not touched.
  std::string address = CurrentProgramSettings().readmeDownloadUrl;
  if (address.empty()) {
    // Without its own setting, the program's home page on the web server.
    // The shell sets the host at start-up; tools that run without it take the setting here.
    if (WebHost[0] == 0) SetWebHost(CurrentProgramSettings().webHost.c_str());
    char home[1000];
    // When no address can be formed, address stays empty and the template's download line shows
    // only its indent.
    if (FormWebAddress("/Harmodan/", home, sizeof home)) address = home;
  }
  // With 900 bytes plus the two of the full-width indent, the download line stays below
  // FormatLine's 999, so a long address is cut here and not there.
  t.downloadAddress = CappedSjis(address, 900);
  return t;
}

// Only three texts come through the parameter; names, formulas and the title come from the global
// tables, so those must be filled before the call.
std::string ReadMeText(const ReadMeTexts& texts) {
  std::string out;
  // Each entry of kTemplate must be written out: one left off the end would have a null format,
  // which FormatLine dereferences.
  for (const TemplateLine& line : kTemplate) {
    out += FormatLine(line, texts);
    // Added after the cut, so a line can reach 1001 bytes in the file. The template's dashed rule
    // has a CR LF of its own, and this second one leaves an empty line below it.
    out += "\r\n";
  }
  return out;
}

// The suffix is plain ASCII, so it needs no conversion to the file system's UTF-8.
bool ReadMePath(char* out, size_t outSize) { return ScenarioSiblingPath("_ReadMe.txt", out, outSize); }

// Nothing changes at the target until FileClose renames the temporary file over it, so an earlier
// ReadMe survives a failure in the steps before that.
int CreateReadMe() {
  char path[kFilePathSize];
  if (!ReadMePath(path, sizeof path)) return 0;
  File file;
  if (!FileOpen(&file, path, true)) return 0;
  std::string text = ReadMeText(CurrentReadMeTexts());
  // The result need not be checked: a short write marks the file as failed, and FileClose then
  // returns 0. The bytes go out unconverted, so the CR LF pairs reach the file as built.
  FileWrite(&file, text.data(), -1, text.size());
  return FileClose(&file);
}
