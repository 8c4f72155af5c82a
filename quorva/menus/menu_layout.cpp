// Sizes, colours, hot letters, sides and positions of every menu, input area
// and help panel, derived from the tree just built.
#include <algorithm>
#include <string>
#include <string_view>

#include "quorva/menus/help.h"
#include "quorva/menus/menu_engine.h"

namespace quorva {

namespace {

constexpr int kTextAreaFixedTop = 19;  // the 40-character text area sits low

uint8_t Byte(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

char HotLetterOf(std::string_view text) {
  const std::string first = UpperCase(text.substr(0, 1));
  return first.empty() ? '\0' : first[0];
}

// Two rows of the height are the frame's. The width adds six columns to the longest item, so the
// 28 characters of "H. Horizontal Stacked 3D Bar" give 34.
void SizeMenu(MenuRecord& m, uint8_t attr, uint8_t hiliteAttr, uint8_t frameAttr,
              uint8_t frameKind) {
  m.Height = Byte(m.Count + 2);
  std::size_t longest = 0;
  std::string hot;
  for (int k = 1; k <= m.Count; ++k) {
    longest = std::max(longest, m.Items[k].size());
    // A note still takes its place in the string, as a zero character, so letter k keeps belonging
    // to item k.
    hot.push_back(m.Kind[k] == kNoteItem ? '\0' : HotLetterOf(m.Items[k].view()));
  }
  m.HotLetters = hot;
  m.Width = Byte(static_cast<int>(longest) + 6);
  m.Attr = attr;
  m.HiliteAttr = hiliteAttr;
  m.FrameAttr = frameAttr;
  m.FrameKind = frameKind;
  m.Hilite = m.DefaultHilite;
  if (m.Mode == 1 && m.Chosen >= 1 && m.Chosen <= m.Count) m.Marked[m.Chosen] = 1;
}

// The longer of label and prompt decides both the width and where the field starts: an
// 11-character prompt with a 40-character field gives width 57 and offset 15.
void SizeInput(InputDescriptor& d, const MenuScreen& s) {
  d.Height = 4;
  const int m = static_cast<int>(std::max(d.CurrentLabel.size(), d.Prompt.size()));
  d.Width = Byte(m + 6 + d.FieldLength);
  d.FieldOffset = Byte(m + 4);
  d.Attr = s.InputAttr;
  d.FrameAttr = s.InputFrameAttr;
  d.FrameKind = s.InputFrameKind;
}

void LayOutTopBar(MenuContext& q) {
  const MenuScreen& s = q.Engine.Screen;
  std::string bar;
  std::string hot;
  for (MenuRecord& m : q.Menus.MainMenus) {
    m.Top = Byte(s.MainTop);
    int left = static_cast<int>(bar.size()) + 4;
    m.BarColumn = Byte(left + 1);
    bar += "   ";
    bar += m.Title.view();
    hot.push_back(HotLetterOf(m.Title.view()));
    // Only the window moves, not its title. On 80 columns Quit wants column 70 with width 10; 80
    // exceeds 79, so it opens at 69.
    if (left + m.Width > s.Columns - 1) left = s.Columns - 1 - m.Width;
    m.Left = Byte(left);
  }
  const auto barWidth = static_cast<std::size_t>(s.Columns - 4);
  if (bar.size() < barWidth) bar.append(barWidth - bar.size(), ' ');
  q.Engine.TopBarText = bar;
  q.Engine.MainHotLetters = hot;
}

// The width of what item k opens: its input area or its sub-menu.
int TargetWidth(const MenuTables& menus, const MenuRecord& m, int k) {
  if (m.Kind[k] == kInputItem) return menus.InputDescriptors[m.Target[k]].Width;
  return menus.SubMenus[m.Target[k]].Width;
}

int FreeRight(const MenuScreen& s, const MenuRecord& m) {
  return s.Columns - (m.Left + m.Width - 1);
}

// Children open on the side where more of them fit, the right on a tie.
void ChooseSide(const MenuContext& q, MenuRecord& m) {
  const int l = m.Left;
  const int r = FreeRight(q.Engine.Screen, m);
  const int most = std::max(l, r);
  int onRight = 0, onLeft = 0;
  for (int k = 1; k <= m.Count; ++k) {
    if (m.Kind[k] != kInputItem && m.Kind[k] != kSubMenuItem) continue;
    const int w = TargetWidth(q.Menus, m, k);
    // A child wider than both sides counts for neither.
    if (w > most) continue;
    if (w <= r) ++onRight;
    if (w <= l) ++onLeft;
  }
  m.Side = onRight >= onLeft ? kSideRight : kSideLeft;
}

void SetChoiceColours(MenuContext& q) {
  const MenuScreen& s = q.Engine.Screen;
  // Has to run after SizeMenu, which gives these menus the ordinary sub-menu colours.
  for (int i : {kAnnotationValuesMenu, kAnnotationNamesMenu, kAnnotationPercentMenu,
                kAnnotationLabelsMenu, kRoomMenu}) {
    MenuRecord& m = q.Menus.SubMenus[i];
    m.Attr = s.ChoiceAttr;
    m.HiliteAttr = s.ChoiceHiliteAttr;
    m.FrameAttr = s.ChoiceFrameAttr;
  }
}

void PlaceChildren(MenuContext& q, const MenuRecord& m) {
  const MenuScreen& s = q.Engine.Screen;
  for (int k = 1; k <= m.Count; ++k) {
    if (m.Kind[k] == kSubMenuItem) {
      // When several items open the same sub-menu, its record keeps the place computed for the
      // last of them.
      MenuRecord& child = q.Menus.SubMenus[m.Target[k]];
      const int left = m.Side == kSideRight ? m.Left + m.Width - 2 : m.Left - (child.Width - 2);
      int top = m.Top + k;
      // On 25 rows, a ten-row child wanted at row 15 moves up to 14 and ends on row 23, just above
      // the status row.
      if (top + child.Height > s.Rows - 2) top = s.Rows - child.Height - 1;
      child.Left = Byte(left);
      child.Top = Byte(top);
    } else if (m.Kind[k] == kInputItem) {
      InputDescriptor& d = q.Menus.InputDescriptors[m.Target[k]];
      const int room = m.Side == kSideRight ? FreeRight(s, m) : m.Left;
      // One menu without room is enough to fix the place of an area that several menus share.
      if (d.Width > room) {
        d.FixedTop = Byte((s.Rows - d.Height) / 2 + 1);
        d.FixedLeft = Byte((s.Columns - d.Width) / 2 + 1);
      }
    }
  }
}

}  // namespace

// Each step uses the results of earlier ones: the top bar and the sides need the widths, and the
// children need their parent's side and position. Main menus are therefore placed before
// sub-menus.
void LayoutMenus(MenuContext& q) {
  const MenuScreen& s = q.Engine.Screen;
  MenuTables& t = q.Menus;
  for (MenuRecord& m : t.MainMenus)
    SizeMenu(m, s.MainAttr, s.MainHiliteAttr, s.MainFrameAttr, s.MainFrameKind);
  for (MenuRecord& m : t.SubMenus)
    SizeMenu(m, s.SubAttr, s.SubHiliteAttr, s.SubFrameAttr, s.SubFrameKind);
  for (InputDescriptor& d : t.InputDescriptors) SizeInput(d, s);
  LayOutTopBar(q);
  for (MenuRecord& m : t.MainMenus) ChooseSide(q, m);
  // After a fresh build sub-menus still have Left 0 here, so this picks the right side for them.
  for (MenuRecord& m : t.SubMenus) ChooseSide(q, m);
  // For a pie on 80 columns every child fits on both sides, a tie that ChooseSide settles as
  // right.
  t.MainMenus[kEnhancementsMenu].Side = kSideLeft;
  t.SubMenus[kAnnotationMenu].Side = kSideLeft;
  SetChoiceColours(q);
  for (const MenuRecord& m : t.MainMenus) PlaceChildren(q, m);
  for (const MenuRecord& m : t.SubMenus) PlaceChildren(q, m);
  PlaceHelpPanels(q);
  // Replaces the centred row that PlaceChildren has just set.
  t.InputDescriptors[5].FixedTop = kTextAreaFixedTop;
}

}  // namespace quorva
