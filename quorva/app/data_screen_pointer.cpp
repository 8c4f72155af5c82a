/*
 * Translates pointer events and a chart name into keystrokes, so the mouse takes the same path as
 * the keyboard.
 */
#include "quorva/app/data_screen_pointer.h"

#include "quorva/menus/menu_pointer.h"

namespace quorva {

std::vector<pc::Key> DataScreenClickKeys(const Quorva& q, const pc::Pointer& p) {
  switch (p.kind) {
    case pc::Pointer::Kind::WheelUp: return {pc::Key{0, pc::scan::Up}};
    case pc::Pointer::Kind::WheelDown: return {pc::Key{0, pc::scan::Down}};
    case pc::Pointer::Kind::Click: break;
  }
  // A click that hits no title gives an empty list, so no key is pressed.
  if (const std::optional<pc::Key> title = TitleKey(q, p)) return {pc::Key{'/', 0}, *title};
  return {};
}

std::vector<pc::Key> DataScreenOpenKeys(const Quorva& q, std::string_view name) {
  return GetChartKeys(q, name, {pc::Key{'/', 0}});
}

}  // namespace quorva
