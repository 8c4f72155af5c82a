/*
 * Brings up graphics on a blue screen, zeroes the registers, hands control to the key loop, and
 * returns to text mode once that loop ends.
 */
#include "tapecalc/main_routine.h"

#include "tapecalc/calc_engine.h"
#include "tapecalc/face.h"
#include "tapecalc/memory_registers.h"

namespace tapecalc {

int RunTapecalc(Tapecalc& t) {
  pc::Graphics& gr = t.machine.graphics;
  StartGraphics(t);
  gr.setfillstyle(pc::gfx::SolidFill, 1);
  gr.bar(0, 0, t.Face.ScreenMaxX, t.Face.ScreenMaxY);
  gr.setcolor(0);
  ClearMemories(t);
  // ShowMemories leaves this same fill and justification behind.
  gr.setfillstyle(pc::gfx::SolidFill, 15);
  gr.settextjustify(pc::gfx::RightText, pc::gfx::BottomText);
  RunCalculator(t);
  gr.closegraph();
  gr.restorecrtmode();
  return 0;
}

}  // namespace tapecalc
