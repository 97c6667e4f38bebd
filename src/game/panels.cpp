// The information panel: country, character and faces panels drawn over the
// skin's background of the information area.
#include "game/panels.h"

#include <cstdio>
#include <cstring>

#include "base/app_state.h"
#include "base/sjis.h"
#include "game/map_view.h"
#include "gfx/picture.h"
#include "gfx/screen_regions.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "scenario/tables.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0xFF0000;
constexpr int kFaceSize = 64;

// Panel text: plain, 10 x 20.
void PanelText(const char* text, int x, int y, uint32_t colour = kWhite) {
  DrawText(&BackSurface, text, x, y, colour, 0, 10, 20, 0, "");
}

// A name or term field copied up to its NUL or its field's end, cut before a
// lone lead byte, so that the text drawn never runs past the field.
void FieldText(char* dst, size_t dstSize, const char* field, size_t fieldSize) {
  size_t limit = fieldSize < dstSize ? fieldSize : dstSize;
  size_t n = limit == 0 ? 0 : SjisWholeLength(field, limit - 1);
  std::memcpy(dst, field, n);
  dst[n] = '\0';
}

struct Name {
  char text[kNameSize];
};

Name CharacterName(uint32_t id) {
  Name n{};
  if (id < kCharacterCount) FieldText(n.text, sizeof n.text, Characters[id].name, sizeof Characters[id].name);
  return n;
}

Name CountryName(int country) {
  Name n{};
  FieldText(n.text, sizeof n.text, Countries[country].name, sizeof Countries[country].name);
  return n;
}

Name Term(int index) {
  Name n{};
  FieldText(n.text, sizeof n.text, ScenarioNames[index], sizeof ScenarioNames[index]);
  return n;
}

void CharacterFace(uint32_t character, int x, int y) {
  if (character < kCharacterCount) DrawFace(Characters[character].faceId, x, y);
}

// A caption in white over a black block: nine black copies at offsets 0..2,
// then the white text one pixel in.
void OutlinedCaption(const char* text, int x, int y) {
  for (int dy = 0; dy <= 2; ++dy)
    for (int dx = 0; dx <= 2; ++dx) PanelText(text, x + dx, y + dy, kBlack);
  PanelText(text, x + 1, y + 1, kWhite);
}

// Steps shared by the country and faces panels: both faces, the two lines of
// name and owner, and the great-king and king captions.
void DrawCountryHeader(int country) {
  const Country& c = Countries[country];
  CharacterFace(c.greatKing, 575, 45);
  CharacterFace(c.king, 705, 45);

  char line[160];
  Name name = CountryName(country);
  if (Settings.mapLabel == 1)
    std::snprintf(line, sizeof line, "%d:%s", country, name.text);
  else
    std::snprintf(line, sizeof line, "%s", name.text);
  PanelText(line, 515, 5);

  std::snprintf(line, sizeof line, "%s%s", CharacterName(c.greatKing).text, Term(kNameTerritory).text);
  PanelText(line, 515, 25);

  OutlinedCaption(Term(kNameGreatKing).text, 525, 89);
  OutlinedCaption(Term(kNameKing).text, 655, 89);
}

void ValueRow(int term, uint32_t value, int y) {
  char number[16];
  std::snprintf(number, sizeof number, "%d", static_cast<int32_t>(value));
  PanelText(Term(term).text, 525, y);
  PanelText(number, 615, y);
}

int Finish(int refresh) {
  if (refresh) PresentInfoArea();
  return 1;
}

}  // namespace

int DrawFace(uint32_t faceId, int x, int y) {
  if (faceId >= kFaceCount) return 0;
  char path[sizeof ProgramFolder + 64];
  std::snprintf(path, sizeof path, "%sEdit/Resource/Face%04u.sp", ProgramFolder, faceId);
  Surface face;
  if (!CreateSurface(&face, kFaceSize, kFaceSize, 24)) return 0;
  PictureRect rect;
  int ok = LoadSpritePack(&face, path, &rect);
  if (ok && rect.right > 0 && rect.bottom > 0)
    Blit(&BackSurface, x, y, rect.right, rect.bottom, &face, 0, 0, kBlitCopy);
  DestroySurface(&face);
  return ok;
}

int ShowCountryPanel(int country, int refresh) {
  if (!ScreenSurfacesReady()) return 0;
  RestoreInfoArea(0);
  if (country < 0 || country >= kCountryCount) return Finish(refresh);
  const Country& c = Countries[country];
  DrawCountryHeader(country);

  PanelText(Term(kNameKing).text, 525, 129);
  PanelText(CharacterName(c.king).text, 615, 129);

  if (c.invasionBan > 0) {
    char line[120];
    std::snprintf(line, sizeof line, "当地は %dヶ月%s不能", static_cast<int32_t>(c.invasionBan),
                  Term(kNameInvasion).text);
    PanelText(line, 525, 149, kRed);
  }

  ValueRow(kNameGold, c.gold, 169);
  ValueRow(kNameFood, c.food, 189);
  ValueRow(kNameDevelopment, c.development, 209);
  ValueRow(kNameSecurity, c.security, 229);
  ValueRow(kNameSoldiers, c.soldiers, 249);
  ValueRow(kNameTrainingLevel, c.training, 269);
  return Finish(refresh);
}

int ShowCharacterPanel(int character, int refresh) {
  if (!ScreenSurfacesReady()) return 0;
  RestoreInfoArea(0);
  if (character < 0 || character >= kCharacterCount) return Finish(refresh);
  const Character& ch = Characters[character];
  DrawFace(ch.faceId, 525, 15);
  PanelText(CharacterName(static_cast<uint32_t>(character)).text, 525, 99);
  ValueRow(kNameCombat, ch.combat, 139);
  ValueRow(kNamePoliticsValue, ch.politics, 159);
  ValueRow(kNameLeadership, ch.leadership, 179);
  ValueRow(kNameExperience, ch.experience, 199);
  return Finish(refresh);
}

int ShowFacesPanel(int country, int refresh) {
  if (!ScreenSurfacesReady()) return 0;
  RestoreInfoArea(0);
  if (country >= 0 && country < kCountryCount) DrawCountryHeader(country);
  return Finish(refresh);
}
