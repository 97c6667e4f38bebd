// File dialog and desktop size, through the platform layer.
#include "shell/dialogs.h"

#include <cstring>

#include "platform/platform.h"

bool RunFileDialog(bool saveStyle, const char* title, const char* filter, char* buffer) {
  std::memset(buffer, 0, kPathBufferSize);
  return Platform().FileDialog(saveStyle, title, filter, buffer, kPathBufferSize);
}

void GetDesktopSize(int* width, int* height) { Platform().GetDesktopSize(width, height); }
