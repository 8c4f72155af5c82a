#pragma once
// The parts of the program the forms work on: the menus' parts, what the
// forms remember between their uses and the name of the chart's file (the
// data screen shows it).
#include "platform/rtl/short_string.h"
#include "quorva/forms/form_memory.h"
#include "quorva/menus/menu_context.h"

namespace quorva {

// How a form was left: with Esc, with F2 (which closes the menus too, with
// PopRequested) or with "/" (which opens the top bar, with MainRequested).
enum class FormExit : uint8_t { Back, LeaveMenus, TopBar };

struct FormContext : MenuContext {
  FormMemory& Forms;
  const rtl::ShortString<12>& CurrentFileName;
};

}  // namespace quorva
