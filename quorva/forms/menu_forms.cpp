/*
 * Turns a menu item into the arguments of its multiple-entry form, runs that form and passes on
 * how it was left; an item without a form counts as Back. FirstCell cuts the shared cell arrays
 * into blocks, and Slot picks the remembered cursor line, which forms of different menus may
 * share.
 */
#include "quorva/forms/menu_forms.h"

namespace quorva {

namespace {

constexpr int kSets = 6, kPies = 6, kNotes = 9;
constexpr int kColorsItem = 7, kPatternsItem = 8;
constexpr int kPositionItem = 5, kLineItem = 6;

}  // namespace

std::optional<FormArgs> MenuFormOf(const MenuTables& menus, int sub, int item) {
  switch (sub) {
    case kCentersMenu:
      if (item < 1 || item > kPies) return std::nullopt;
      return FormArgs{3, 2, 20, item + 12, 2 * item + 17, item, 'i'};
    case kValuesMenu:
      // Set 2, say, opens at top 5 on cells 61 to 120, so the sets do not overlap.
      if (item >= 1 && item <= kSets)
        return FormArgs{9, 15, 42, item + 3, 60 * (item - 1) + 1, item, 'r'};
      if (item == kColorsItem) return FormArgs{2, 15, 42, 3, 1, 7, 'i'};
      if (item == kPatternsItem) return FormArgs{2, 15, 42, 3, 61, 8, 'i'};
      return std::nullopt;
    case kNamesMenu:
      switch (item) {
        case 1: return FormArgs{9, 15, 38, 5, 361, 9, 'n'};
        case 2: return FormArgs{2, 15, 38, 6, 121, 10, 'i'};
        case 3: return FormArgs{1, 15, 38, 7, 1, 11, 'i'};
        case 4: return FormArgs{1, 15, 38, 8, 61, 12, 'i'};
        default: return std::nullopt;
      }
    case kNoteMenu: {
      // The hilite picks the note: note 2 has its position in cells 3 and 4 and its line in cells
      // 41 to 44.
      const int n = menus.MainMenus[kNotesMenu].Hilite;
      if (n < 1 || n > kNotes) return std::nullopt;
      if (item == kPositionItem) return FormArgs{3, 2, 59, n + 7, 2 * n - 1, n + 4, 'i'};
      if (item == kLineItem) return FormArgs{3, 4, 59, n + 8, 4 * n + 33, n + 5, 'i'};
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

FormExit OpenMenuForm(FormContext& q, int sub, int item) {
  const auto form = MenuFormOf(q.Menus, sub, item);
  return form ? MultipleEntry(q, *form) : FormExit::Back;
}

}  // namespace quorva
