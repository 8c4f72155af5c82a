#pragma once
// One run of the desk calculator: the screen geometry, the engine's state,
// the memory registers and the tape, on the machine it runs on.
#include <array>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/machine/machine.h"
#include "platform/rtl/array1.h"
#include "platform/rtl/number_text.h"
#include "platform/rtl/short_string.h"

namespace tapecalc {

using rtl::Real;
using Text28 = rtl::ShortString<28>;

// Screen geometry, set once by StartGraphics.
struct FaceGeometry {
  int GraphDriver = 0;
  int GraphMode = 0;
  int ScreenMaxX = 639;
  int ScreenMaxY = 479;
  Real ScreenMaxYReal = 479;
  int BevelSize = 5;
  int FaceLeft = 459;
  int FaceTop = 224;
  int ScrollPage = 21;
};

enum CalcMode : int { Float = 1, Dollar = 2 };
// Whether a decimal point may still be keyed.
enum PointRule : int { PointAllowed = 1, PointTaken = 2 };
// Whether the entry began with a minus keyed as its first key.
enum EntrySign : int { SignPlain = 1, SignKeyedMinus = 2 };
// How FormatNumber treats trailing zeros: stripped, or kept while an entry
// is echoed as keyed.
enum EchoRule : int { EchoStripped = 1, EchoAsKeyed = 2 };
// An error waiting to be shown at the top of the key loop; an entry of
// more than 13 counted keys is the third, told by DigitCount.
enum CalcError : int { NoError = 0, MemoryZeroError = 561, DivideByZeroError = 562 };

struct CalcState {
  Real Total = 0;
  Text28 EntryText;
  Real EntryValue = 0;
  int EntryKeys = 0;
  int DigitCount = 0;
  CalcError Error = NoError;
  PointRule PointState{};
  EntrySign SignState = SignPlain;
  char PendingOp = 0;
  char AppliedOp = 0;
  char LastKey = 0;
  CalcMode Mode{};
  int Decimals = 0;
  int ModeShown = 0;
  EchoRule EntryEcho = EchoStripped;
  char RecallMark = 'A';
  Text28 DisplayText;
  Text28 TotalText;
  Text28 FormatBuffer;
  uint8_t SavedKeyboardFlags = 0;
};

struct MemoryRegisters {
  std::array<Real, 10> Memory{};  // [0] is "no register", always 0
  std::array<rtl::ShortString<19>, 10> MemoryText{};
  int SelectedMemory = 0;
  Real MemoryTotal = 0;
  rtl::ShortString<20> OldMemoryText;
  rtl::ShortString<46> MemoryMessage;
  char MemoryOption = 0;
};

constexpr int kTapeSize = 500;
constexpr int kPanelSlots = 23;
using TapeLine = rtl::ShortString<23>;

struct Tape {
  rtl::Array1<TapeLine, 1, kTapeSize> TapeStore{};
  int TapeNext = 1;
  rtl::Array1<TapeLine, 1, kPanelSlots> PanelLines{};
  TapeLine PrintLine;
  int PanelCount = 0;
  int NoStore = 0;
  int PrinterOn = 0;
  int PrinterErrorCode = 0;
};

// A key cap's box as BevelBox draws it (h in design lines), the colours of
// its bevels, and the key it types.
struct KeyCap {
  int x, y, w, h;
  int light, dark;
  pc::Key key;
};

// What the face shows beyond the state above, kept while it shows for the
// face in text: the display window and the boxes open over the face.
struct BoxText {
  int x, y;  // where its box starts on the left, and its bottom
  std::string text;
  int colour;
};
struct BoxCap {
  KeyCap cap;
  std::string label;
  bool lit = false;
};
struct OpenBox {
  int x, y, w, h;  // on the screen, h in pixels
  int face;
  std::vector<BoxText> texts;
  std::vector<BoxCap> caps;
};
struct FaceShown {
  std::string DisplayValue;
  char DisplayOp = 0;
  int DisplayColour = 0;
  std::vector<OpenBox> Boxes;  // the latest last
  // The tape slot at the bottom of the panel while the scroller shows it;
  // 0 while the panel shows the newest lines.
  int ScrollBottom = 0;
};

struct Tapecalc {
  // `params` are the command-line arguments; the first character of each of
  // the first two is what counts.
  Tapecalc(pc::Machine& machine, const std::vector<std::string>& params);

  pc::Machine& machine;
  std::array<char, 2> ParamChars{};  // 0 for a missing parameter
  FaceGeometry Face;
  CalcState Calc;
  MemoryRegisters Mem;
  Tape Paper;
  FaceShown Shown;
  pc::TextFile PrinterFile;

  bool ParamIs(char upper) const;
};

}  // namespace tapecalc
