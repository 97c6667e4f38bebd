// The window's picture of the screen: every device pixel a copy of the
// screen pixel under its centre, converted from the bottom-up 24-bit BGR
// surface into 32-bit pixels (0xFFRRGGBB), at the window scale times the
// display's own ratio. Nothing is smoothed; a factor that comes out whole
// repeats every pixel exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Surface;

class ScreenScaler {
 public:
  // A frame of frameWidth x frameHeight device pixels showing a source of
  // sourceWidth x sourceHeight screen pixels, factor device pixels to one
  // screen pixel. Returns false when it already was so (nothing to do).
  bool Prepare(int frameWidth, int frameHeight, int sourceWidth, int sourceHeight, double factor);
  // Writes the inclusive device rectangle dx0..dx1, dy0..dy1 of the frame
  // into 32-bit rows: device pixel (dx, dy) goes to rows + (dy + offsetY) *
  // bytesPerLine at column dx + offsetX. The rectangle lies inside the frame.
  void Fill(const Surface& source, uint8_t* rows, ptrdiff_t bytesPerLine, int offsetX, int offsetY, int dx0, int dy0,
            int dx1, int dy1) const;
  int FrameWidth() const { return frameWidth_; }
  int FrameHeight() const { return frameHeight_; }

 private:
  int frameWidth_ = 0, frameHeight_ = 0, sourceWidth_ = 0, sourceHeight_ = 0;
  double factor_ = 0;
  int whole_ = 0;  // the factor when it is a whole number from 1 to 4, else 0
  std::vector<int> sourceColumn_, sourceRow_;
  // Factors that are not whole: per chunk of four device pixels, the screen
  // pixel its window starts at and the mask that spreads the window.
  std::vector<int> chunkStart_;
  std::vector<uint8_t> chunkMask_;
  int usableChunks_ = 0;  // chunks 0 .. usableChunks_ - 1 may be read with a window
};
