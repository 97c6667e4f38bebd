// Drawing of the line editor's box "内容".
#include "events/line_detail_box.h"

#include <cstdio>

#include "base/app_state.h"
#include "base/sjis.h"
#include "gfx/picture.h"
#include "gfx/surface.h"
#include "gfx/text.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr int kLineStep = 20;
constexpr int kWrapLimit = 759;  // a character that would end beyond this x goes to the next line

void ClearBox() {
  DrawShape(&BackSurface, kDetailBoxLeft, kDetailBoxTop, kDetailBoxRight, kDetailBoxBottom, 0x000000, kShapeFill);
}

}  // namespace

void DrawDetailPiece(const DetailPiece& piece) {
  int x = piece.x, y = piece.y;
  const char* p = piece.text.c_str();
  while (*p != 0) {
    size_t n = SjisCharLength(p);
    int width = n == 2 ? 2 * kCellWidth : kCellWidth;
    if (!piece.wrapped) {
      if (x + width - 1 > kDetailBoxRight) break;  // one line only: what does not fit stays out of the box
    } else if (x + width - 1 > kWrapLimit) {
      x = piece.wrapX;
      y += kLineStep;
    }
    if (y + kCellHeight - 1 > kDetailBoxBottom) break;
    char cell[3] = {p[0], n == 2 ? p[1] : '\0', '\0'};
    DrawText(&BackSurface, cell, x, y, kWhite, kTextPlain, kCellWidth, kCellHeight, 0, "");
    x += width;
    p += n;
  }
}

void DrawDetailBox(const LineDetail& detail) {
  ClearBox();
  for (int i = 0; i < detail.count; ++i) DrawDetailPiece(detail.pieces[i]);
  if (detail.showFace) {
    Surface face;
    if (CreateSurface(&face, 64, 64, 24) != 0) {
      char path[sizeof ProgramFolder + 64];
      std::snprintf(path, sizeof path, "%sEdit/Resource/Face%04u.sp", ProgramFolder, detail.faceId);
      if (LoadSpritePack(&face, path, nullptr) != 0) Blit(&BackSurface, 30, 475, 64, 64, &face, 0, 0, kBlitCopy);
      DestroySurface(&face);
    }
  }
  PresentRect(kDetailBoxLeft, kDetailBoxTop, kDetailBoxRight, kDetailBoxBottom);
}

void DrawHelpInBox(const char* help) {
  ClearBox();
  DetailPiece piece;
  piece.text = help;
  DrawDetailPiece(piece);
  PresentRect(kDetailBoxLeft, kDetailBoxTop, kDetailBoxRight, kDetailBoxBottom);
}
