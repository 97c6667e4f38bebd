// The shell's dialog helpers over the platform layer.
#pragma once

#include <cstddef>

constexpr size_t kPathBufferSize = 260;

// Shows the open-file dialog (saveStyle false) or the save-as dialog (true)
// with the filter (pairs of display text and pattern, each NUL-terminated,
// ended by an empty text) and the title. The 260-byte buffer is cleared first
// and receives the chosen path, which callers open unchanged. True when the
// user confirmed.
bool RunFileDialog(bool saveStyle, const char* title, const char* filter, char* buffer);

// Right and bottom of the desktop.
void GetDesktopSize(int* width, int* height);
