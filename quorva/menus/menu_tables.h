#pragma once
// The menu tree as data (main menus, sub-menus, input descriptors, help
// descriptors, messages), the screen configuration it is laid out for, and
// the state of the engine that walks it.
#include <cstdint>

#include "platform/rtl/array1.h"
#include "platform/rtl/short_string.h"

namespace quorva {

// What choosing an item leads to.
enum ItemKind : uint8_t { kCommandItem = 0, kNoteItem = 1, kInputItem = 2, kSubMenuItem = 3 };

// Where a menu's children open.
constexpr uint8_t kSideLeft = 8;
constexpr uint8_t kSideRight = 9;

constexpr int kMaxItems = 15;
constexpr int kMainMenuCount = 8;
constexpr int kSubMenuCount = 14;
constexpr int kInputCount = 9;
constexpr int kHelpPanelCount = 9;
constexpr int kStatusLineCount = 9;
constexpr int kHelpLineCount = 27;

// Main menus in top-bar order.
enum MainMenu : uint8_t {
  kChartTypeMenu = 1,
  kDataMenu,
  kTitlesMenu,
  kNotesMenu,
  kEnhancementsMenu,
  kViewMenu,
  kFilesMenu,
  kQuitMenu
};

// The command items of the View, Files and Quit menus, in menu order
// (BuildMenuTree).
enum ViewItem : uint8_t { kGraphItem = 1, kDataItem, kPrintItem };
enum FilesItem : uint8_t { kGetItem = 1, kSaveItem, kDirectoryItem, kResetItem };
enum QuitItem : uint8_t { kStayItem = 1, kQuitItem };

// Sub-menus by what opens them.
enum SubMenu : uint8_t {
  kCentersMenu = 1,
  kValuesMenu,
  kNamesMenu,
  kTitleMenu,
  kNoteMenu,
  kLineGroupMenu,
  kAnnotationMenu,
  kAnnotationValuesMenu,
  kAnnotationNamesMenu,
  kAnnotationPercentMenu,
  kAnnotationLabelsMenu,
  kChartLimitsMenu,
  kRoomMenu
};

// Value types of an input area.
enum InputType : uint8_t { kIntegerValue = 1, kRealValue = 2, kTextValue = 4 };

struct MenuRecord {
  rtl::ShortString<30> Title;
  rtl::ShortString<kMaxItems> HotLetters;
  rtl::Array1<rtl::ShortString<30>, 1, kMaxItems> Items;
  rtl::Array1<uint8_t, 1, kMaxItems> Marked;
  rtl::Array1<uint8_t, 1, kMaxItems> Kind;
  rtl::Array1<uint8_t, 1, kMaxItems> Target;
  uint8_t Side = 0;
  uint8_t Mode = 0;  // 1: single choice
  uint8_t Count = 0;
  uint8_t BarColumn = 0;
  uint8_t Top = 0, Left = 0;
  uint8_t Height = 0, Width = 0;
  uint8_t DefaultHilite = 0;
  uint8_t Hilite = 0;
  uint8_t Chosen = 0;
  uint8_t Attr = 0, HiliteAttr = 0, FrameAttr = 0;
  uint8_t FrameKind = 0;
  uint8_t ResetHilite = 0;
  uint8_t StatusLine = 0;
  uint8_t HelpKind = 0;
};

struct InputDescriptor {
  rtl::ShortString<30> CurrentLabel;
  rtl::ShortString<30> Prompt;
  uint8_t ValueType = 0;
  uint8_t Top = 0, Left = 0;
  uint8_t Height = 0, Width = 0;
  uint8_t FixedTop = 0, FixedLeft = 0;
  uint8_t FieldOffset = 0;
  uint8_t FieldLength = 0;
  int16_t Decimals = 0;
  uint8_t Attr = 0, FrameAttr = 0, FrameKind = 0;
  uint8_t StatusLine = 0;
  uint8_t HelpKind = 0;
  int16_t ConvertMessage = 0;
};

struct HelpDescriptor {
  uint8_t FirstLine = 0, LastLine = 0, LineCount = 0;
  uint8_t Top = 0, Left = 0;
  uint8_t Height = 0, Width = 0;
  uint8_t Attr = 0, FrameAttr = 0, FrameKind = 0;
  uint8_t StatusLine = 0;
};

struct MenuTables {
  rtl::Array1<MenuRecord, 1, kMainMenuCount> MainMenus;
  rtl::Array1<MenuRecord, 1, kSubMenuCount> SubMenus;
  rtl::Array1<InputDescriptor, 1, kInputCount> InputDescriptors;
  rtl::Array1<HelpDescriptor, 1, kHelpPanelCount> HelpDescriptors;
  rtl::Array1<rtl::ShortString<40>, 1, kInputCount> ErrorMessages;
};

// Rows, columns and colours the menus are laid out for.
struct MenuScreen {
  int Rows = 25;
  int Columns = 80;
  int StatusRow = 24;
  int HelpFreeRows = 4;  // rows kept free under help panels
  int TopBarRow = 1;
  int MainTop = 2;  // top row of main-menu windows
  uint8_t TopBarAttr = 0x4F, TopBarHotAttr = 0x43;
  uint8_t TopBarHiliteAttr = 0x74, TopBarHiliteHeadAttr = 0x79;
  uint8_t StatusAttr = 0x70, ErrorAttr = 0x74;
  uint8_t MainAttr = 0x74, MainHiliteAttr = 0x4F, MainFrameAttr = 0x74, MainFrameKind = 4;
  uint8_t SubAttr = 0x20, SubHiliteAttr = 0x02, SubFrameAttr = 0x20, SubFrameKind = 2;
  uint8_t ChoiceAttr = 0x30, ChoiceHiliteAttr = 0x03, ChoiceFrameAttr = 0x30;
  uint8_t InputAttr = 0x60, InputFrameAttr = 0x60, InputFrameKind = 4;
  uint8_t HelpAttr = 0x20, HelpFrameAttr = 0x70, HelpFrameKind = 4, HelpWidth = 54;
};

// Where the user is in the menus, and what the engine is to do next.
struct MenuEngine {
  uint8_t CurrentMainMenu = 1;
  uint8_t CurrentSubMenu = 0;  // 0 while a main menu is the open menu
  rtl::ShortString<6> MenuPath;
  rtl::ShortString<6> ReplayKeys;
  bool ReplayActive = false;
  bool PopRequested = false;
  bool MainRequested = false;
  rtl::ShortString<80> TopBarText;
  rtl::ShortString<kMainMenuCount> MainHotLetters;
  rtl::Array1<rtl::ShortString<78>, 1, kStatusLineCount> StatusLines;
  MenuScreen Screen;
};

struct HelpState {
  rtl::Array1<rtl::ShortString<50>, 1, kHelpLineCount> HelpLines;
  bool CursorAfterHelp = false;  // the forms want the cursor back after help
};

}  // namespace quorva
