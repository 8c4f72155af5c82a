// tapecalc: the desk calculator with its paper tape. Runs on the PC the
// platform makes of this machine: in a window, a terminal, or headless with
// a key script.
#include "platform/frontends/program_host.h"
#include "tapecalc/main_routine.h"

namespace {

constexpr char kDetails[] =
    "Parameters (only the first character counts, in any order):\n"
    "  D                  dollar mode: two fixed decimals, keyed like a cash register\n"
    "  E                  the 640x350 EGA screen instead of the 640x480 one\n"
    "\n"
    "Keys: digits and . to key a number; + - * / apply in the order keyed; = or\n"
    "Enter totals, S subtotals; Backspace, C clear entry, O over; D dollar/float;\n"
    "M store and R recall a memory register; P printer on/off; T tape scroller;\n"
    "Q quits. A click on a key of the face types it; Ctrl+Ins (Ctrl+C in the\n"
    "window) copies the tape; a pasted number is typed.\n"
    "\n"
    "The tape is printed on LPT1 (--lpt1=T; default /dev/usb/lp0 or /dev/lp0).\n";

int Run(pc::Machine& machine, const pc::ProgramArgs& args) {
  tapecalc::Tapecalc calculator(machine, args.positional);
  return tapecalc::RunTapecalc(calculator);
}

}  // namespace

int main(int argc, char** argv) {
  const pc::ProgramInfo info{"tapecalc", QV_VERSION, "[D] [E]", kDetails, {}, {}, QV_NOTICE};
  return pc::RunProgram(argc, argv, info, Run);
}
