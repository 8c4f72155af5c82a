/*
 * Turns pointer actions and files to open into key sequences, so the menu loops handle them
 * exactly as typed input. MenuClickKeys rebuilds the stack of open menus, then searches it from
 * the innermost out, adding an Esc for each window missed until an item, a title or the outside is
 * reached. MenuOpenKeys uses the same stack to get back to the top bar before GetChartKeys types
 * its way through the menus. Nothing here changes menu state; an empty result means the action
 * does nothing.
 */
#include "quorva/menus/menu_pointer.h"

#include <utility>

#include "quorva/menus/menu_keys.h"

namespace quorva {

namespace {

constexpr pc::Key kEscKey{pc::ascii::Esc, 0}, kEnterKey{pc::ascii::Enter, 0};
constexpr pc::Key kUpKey{0, pc::scan::Up}, kDownKey{0, pc::scan::Down};
constexpr pc::Key kLeftKey{0, pc::scan::Left}, kRightKey{0, pc::scan::Right};

// The menus open now, the main menu first and `reading` last: each open
// sub-menu hangs from the hilited item of the menu before it.
std::vector<const MenuRecord*> OpenMenus(const MenuContext& q, const MenuRecord* reading) {
  if (reading == nullptr) return {};
  const MenuRecord* main = &q.Menus.MainMenus[q.Engine.CurrentMainMenu];
  std::vector<const MenuRecord*> open{main};
  while (open.back() != reading && open.size() < 4) {
    const MenuRecord& m = *open.back();
    const bool opens = m.Hilite >= 1 && m.Hilite <= m.Count && m.Kind[m.Hilite] == kSubMenuItem &&
                       q.Menus.SubMenus.InRange(m.Target[m.Hilite]);
    if (!opens) break;
    open.push_back(&q.Menus.SubMenus[m.Target[m.Hilite]]);
  }
  // When the hilites don't lead to `reading`, the stack falls back to the main menu and `reading`
  // alone, so the innermost entry is still the menu being read.
  if (open.back() != reading) open = {main, reading};
  if (main == reading) open = {main};
  return open;
}

bool Inside(const MenuRecord& m, int col, int row) {
  return row >= m.Top && row < m.Top + m.Height && col >= m.Left && col < m.Left + m.Width;
}

// The arrow keys that bring the hilite from where it is to item k, passing
// over note items as the arrows do, the shorter way round.
std::vector<pc::Key> HiliteTo(const MenuRecord& m, int k) {
  // Counts key presses one way, wrapping at the ends; a hilite out of range counts as item 1. With
  // 7 items of which 6 and 7 are notes, going from 1 to 5 takes four Downs but one Up, since Up
  // passes over both notes. The count is bounded, so an unreachable item gives Count + 1 instead
  // of looping.
  const auto steps = [&](int way) {
    int h = m.Hilite >= 1 && m.Hilite <= m.Count ? m.Hilite : 1;
    for (int n = 0; n <= m.Count; ++n) {
      if (h == k) return n;
      do h = (h - 1 + way + m.Count) % m.Count + 1;
      while (m.Kind[h] == kNoteItem && h != k);
    }
    return m.Count + 1;
  };
  const int down = steps(1), up = steps(-1);
  return std::vector<pc::Key>(static_cast<std::size_t>(std::min(down, up)),
                              down <= up ? kDownKey : kUpKey);
}

// A click on a menu's window: its item chosen; nothing on its frame or a
// note.
std::vector<pc::Key> ItemKeys(const MenuRecord& m, int col, int row) {
  // The top edge is row 0 of the window, so a window with Top 2 has its second item on row 4.
  const int k = row - m.Top;
  if (k < 1 || k > m.Count || col == m.Left || col == m.Left + m.Width - 1 ||
      m.Kind[k] == kNoteItem)
    return {};
  std::vector<pc::Key> keys = HiliteTo(m, k);
  keys.push_back(kEnterKey);
  return keys;
}

}  // namespace

std::optional<pc::Key> TitleKey(const MenuContext& q, const pc::Pointer& p) {
  if (p.kind != pc::Pointer::Kind::Click || p.Row() != q.Engine.Screen.TopBarRow)
    return std::nullopt;
  for (int i = 1; i <= kMainMenuCount; ++i) {
    const MenuRecord& m = q.Menus.MainMenus[i];
    if (p.Column() >= m.BarColumn &&
        p.Column() < m.BarColumn + static_cast<int>(m.Title.size()) + 2)
      return pc::Key{static_cast<uint8_t>(q.Engine.MainHotLetters.at1(i)), 0};
  }
  return std::nullopt;
}

std::vector<pc::Key> MenuClickKeys(const MenuContext& q, const MenuRecord* reading,
                                   const pc::Pointer& p) {
  if (p.kind != pc::Pointer::Kind::Click) {
    const bool up = p.kind == pc::Pointer::Kind::WheelUp;
    if (reading == nullptr) return {up ? kLeftKey : kRightKey};
    return {up ? kUpKey : kDownKey};
  }
  const std::vector<const MenuRecord*> open = OpenMenus(q, reading);
  const int col = p.Column(), row = p.Row();
  std::vector<pc::Key> keys;
  for (auto m = open.rbegin(); m != open.rend(); ++m) {
    if (Inside(**m, col, row)) {
      const std::vector<pc::Key> item = ItemKeys(**m, col, row);
      // The Escs gathered so far are dropped too: a click on an outer menu's frame or note leaves
      // the inner menus open.
      if (item.empty()) return {};
      keys.insert(keys.end(), item.begin(), item.end());
      return keys;
    }
    // With three menus open, a click on an item of the first gives two Escs, then the arrows and
    // Enter.
    keys.push_back(kEscKey);
  }
  if (row == q.Engine.Screen.TopBarRow) {
    // A click between titles still closes the open menus but stays on the top bar.
    if (const std::optional<pc::Key> title = TitleKey(q, p)) keys.push_back(*title);
    return keys;
  }
  keys.push_back(kEscKey);  // the top bar's: out of the menus
  return keys;
}

std::vector<pc::Key> GetChartKeys(const MenuContext& q, std::string_view name,
                                  std::vector<pc::Key> before) {
  std::vector<pc::Key> keys = std::move(before);
  const auto letter = [](char c) { return pc::Key{static_cast<uint8_t>(c), 0}; };
  keys.push_back(letter(q.Engine.MainHotLetters.at1(kFilesMenu)));
  keys.push_back(letter(q.Menus.MainMenus[kFilesMenu].HotLetters.at1(kGetItem)));
  for (const char c : name) keys.push_back(letter(c));
  keys.push_back(kEnterKey);
  keys.push_back(letter('y'));
  return keys;
}

std::vector<pc::Key> MenuOpenKeys(const MenuContext& q, const MenuRecord* reading,
                                  std::string_view name) {
  // One Esc per open menu and none for the top bar itself, which must still be reading keys when
  // the Files letter arrives.
  return GetChartKeys(q, name, std::vector<pc::Key>(OpenMenus(q, reading).size(), kEscKey));
}

}  // namespace quorva
