#pragma once
// The parts of the program the forms work on: the menus' parts and what the
// forms remember between their uses.
#include "quorva/forms/form_memory.h"
#include "quorva/menus/menu_context.h"

namespace quorva {

struct FormContext : MenuContext {
  FormMemory& Forms;
};

}  // namespace quorva
