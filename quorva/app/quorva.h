#pragma once
// One run of the chart program: every piece of its state, owned here. Each
// layer below works on the parts it names (its context); the program object
// hands out those views of itself.
#include "platform/machine/machine.h"
#include "quorva/document/chart_document.h"
#include "quorva/files/file_context.h"
#include "quorva/forms/form_context.h"
#include "quorva/menus/menu_context.h"
#include "quorva/print/print_context.h"
#include "quorva/screen/console_utils.h"
#include "quorva/screen/text_windows.h"
#include "quorva/values/drawing_values.h"
#include "quorva/values/print_settings.h"
#include "quorva/values/working_values.h"

namespace quorva {

// The names of the chart's files that several parts of the program share:
// the chart in hand (shown on the data screen, offered by SAVE and GET,
// naming a print), the name the SAVE and GET windows were last given, and
// the chart named on the command line.
struct SharedValues {
  rtl::ShortString<12> CurrentFileName;
  rtl::ShortString<12> FileNameEntry;
  rtl::ShortString<12> StartupFileName;
};

struct Quorva {
  explicit Quorva(pc::Machine& m);
  Quorva(const Quorva&) = delete;
  Quorva& operator=(const Quorva&) = delete;

  pc::Machine& machine;
  ConsoleUtils Screen;
  TextWindows Windows;
  ChartDocument Document;
  KeyPair Keys;
  SharedValues Shared;
  pc::TextFile ChartFile{machine.dos};  // every chart is read and written through it
  WorkingValues Working;
  DrawingValues Drawing;
  MenuTables Menus;
  MenuEngine Engine;
  HelpState Help;
  FormMemory Forms;
  PrintSettings Print;
  CommandHandler Commands;  // the menus' commands go to DispatchCommand

  operator ConsoleContext&() { return forms_; }
  operator MenuContext&() { return forms_; }
  operator FormContext&() { return forms_; }
  operator const MenuContext&() const { return forms_; }
  operator FileContext&() { return files_; }
  operator PrintContext&() { return print_; }
  operator const PrintContext&() const { return print_; }

 private:
  ConsoleContext console() { return {machine, Screen, Windows, Keys}; }
  FileContext files() {
    return {console(), Document, ChartFile, Shared.CurrentFileName, Shared.FileNameEntry};
  }
  FormContext forms_{
      {console(), Document, Menus, Engine, Help, Commands}, Forms, Shared.CurrentFileName};
  FileContext files_ = files();
  PrintContext print_{files(), Print, Working, Drawing};
};

// The document to its defaults, with everything that belongs to a document:
// no current file, the print settings (mode 1 on LPT1), the input data
// form's field and the grid scrolled to the top.
void ResetDocument(Quorva& q);

}  // namespace quorva
