/*
 * Takes a layout's warnings in order and holds the program at each until a key is pressed. Each
 * kind picks its own mix of painting, beep and console text; the page and look passed down are
 * used only for the platform warning. The code only reports: the resets the messages speak of are
 * not made here.
 */
#include "quorva/app/chart_warnings.h"

#include <string>
#include <string_view>

#include "quorva/render/graphics_setup.h"
#include "quorva/render/page_layout.h"

namespace quorva {

namespace {

// The fallback is only text for the message. The last line is written without a line end, so the
// cursor stays behind the prompt, and the beep is left to the caller.
void RoomMessage(Quorva& q, std::string_view rooms, int limit, std::string_view fallback) {
  pc::Console& con = q.machine.console;
  con.Write(" ");
  con.Write(rooms);
  con.Write(" exceed acceptable limits (");
  con.Write(std::to_string(limit));
  con.WriteLn(").");
  con.Write(" They have been temporarily reset to their defaults (");
  con.Write(fallback);
  con.WriteLn(").");
  con.Write(" Press any key to continue...");
  q.Screen.WaitKey();
}

void ShowChartWarning(Quorva& q, const ChartWarning& warning, const ChartPage& page,
                      const ChartLook& look) {
  pc::Graphics& g = q.machine.graphics;
  pc::Console& con = q.machine.console;
  switch (warning.Kind) {
    case ChartWarningKind::NegativeStack:
      PaintNegativeStackWarning(g);
      q.Screen.Beep();
      q.Screen.WaitKey();
      g.clearviewport();
      break;
    case ChartWarningKind::TopBottomRooms:
      q.Screen.Beep();
      RoomMessage(q, "TopRoom plus BottomRoom", warning.Limit, "45");
      break;
    case ChartWarningKind::LeftRightRooms:
      q.Screen.Beep();
      // Moves off the line where an earlier room message left the cursor, so that the two messages
      // do not run together.
      con.WriteLn();
      RoomMessage(q, "LeftRoom plus RightRoom", warning.Limit, "60");
      break;
    case ChartWarningKind::PlatformTooDeep:
      // The page the platform did not fit on shows under the message.
      PaintPage(g, page, look);
      q.Screen.Beep();
      con.WriteLn("Platform cannot fit into current \"room\" settings.");
      con.WriteLn("Temporarily resetting Platform to 12.");
      con.Write("Press any key to continue ...");
      q.Screen.WaitKey();
      // Removes the page painted for this message, so that it does not lie under what is drawn
      // next.
      g.clearviewport();
      break;
  }
}

}  // namespace

void ShowChartWarnings(Quorva& q, const ChartWarnings& warnings, const ChartPage& page,
                       const ChartLook& look) {
  for (const ChartWarning& warning : warnings) ShowChartWarning(q, warning, page, look);
}

}  // namespace quorva
