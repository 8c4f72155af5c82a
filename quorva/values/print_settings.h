#pragma once
// What the PRINT window leaves for the printer output and the pie drawing.
// The settings last for one run; a reset document brings back mode 1 on LPT1.
#include <cstdint>

#include "platform/rtl/short_string.h"

namespace quorva {

struct PrintSettings {
  char PrintMode = '1';  // '1'..'6': Epson, LaserJet, CalComp, each upright then sideways
  char PrintPort = '1';  // '1'..'5': LPT1, LPT2, COM1, COM2, FILE
  rtl::ShortString<12> PrintFileName;
  rtl::ShortString<18> PrintDevice;
  rtl::ShortString<40> PrintDescription;
  int16_t LeftMargin = 0;
  int16_t TopMargin = 0;
  int16_t PrintDensity = 6;  // 6 upright (and CalComp), 0 sideways
  // The paper of a PDF print, in points (A4 unless the system says
  // otherwise).
  double PaperWidth = 595.28, PaperHeight = 841.89;
};

}  // namespace quorva
