#pragma once
// The parts of the program the menus work on, and the handler that carries
// out a chosen command (the program's dispatcher).
#include <cstdint>
#include <functional>

#include "quorva/document/chart_document.h"
#include "quorva/menus/menu_tables.h"
#include "quorva/screen/console_context.h"

namespace quorva {

// What the program does once a menu command is carried out.
enum class NextStep : uint8_t {
  Stay,        // the menus, or the data screen, go on
  DataScreen,  // the data screen is shown afresh, the menus opened at View
  ShowChart,   // the chart is drawn on the screen
  PrintChart,  // the chart is drawn as the printer takes it, then printed
  Quit,
};

// Carries out the command item `item` of sub-menu `sub` (0: of the main menu
// itself) of main menu `main`. A step other than Stay closes the menus (the
// command has asked for that with PopRequested) and PullMenus returns it.
using CommandHandler = std::function<NextStep(int main, int sub, int item)>;

struct MenuContext : ConsoleContext {
  ChartDocument& Document;
  MenuTables& Menus;
  MenuEngine& Engine;
  HelpState& Help;
  const CommandHandler& Commands;
};

}  // namespace quorva
