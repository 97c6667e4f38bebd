// Japanese literals in the sources are UTF-8 and compiled to Shift-JIS with
// -fexec-charset=CP932. A compiler that ignored the flag would give texts of
// the wrong widths everywhere, so the build fails instead.
#pragma once

#ifndef HARMODAN_UTF8_LITERALS
static_assert(sizeof("工房") == 5 && static_cast<unsigned char>("工房"[0]) == 0x8D &&
                  static_cast<unsigned char>("工房"[1]) == 0x48,
              "Japanese literals must be compiled to Shift-JIS (-fexec-charset=CP932)");
#endif
