// The ReadMe's 94 lines with default and renamed terms, its file, and the settings file it reads.
#include "scenario/readme.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/settings.h"
#include "platform/web_address.h"
#include "scenario/scenario_file.h"
#include "scenario/tables.h"
#include "test_support.h"

namespace {

// The file's lines as the template numbers them: element n is line n (element 0 unused).
std::vector<std::string> TemplateLines(const std::string& text) {
  std::vector<std::string> parts;
  size_t i = 0;
  // i may equal the size: a text that ends in CR LF then yields one more, empty part, which the
  // count of 96 in the first test includes.
  while (i <= text.size()) {
    size_t j = text.find("\r\n", i);
    if (j == std::string::npos) {
      parts.push_back(text.substr(i));
      break;
    }
    parts.push_back(text.substr(i, j - i));
    i = j + 2;
  }
  // Line 4 carries its own CR LF, so an empty part follows it.
  std::vector<std::string> lines = {""};
  for (size_t k = 0; k < parts.size(); ++k)
    if (k != 4) lines.push_back(parts[k]);
  return lines;
}

ReadMeTexts Texts() { return ReadMeTexts{"作者名", "X.hmd", "http://example.org/get"}; }

TEST(ReadMe, DefaultTermsAndFormulasFillTheTemplate) {
  ResetScenario();
  std::strcpy(Settings.title, "天下統一");
  std::string text = ReadMeText(Texts());
  ASSERT_GE(text.size(), 4u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  std::vector<std::string> parts;
  std::vector<std::string> l = TemplateLines(text);
  ASSERT_EQ(l.size(), 96u);  // 94 lines, then the empty rest after the last CR LF
  EXPECT_EQ(l[95], "");
  EXPECT_EQ(
      text.find("--------------------------------------------------------------------------------\r\n\r\n●概要\r\n"),
      text.find("-"));
  const std::pair<int, std::string> expected[] = {
      {1, "【タイトル】天下統一"},
      {2, "【　作者　】作者名"},
      {3, "【　概要　】ハルモダン工房用のシナリオです"},
      {4, std::string(80, '-')},
      {9, "　http://example.org/get"},
      {10, ""},
      {14, "　ファイル選択ダイアログが表示されますので、\"X.hmd\"を選んで下さい。"},
      {25, "　・大王選択画面"},
      {29, "　　「初めから」「観戦モード」を選んだ場合、ゲームの初期設定を行います。"},
      {40, "　　　[政治]        主に国内のパラメータを上昇させるためのコマンドを表示します"},
      {48, "　　　[土地開発]        開発度を上昇させます。　開発度の値の200％分の金が必要です"},
      {51, "　　　[食糧売却]        食糧を売却します。　食糧 10 につき金 1 になります"},
      {55, "　　　[徴兵]        兵士数を上昇させます。　　兵士数 1 につき金 10 必要になります"},
      {59, "　　　[同盟申込]    他の大王に同盟を申し込みます。　成功するとどちらかが破棄するまで侵攻出来ません"},
      {83, "　このシナリオの著作権はシナリオ制作者である作者名が保持しております。"},
      {93, "　　・E-Mail : "},
      {94, "　　・URL    : "},
  };
  for (const auto& [n, s] : expected) EXPECT_EQ(l[n], s) << "line " << n;
}

TEST(ReadMe, RenamedAndEmptyTermsStandInTheirPlaces) {
  ResetScenario();
  std::strcpy(ScenarioNames[kNameGreatKing], "皇帝");
  std::strcpy(ScenarioNames[kNameLandDevelopment], "開墾");
  ScenarioNames[kNameGold][0] = 0;
  std::memset(ScenarioNames[kNameDevelopment], 'd', 20);  // no NUL in the field: 19 bytes are used
  Formulas[8] = -5;
  std::vector<std::string> l = TemplateLines(ReadMeText(Texts()));
  EXPECT_EQ(l[1], "【タイトル】");
  EXPECT_EQ(l[26], "　　「初めから」を選んだ場合、最初にマップから皇帝を選択して下さい。");
  std::string d(19, 'd');
  EXPECT_EQ(l[48], "　　　[開墾]        " + d + "を上昇させます。　" + d + "の値の-5％分のが必要です");
  // The new name also appears inside a longer term, here after 敵.
  EXPECT_EQ(l[31], "　・ゲーム設定画面→[敵皇帝の思考レベル]");
}

TEST(ReadMe, FileBesideTheScenarioWithTheSettingsAddress) {
  std::string dir = FreshFolder("readme");
  ASSERT_EQ(std::system(("mkdir -p '" + dir + "config/harmodan'").c_str()), 0);
  // The spaces before the key, after the equals sign and at the end of the line must not reach the
  // address.
  const std::string ini = "# settings\nweb_host = example.org\n readme_download_url= https://dl.example.org/hm \n";
  WriteBytes(dir + "config/harmodan/harmodan.ini", std::vector<uint8_t>(ini.begin(), ini.end()));
  setenv("XDG_CONFIG_HOME", (dir + "config").c_str(), 1);
  // The reload makes the settings just written the current ones; it is needed again after each
  // later change of the file or the variable.
  ReloadProgramSettings();
  ResetScenario();
  // CreateReadMe takes folder and name from this split, which gives X_ReadMe.txt beside X.hmd.
  ASSERT_TRUE(SplitScenarioPath((dir + "X.hmd").c_str()));
  ASSERT_EQ(CreateReadMe(), 1);
  std::vector<uint8_t> first = ReadBytes(dir + "X_ReadMe.txt");
  std::string text(first.begin(), first.end());
  std::vector<std::string> l = TemplateLines(text);
  EXPECT_EQ(l[9], "　https://dl.example.org/hm");
  ASSERT_GE(l[2].size(), std::strlen("【　作者　】"));
  // The author is the name of the logged-on user, cut to at most 99 bytes.
  EXPECT_EQ(l[2], "【　作者　】" + LoggedOnUserName().substr(0, 99));
  std::strcpy(Settings.title, "2");
  ASSERT_EQ(CreateReadMe(), 1);  // replaces the first
  std::vector<uint8_t> second = ReadBytes(dir + "X_ReadMe.txt");
  EXPECT_EQ(TemplateLines(std::string(second.begin(), second.end()))[1], "【タイトル】2");
  // Without its own address, the home page on the web server.
  const std::string hostOnly = "web_host = example.org\n";
  WriteBytes(dir + "config/harmodan/harmodan.ini", std::vector<uint8_t>(hostOnly.begin(), hostOnly.end()));
  ReloadProgramSettings();
  // With no host set in the program, web_host from the file makes up the address.
  SetWebHost("");
  EXPECT_EQ(CurrentReadMeTexts().downloadAddress, "http://example.org/Harmodan/");
  ASSERT_TRUE(SplitScenarioPath((dir + "missing/X.hmd").c_str()));
  EXPECT_EQ(CreateReadMe(), 0);
  // Put back for the tests that follow in this process, which would otherwise read their settings
  // from this folder.
  unsetenv("XDG_CONFIG_HOME");
  ReloadProgramSettings();
}

TEST(Settings, KeyValueLines) {
  ProgramSettings s;
  ParseProgramSettings(
      "[harmodan]\n; comment\nweb_host=a.example\r\nsoundfont = /x/y.sf2\nwindow_scale=1.5\nunknown=1\nnoequals\n"
      "window_scale=3\nwindow_scale=1.5x\nreadme_download_url=\n",
      &s);
  EXPECT_EQ(s.webHost, "a.example");
  EXPECT_EQ(s.soundfont, "/x/y.sf2");
  EXPECT_EQ(s.windowScale, 1.5);  // 3 and "1.5x" are not one of the window's sizes and are ignored
  ParseProgramSettings("window_scale=2\n", &s);
  EXPECT_EQ(s.windowScale, 2);
  ParseProgramSettings("window_scale = auto\n", &s);
  EXPECT_EQ(s.windowScale, 0);
  EXPECT_EQ(s.readmeDownloadUrl, "");
  setenv("XDG_CONFIG_HOME", "/nonexistent-harmodan", 1);
  EXPECT_EQ(ProgramSettingsPath(), "/nonexistent-harmodan/harmodan/harmodan.ini");
  ReloadProgramSettings();
  EXPECT_EQ(CurrentProgramSettings().windowScale, 0);  // no file: the largest size that fits
  unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
