/*
 * Repaints the data screen's heading and its whole grid from the document, the scroll offset and
 * the current file name. The frame and the blank rows go down first and the cell texts over them,
 * so a shorter text leaves nothing of an older one behind. No record is kept of what was drawn, so
 * a caller repaints after changing the offset.
 */
#include "quorva/forms/data_grid.h"

#include <string>

#include "platform/rtl/number_text.h"
#include "quorva/document/chart_cells.h"

namespace quorva {

namespace {

constexpr uint8_t kTextAttr = kDataTextAttr, kValueAttr = 0x1E;
constexpr int kFirstRow = 6, kShownRows = 15;

// A grid row: `left` at column 3, `right` at 77, `cross` at the inner bars
// 7, 17, ..., 67, and `run` between them.
std::string GridRow(char left, char cross, char right, char run) {
  std::string row(75, run);
  row.front() = left;
  row.back() = right;
  for (int bar = 7; bar <= 67; bar += 10) row[static_cast<std::size_t>(bar - 3)] = cross;
  return row;
}

// The chart type's item of the ChartType menu from its third character on.
std::string ChartTypeName(const MenuContext& q) {
  const auto& type = ChartType(q.Document);
  // Anything but a single letter A to M has no item; C, for one, picks item 3.
  if (type.size() != 1 || type.at1(1) < 'A' || type.at1(1) > 'M') return {};
  const auto& item = q.Menus.MainMenus[kChartTypeMenu].Items[type.at1(1) - 'A' + 1];
  // substr throws when it starts past the end, hence the cap for items shorter than two
  // characters.
  return std::string(item.view().substr(item.size() < 2 ? item.size() : 2, 27));
}

}  // namespace

void DrawDataGrid(FormContext& q) {
  auto& screen = q.Screen;
  const auto& doc = q.Document;
  // These blanks run to column 55, over the start of the file name's part at 47, so they have to
  // come before it.
  screen.PutText(std::string(39, ' '), 17, 22, kTextAttr);
  screen.PutText("Chart Type : " + ChartTypeName(q), 4, 22, kTextAttr);
  screen.PutText(" Current File:" + std::string(17, ' '), 47, 22, kTextAttr);
  screen.PutText(" Current File: " + q.CurrentFileName.str(), 47, 22, kTextAttr);

  const char h = '\xC4', v = '\xB3';
  screen.PutText(GridRow('\xDA', '\xC2', '\xBF', h), 3, 3, kTextAttr);
  const std::string fields = GridRow(v, v, v, ' ');
  screen.PutText(fields, 3, 4, kTextAttr);
  screen.PutText(GridRow('\xC3', '\xC5', '\xB4', h), 3, 5, kTextAttr);
  for (int r = 0; r < kShownRows; ++r) screen.PutText(fields, 3, kFirstRow + r, kTextAttr);
  screen.PutText(GridRow('\xC0', '\xC1', '\xD9', h), 3, kFirstRow + kShownRows, kTextAttr);

  screen.PutText("NAMES", 8, 4, kTextAttr);
  const int offset = q.Forms.RowOffset;
  for (int r = 1; r <= kShownRows; ++r)
    screen.PutText(rtl::StrInt(offset + r, 2) + ".", 4, kFirstRow + r - 1, kTextAttr);
  for (int r = 1; r <= kShownRows; ++r)
    screen.PutText(ValueName(doc, offset + r), 8, kFirstRow + r - 1, kValueAttr);
  // Set s stands in grid column s + 1: set 1 starts at screen column 18, set 6 at 68.
  for (int s = 1; s <= 6; ++s) {
    screen.PutText(SetLabel(doc, s), 10 * s + 8, 4, kValueAttr);
    for (int r = 1; r <= kShownRows; ++r)
      screen.PutText(Value(doc, s, offset + r), 10 * s + 8, kFirstRow + r - 1, kValueAttr);
  }
}

}  // namespace quorva
