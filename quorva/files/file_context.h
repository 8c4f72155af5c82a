#pragma once
// The parts of the program the file dialogs work on: the text screen, the
// document and the one text file every chart is read and written through.
#include "platform/dos/dos.h"
#include "quorva/document/chart_document.h"
#include "quorva/screen/console_context.h"

namespace quorva {

struct FileContext : ConsoleContext {
  ChartDocument& Document;
  pc::TextFile& ChartFile;
};

}  // namespace quorva
