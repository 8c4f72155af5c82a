#pragma once
// The parts of the program the file dialogs work on: the text screen, the
// document, the one text file every chart is read and written through, and
// the names of the chart's file: the one it came from or was last saved to,
// and the one the SAVE and GET windows were last given.
#include "platform/dos/dos.h"
#include "platform/rtl/short_string.h"
#include "quorva/document/chart_document.h"
#include "quorva/screen/console_context.h"

namespace quorva {

struct FileContext : ConsoleContext {
  ChartDocument& Document;
  pc::TextFile& ChartFile;
  rtl::ShortString<12>& CurrentFileName;
  rtl::ShortString<12>& FileNameEntry;
};

}  // namespace quorva
