#pragma once
// One run of the chart program: every piece of its state, owned here.
#include "platform/machine/machine.h"
#include "quorva/console/console_utils.h"
#include "quorva/console/text_windows.h"
#include "quorva/core/chart_document.h"
#include "quorva/core/working_values.h"
#include "quorva/entry/form_memory.h"
#include "quorva/menus/menu_tables.h"
#include "quorva/print/print_settings.h"
#include "quorva/render/drawing_values.h"

namespace quorva {

struct Quorva {
  explicit Quorva(pc::Machine& m) : machine(m), Screen(m), Windows(Screen) {}
  Quorva(const Quorva&) = delete;
  Quorva& operator=(const Quorva&) = delete;

  pc::Machine& machine;
  ConsoleUtils Screen;
  TextWindows Windows;
  ChartDocument Document;
  SharedValues Shared;
  pc::TextFile ChartFile{machine.dos};  // every chart is read and written through it
  WorkingValues Working;
  DrawingValues Drawing;
  MenuTables Menus;
  MenuEngine Engine;
  HelpState Help;
  FormMemory Forms;
  PrintSettings Print;
};

}  // namespace quorva
