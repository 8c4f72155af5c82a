#pragma once
// The parts of the program the menus work on, and the handler that carries
// out a chosen command (the program's dispatcher).
#include <functional>

#include "quorva/document/chart_document.h"
#include "quorva/menus/menu_tables.h"
#include "quorva/screen/console_context.h"

namespace quorva {

// Carries out the command item `item` of sub-menu `sub` (0: of the main menu
// itself) of main menu `main`.
using CommandHandler = std::function<void(int main, int sub, int item)>;

struct MenuContext : ConsoleContext {
  ChartDocument& Document;
  MenuTables& Menus;
  MenuEngine& Engine;
  HelpState& Help;
  const CommandHandler& Commands;
};

}  // namespace quorva
