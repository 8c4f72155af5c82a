#pragma once
// The document cells behind the data-input areas: ExchangeValue moves a
// value between an area and the cell its menu item is bound to, with the
// item's range test.
#include <cstdint>

#include "platform/rtl/number_text.h"
#include "platform/rtl/short_string.h"
#include "quorva/menus/menu_context.h"

namespace quorva {

constexpr uint8_t kFetch = 0;  // cell to record; any other direction stores

struct ExchangeRecord {
  uint8_t Direction = kFetch;
  uint8_t ValueType = 0;
  int32_t Integer = 0;
  rtl::Real Number = 0;
  rtl::ShortString<80> Text;
};

// The binding is chosen by CurrentSubMenu and `item` (1-based), or by the
// "Enhancements" menu and `item` when no sub-menu is open; an item without a
// binding changes nothing. A refused store sets `error` to its message number
// and leaves the cell's value; otherwise `error` is left as it was.
void ExchangeValue(MenuContext& q, ExchangeRecord& record, int item, int& error);

}  // namespace quorva
