/*
 * Fills the menu tables from literal lists, shaped by the document's chart type. BuildMenuTree
 * decides once whether the chart is a pie and passes that answer to both menu builders, so the
 * main menus and the sub-menus they lead to agree. Records refer to each other by number: Target
 * is an index into SubMenus for a sub-menu item and into InputDescriptors for an input item, whose
 * ConvertMessage in turn is a number in ErrorMessages. Single-choice menus take their mark from
 * the document at build time. The builders overwrite only the slots they use, so ClearMenuTables
 * is what removes the remains of an earlier tree.
 */
#include "quorva/menus/menu_tree.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "platform/rtl/number_text.h"
#include "quorva/document/chart_cells.h"
#include "quorva/menus/help.h"
#include "quorva/menus/status_lines.h"

namespace quorva {

namespace {

// The defaults let a bare text such as {"Get"} stand for a command without a target. What Target
// counts depends on Kind, so the two have to be changed together.
struct ItemSpec {
  std::string_view Text;
  uint8_t Kind = kCommandItem;
  uint8_t Target = 0;
};

// A menu's title, items, kinds and targets, with its status line, help panel
// and the item hilited when the tree is built.
void SetMenu(MenuRecord& menu, std::string_view title, std::initializer_list<ItemSpec> items,
             uint8_t statusLine, uint8_t helpKind) {
  menu.Title = title;
  // Items are numbered from 1: {"Stay", "Quit"} fills slots 1 and 2, and Count, 2, is also the
  // last valid index. Slots past Count keep what they held, for instance 9 and 10 when the eight
  // bar enhancements replace the ten of a pie.
  int k = 0;
  for (const ItemSpec& item : items) {
    ++k;
    menu.Items[k] = item.Text;
    menu.Kind[k] = item.Kind;
    menu.Target[k] = item.Target;
  }
  menu.Count = static_cast<uint8_t>(k);
  menu.StatusLine = statusLine;
  menu.HelpKind = helpKind;
  // SetChoice replaces this value, so it has to run after SetMenu.
  menu.DefaultHilite = 1;
}

// A single-choice menu whose choice is `chosen`; a choice outside the menu
// (a hand-edited file can hold anything) marks nothing and hilites item 1.
void SetChoice(MenuRecord& menu, int chosen) {
  menu.Mode = 1;
  // Count must already be set. In a menu of four, 3 gives Chosen 3 and hilite 3, while 0 or 9
  // gives Chosen 0 and hilite 1. The test is made on the int, because 257 narrowed first would
  // wrap to 1 and look valid.
  const bool valid = chosen >= 1 && chosen <= menu.Count;
  menu.Chosen = valid ? static_cast<uint8_t>(chosen) : 0;
  menu.DefaultHilite = valid ? static_cast<uint8_t>(chosen) : 1;
}

constexpr uint8_t kMainStatus = 3;
constexpr uint8_t kSubStatus = 4;

// Only the Enhancements menu depends on `pie`. The order of items matters everywhere, since other
// code addresses them by position.
void BuildMainMenus(MenuContext& q, bool pie) {
  auto& mm = q.Menus.MainMenus;
  constexpr auto sub = kSubMenuItem;
  constexpr auto input = kInputItem;

  SetMenu(mm[kChartTypeMenu], "ChartType",
          {{"A. Vertical Bar"},
           {"B. Vertical Stacked Bar"},
           {"C. Vertical 3D Bar"},
           {"D. Vertical Stacked 3D Bar"},
           {"E. Horizontal Bar"},
           {"F. Horizontal Stacked Bar"},
           {"G. Horizontal 3D Bar"},
           {"H. Horizontal Stacked 3D Bar"},
           {"I. Pie"},
           {"J. Line"},
           {"K. 3D Line"},
           {"L. Stacked Line"},
           {"M. Stacked 3D Line"}},
          kMainStatus, 3);
  const std::string_view type = ChartType(q.Document).view();
  // The list above has to stay in letter order, because the position comes from the letter: "C"
  // gives 3. Empty or longer text gives 0, and "Z" gives 26, beyond the 13 items; SetChoice marks
  // nothing for either.
  SetChoice(mm[kChartTypeMenu], type.size() == 1 ? type[0] - 'A' + 1 : 0);

  SetMenu(mm[kDataMenu], "Data", {{"Values", sub, kValuesMenu}, {"Names", sub, kNamesMenu}},
          kMainStatus, 4);
  // The five titles share one sub-menu, as the nine notes below do, so the sub-menu's record alone
  // does not tell which of them is being edited.
  SetMenu(mm[kTitlesMenu], "Titles",
          {{"First", sub, kTitleMenu},
           {"Second", sub, kTitleMenu},
           {"Third", sub, kTitleMenu},
           {"Xaxis", sub, kTitleMenu},
           {"Yaxis", sub, kTitleMenu}},
          kMainStatus, 4);
  SetMenu(mm[kNotesMenu], "Notes",
          {{"1.Note #1", sub, kNoteMenu},
           {"2.Note #2", sub, kNoteMenu},
           {"3.Note #3", sub, kNoteMenu},
           {"4.Note #4", sub, kNoteMenu},
           {"5.Note #5", sub, kNoteMenu},
           {"6.Note #6", sub, kNoteMenu},
           {"7.Note #7", sub, kNoteMenu},
           {"8.Note #8", sub, kNoteMenu},
           {"9.Note #9", sub, kNoteMenu}},
          kMainStatus, 4);
  // Items 1, 2 and 7 are the same in both lists, but the other numbers change meaning: item 8 is
  // an input field for a pie and opens the chart limits otherwise.
  if (pie) {
    SetMenu(mm[kEnhancementsMenu], "Enhancements",
            {{"BackGround", input, 2},
             {"Outline", sub, kLineGroupMenu},
             {"Values Attr", sub, kLineGroupMenu},
             {"Pecent Attr", sub, kLineGroupMenu},
             {"Labels Attr", sub, kLineGroupMenu},
             {"InBox  Attr", sub, kLineGroupMenu},
             {"Annotation", sub, kAnnotationMenu},
             {"Size", input, 6},
             {"Relationship", input, 3},
             {"Center(s)", sub, kCentersMenu}},
            kMainStatus, 5);
  } else {
    SetMenu(mm[kEnhancementsMenu], "Enhancements",
            {{"BackGround", input, 2},
             {"Outline", sub, kLineGroupMenu},
             {"X Axis Line", sub, kLineGroupMenu},
             {"Y Axis Line", sub, kLineGroupMenu},
             {"Horizontal Grid", sub, kLineGroupMenu},
             {"Vertical Grid", sub, kLineGroupMenu},
             {"Annotation", sub, kAnnotationMenu},
             {"Chart Limits", sub, kChartLimitsMenu}},
            kMainStatus, 5);
  }
  // In the order of ViewItem, FilesItem and QuitItem.
  SetMenu(mm[kViewMenu], "View", {{"Graph"}, {"Data"}, {"Print"}}, kMainStatus, 6);
  SetMenu(mm[kFilesMenu], "Files", {{"Get"}, {"Save"}, {"Directory"}, {"Reset"}}, kMainStatus, 6);
  SetMenu(mm[kQuitMenu], "Quit", {{"Stay"}, {"Quit"}}, kMainStatus, 6);
  mm[kQuitMenu].ResetHilite = 1;
}

// Sub-menus are filled even when the current chart type has no item leading to them, such as the
// pie centers for a bar chart. Only the annotation menus look at `pie`.
void BuildSubMenus(MenuContext& q, bool pie) {
  auto& sm = q.Menus.SubMenus;
  constexpr auto sub = kSubMenuItem;
  constexpr auto input = kInputItem;
  constexpr auto note = kNoteItem;

  SetMenu(
      sm[kCentersMenu], "",
      {{"1. Pie #1"}, {"2. Pie #2"}, {"3. Pie #3"}, {"4. Pie #4"}, {"5. Pie #5"}, {"6. Pie #6"}},
      kSubStatus, 8);
  SetMenu(sm[kValuesMenu], "",
          {{"1. Set #1"},
           {"2. Set #2"},
           {"3. Set #3"},
           {"4. Set #4"},
           {"5. Set #5"},
           {"6. Set #6"},
           {"Colors"},
           {"Patterns"}},
          kSubStatus, 8);
  SetMenu(sm[kNamesMenu], "", {{"Text"}, {"Color"}, {"Font"}, {"Size"}}, kSubStatus, 8);
  SetMenu(sm[kTitleMenu], "",
          {{"Text", input, 5}, {"Color", input, 2}, {"Font", input, 1}, {"Size", input, 1}},
          kSubStatus, 8);
  SetMenu(sm[kNoteMenu], "",
          {{"Text", input, 5},
           {"Color", input, 2},
           {"Font", input, 1},
           {"Size", input, 1},
           {"Position"},
           {"Line"}},
          kSubStatus, 8);
  SetMenu(sm[kLineGroupMenu], "",
          {{"Exist", input, 3},
           {"Color", input, 2},
           {"Size/Thick", input, 1},
           {"Font/Style", input, 1}},
          kSubStatus, 8);
  if (pie) {
    SetMenu(sm[kAnnotationMenu], "",
            {{"Values", sub, kAnnotationValuesMenu},
             {"Names", sub, kAnnotationNamesMenu},
             {"Percentages", sub, kAnnotationPercentMenu},
             {"Labels", sub, kAnnotationLabelsMenu}},
            kSubStatus, 4);
  } else {
    // Here "Labels" opens the names menu, not kAnnotationLabelsMenu, so it shows and marks the
    // second annotation setting, the one a pie uses for "Names".
    SetMenu(sm[kAnnotationMenu], "",
            {{"Values", sub, kAnnotationValuesMenu}, {"Labels", sub, kAnnotationNamesMenu}},
            kSubStatus, 4);
  }
  // Relies on the four annotation menus having consecutive numbers in the order of the settings: k
  // = 2 fills kAnnotationValuesMenu + 1 from annotation 2.
  for (int k = 1; k <= 4; ++k) {
    MenuRecord& choice = sm[kAnnotationValuesMenu + k - 1];
    SetMenu(choice, "", {{"Do Not Display"}, {"Internal"}, {"External"}, {"Both"}}, kSubStatus, 3);
    SetChoice(choice, rtl::ValInt(Annotation(q.Document, k).view()));
  }
  if (pie) {
    // Outside names of the pie ask where they go.
    MenuRecord& names = sm[kAnnotationNamesMenu];
    // Items 3 and 4 are "External" and "Both"; descriptor 4 asks for side or bottom. This has to
    // follow the loop above, where SetMenu would set both items back to plain commands.
    for (int item : {3, 4}) {
      names.Kind[item] = input;
      names.Target[item] = 4;
    }
  }
  // "Room" leads from this sub-menu to a further one. The last two items are one remark split over
  // two lines, kept as notes so that they carry no target.
  SetMenu(sm[kChartLimitsMenu], "",
          {{"Low", input, 9},
           {"High", input, 9},
           {"Step Size", input, 9},
           {"Room", sub, kRoomMenu},
           {"Platform Depth", input, 7},
           {" (Platform used", note},
           {"  on 3D only)", note}},
          kSubStatus, 8);
  SetMenu(sm[kRoomMenu], "",
          {{"Top", input, 8}, {"Bottom", input, 8}, {"Left", input, 8}, {"Right", input, 8}},
          kSubStatus, 8);
}

// The numbers are positional: type, length, status line, message, decimals. Text fields pass
// message 0, as they have no number to convert.
void SetInput(InputDescriptor& d, std::string_view prompt, uint8_t type, uint8_t fieldLength,
              uint8_t statusLine, int16_t convertMessage, int16_t decimals = 0) {
  d.CurrentLabel = "Currently:";
  d.Prompt = prompt;
  d.ValueType = type;
  d.FieldLength = fieldLength;
  d.Decimals = decimals;
  d.StatusLine = statusLine;
  d.HelpKind = 7;
  d.ConvertMessage = convertMessage;
}

// The index is the Target of the input items, so renumbering here means changing the menus too.
// "Top" in the room menu has Target 8 and so gets the "Room:" field of three characters with
// message 5.
void BuildInputDescriptors(MenuTables& menus) {
  auto& in = menus.InputDescriptors;
  SetInput(in[1], "Enter number:", kIntegerValue, 1, 5, 1);
  SetInput(in[2], "Color #  :", kIntegerValue, 2, 5, 1);
  SetInput(in[3], "Enter Y/N:", kTextValue, 1, 5, 0);
  SetInput(in[4], "(S)ide or (B)ot:", kTextValue, 1, 6, 0);
  SetInput(in[5], "Enter text:", kTextValue, 40, 6, 0);
  // A percentage that is not a number gets the message of its range.
  SetInput(in[6], "Enter %:", kIntegerValue, 3, 6, 6);
  SetInput(in[7], "Number:", kIntegerValue, 9, 5, 5);
  SetInput(in[8], "Room:", kIntegerValue, 3, 5, 5);
  SetInput(in[9], "Number:", kRealValue, 17, 5, 9, 7);
}

// Numbers 4 and 8 are not set here. The blanks inside the texts keep "ESC to return.." in the same
// column of each message.
void SetErrorMessages(MenuTables& menus) {
  auto& msg = menus.ErrorMessages;
  msg[1] = " 0 - 15 (or 16) only. ESC to return..";
  msg[2] = " 0 - 4 or 9 only.     ESC to return..";
  msg[3] = " Y or N only.         ESC to return..";
  msg[5] = " Cannot be negative.  ESC to return..";
  msg[6] = " 0 - 150 only.        ESC to return..";
  msg[7] = " S or B only.         ESC to return..";
  msg[9] = " Invalid Value.       ESC to return..";
}

void SetScreenConfiguration(MenuContext& q) {
  MenuScreen& s = q.Engine.Screen;
  s = MenuScreen{};
  // The columns come from the BIOS; the top bar needs at least 76 of them
  // and the text screen has 80.
  constexpr int kMinColumns = 76;
  // A reported width of 40 becomes 76 and one of 132 becomes 80.
  s.Columns = std::clamp<int>(q.machine.Bios.ScreenColumns, kMinColumns, pc::TextScreen::kColumns);
  s.Rows = pc::TextScreen::kShownRows;
  s.StatusRow = s.Rows - 1;
}

}  // namespace

// ErrorMessages is left alone, as are the status lines and screen settings held in the engine.
void ClearMenuTables(MenuTables& menus) {
  MenuTables& t = menus;
  t.MainMenus.fill(MenuRecord{});
  t.SubMenus.fill(MenuRecord{});
  t.InputDescriptors.fill(InputDescriptor{});
  t.HelpDescriptors.fill(HelpDescriptor{});
}

void BuildMenuTree(MenuContext& q) {
  SetScreenConfiguration(q);
  q.Engine.ReplayActive = true;
  q.Engine.CurrentMainMenu = 1;
  // Only the exact text "I" makes a pie; "i", like an empty or unknown type, gets the other tree.
  // The shape is fixed here, so a change of type to or from pie needs a new build.
  const bool pie = ChartType(q.Document) == std::string_view("I");
  BuildMainMenus(q, pie);
  BuildSubMenus(q, pie);
  BuildInputDescriptors(q.Menus);
  BuildHelpDescriptors(q);
  SetStatusLines(q.Engine);
  SetErrorMessages(q.Menus);
}

}  // namespace quorva
