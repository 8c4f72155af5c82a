/*
 * Paints the whole data screen in layers: the framed window first, then the banner, top bar, grid
 * and status line.
 */
#include "quorva/app/data_screen.h"

#include "quorva/forms/data_grid.h"
#include "quorva/menus/menu_engine.h"

namespace quorva {

void ShowMainScreen(FormContext& q) {
  q.Windows.OpenWindow(1, 1, 25, q.Engine.Screen.Columns, kDataTextAttr, kDataFrameAttr, 3, "");
  q.Screen.PutText(kBanner, 3, 25, kDataFrameAttr);
  q.Windows.WriteAt(1, 3, kDataFrameAttr, q.Engine.TopBarText);
  DrawDataGrid(q);
  ShowStatusLine(q, 1);
}

}  // namespace quorva
