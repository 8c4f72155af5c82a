/*
 * Lists the chart files of the current directory, moves a highlight over them, sorts or deletes
 * them, and returns the name picked. BrowseDirectory gathers the names through a search record
 * inside Browser, has FormEntry turn each into a fixed-width entry, and then translates keys into
 * calls of Browser's methods. These share the 1-based list, its Count and the highlight, whose
 * three numbers must change together. A move redraws the old and new cells and scrolls by one row
 * at the edge of the area, while sorting and a completed deletion redraw everything through
 * ShowDirectory.
 */
#include "quorva/files/directory_browser.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/console/key.h"
#include "quorva/files/browser_pointer.h"
#include "quorva/files/chart_file.h"
#include "quorva/files/file_dialogs.h"

namespace quorva {

namespace {

constexpr std::string_view kMask = "*.qvx";
constexpr uint8_t kSearchAttribute = pc::attr::kReadOnly;
constexpr uint8_t kListAttr = 0x50, kHiliteAttr = 0x0E;
constexpr int kDoubleFrame = 2;
constexpr int kRows = 9, kColumns = 3;
constexpr std::size_t kEntryLength = 12;
constexpr std::size_t kDotAt = 8;  // 0-based: position 9

// One run of the browser: the list as found, and the highlight.
struct Browser {
  FileContext& q;
  DirectoryEntries DirectoryList{};
  int Count = 0;
  // Column equals (Current - 1) % 3 throughout, but Row depends on how far the list has scrolled.
  // The first entry on show is Current - Column - 3 * (Row - 1): with Current 28, Column 0 and Row
  // 9 that is entry 4.
  int Current = 1;
  int Column = 0;  // 0..2
  int Row = 1;     // 1..9 of the list area
  pc::SearchRec Record{};

  void Draw(int n, int column, int row, uint8_t attr) {
    // Numbers outside the list draw nothing, so DrawRow can ask for three entries even where the
    // last row holds fewer.
    if (n < 1 || n > Count) return;
    // These are screen positions, not window positions: the columns start at 13, 30 and 47, and
    // rows 1 to 9 land on screen rows 6 to 14.
    q.Screen.PutText(DirectoryList[n].view(), 13 + 17 * column, 5 + row, attr);
  }
  // Entries first..first+2 across one row of the list area.
  void DrawRow(int first, int row) {
    for (int column = 0; column < kColumns; ++column) Draw(first + column, column, row, kListAttr);
  }
  void Scroll(bool down) {
    // Inserting a line at the top pushes the list down and deleting the top line pulls it up.
    // Either way one row is left blank, which the caller fills with DrawRow.
    q.machine.console.gotoxy(1, 1);
    if (down)
      q.machine.console.insline();
    else
      q.machine.console.delline();
  }
  std::string CurrentName() const {
    std::string name = DirectoryList[Current].str();
    // The blanks that pad an entry are no part of the file's name: "SALES   .QVX" becomes
    // "SALES.QVX".
    std::erase(name, ' ');
    return name;
  }

  void ShowDirectory();
  void Up();
  void Down();
  void Right();
  void Left();
  void SortDirectory(bool byExtension);
  void DeleteHilited();
  void DirectoryHelp();
};

void Browser::ShowDirectory() {
  q.machine.console.clrscr();
  for (int n = 1; n <= std::min(Count, kRows * kColumns); ++n)
    Draw(n, (n - 1) % kColumns, (n - 1) / kColumns + 1, kListAttr);
  Current = 1;
  Column = 0;
  Row = 1;
  Draw(Current, Column, Row, kHiliteAttr);
}

void Browser::Up() {
  // The old cell goes back to the list colour before anything scrolls, since afterwards Row would
  // no longer point at it.
  Draw(Current, Column, Row, kListAttr);
  // From entry 4 on there is a row above. At the top of the area the list scrolls and Row stays 1:
  // with Current 8 in column 1, entries 4 to 6 are drawn and Current becomes 5.
  if (Current >= 4) {
    if (Row == 1) {
      Scroll(true);
      DrawRow(Current - Column - 3, 1);
    } else {
      --Row;
    }
    Current -= 3;
  }
  Draw(Current, Column, Row, kHiliteAttr);
}

void Browser::Down() {
  Draw(Current, Column, Row, kListAttr);
  // Current - Column + 3 is the first entry of the next row, so this asks whether that row exists
  // at all, not whether it reaches this column. With 28 entries and Current 27 in column 2 it
  // gives 28: the list scrolls, but as there is no entry 30 the highlight stays on 27, one row
  // higher.
  if (Current - Column + 3 <= Count) {
    if (Row == kRows) {
      Scroll(false);
      DrawRow(Current - Column + 3, kRows);
      // The row below may not reach this column: the highlight then rides
      // up with the list.
      if (Current + 3 <= Count)
        Current += 3;
      else
        --Row;
    } else if (Current + 3 <= Count) {
      ++Row;
      Current += 3;
    }
  }
  Draw(Current, Column, Row, kHiliteAttr);
}

void Browser::Right() {
  Draw(Current, Column, Row, kListAttr);
  if (Column < kColumns - 1 && Current < Count) {
    ++Column;
    // Past the last column the highlight wraps to the start of the next row, whose first entry is
    // Current + 1.
    ++Current;
  } else if (Current < Count) {
    if (Row == kRows) {
      Scroll(false);
      DrawRow(Current + 1, kRows);
    } else {
      ++Row;
    }
    ++Current;
    Column = 0;
  }
  Draw(Current, Column, Row, kHiliteAttr);
}

void Browser::Left() {
  Draw(Current, Column, Row, kListAttr);
  if (Column > 0) {
    --Column;
    --Current;
  } else if (Current > 1) {
    // Here Column is 0, so the row above starts at Current - 3 and its last entry, where the
    // highlight goes, is Current - 1.
    if (Row == 1) {
      Scroll(true);
      DrawRow(Current - 3, 1);
    } else {
      --Row;
    }
    Column = kColumns - 1;
    --Current;
  }
  Draw(Current, Column, Row, kHiliteAttr);
}

void Browser::SortDirectory(bool byExtension) {
  // The extension in front sorts by extension, then by name.
  const auto rotate = [&](std::size_t at) {
    for (int n = 1; n <= Count; ++n) {
      const std::string e = DirectoryList[n].str();
      // The cut is held to the entry's length because substr throws when it starts beyond the end.
      const std::size_t cut = std::min(at, e.size());
      DirectoryList[n] = e.substr(cut) + e.substr(0, cut);
    }
  };
  // Turning by 9 makes "SALES   .QVX" into "QVXSALES   .", so a plain byte sort compares
  // extensions first. Turning by 3 afterwards brings the three letters back to the end.
  if (byExtension) rotate(kDotAt + 1);
  DirectoryEntries work = DirectoryList;
  SortRange(work, 1, Count);
  DirectoryList = work;
  if (byExtension) rotate(3);
  ShowDirectory();
}

void Browser::DeleteHilited() {
  auto& con = q.machine.console;
  const std::string name = CurrentName();
  if (!OpenIfExists(q.ChartFile, name)) return;
  // OpenIfExists leaves the file open when it finds it. It was opened just to see that it is
  // there, and is closed again before the question and the erasing.
  q.ChartFile.Close();
  q.Screen.CursorOn();
  q.Windows.PushWindow(14, 8, 61, 12, 0x4F, 0x70, kDoubleFrame, 1, 1, "FILE DELETE!");
  con.WriteLn("You are about to delete the following file:");
  con.WriteLn("\"" + name + "\"");
  con.Write("Are you sure? (Y/N) => ");
  const uint8_t answer = ReadYesNoAnswer(q);
  if (answer == 'y' || answer == 'Y') {
    // A file the system will not let go stays listed, and says so.
    const bool deleted = q.machine.dos.Erase(name) == pc::io::kOk;
    if (!deleted) q.Screen.Beep();
    con.Write(name + (deleted ? " - DELETED" : " - REFUSED"));
    q.machine.delay(1000);
    if (deleted) {
      // The entries behind the deleted one move up a place, and the old last place is emptied
      // before Count drops.
      for (int n = Current; n < Count; ++n) DirectoryList[n] = DirectoryList[n + 1];
      DirectoryList[Count] = "";
      --Count;
    }
    // The question window must go before the redraw, because ShowDirectory clears whichever window
    // is active.
    q.Windows.PopWindow();
    if (deleted) ShowDirectory();
  } else {
    con.Write(name + " - KEPT");
    q.machine.delay(1000);
    q.Windows.PopWindow();
  }
  q.Screen.CursorOff();
}

void Browser::DirectoryHelp() {
  auto& con = q.machine.console;
  q.Windows.PushWindow(18, 7, 57, 13, 0x60, 0x70, kDoubleFrame, 1, 1, "Directory Help");
  con.WriteLn(" Use \x1B/\x1A/\x18/\x19/PgUp/PgDn to HiLit file.");
  con.WriteLn(" F - sort directory by FileName.");
  con.WriteLn(" E - sort directory by Extension.");
  con.WriteLn(" G (or ENTER) -  \"GET\" HiLited file.");
  // The window has five inside rows for these five lines, so the last is written without a line
  // end, which would move past the bottom row.
  con.Write(" D - Delete HiLited file.");
  q.Screen.PutText(" Hit any key to return to Directory.", 20, 13, 0x70);
  ReadAnswerKey(q);
  q.Windows.PopWindow();
}

// Stops the run after the two lines are shown: the search cannot go on
// without a search record of its own.
[[noreturn]] void Abort(FileContext& q, std::string_view first, std::string_view second) {
  q.machine.console.WriteLn(first);
  q.machine.console.WriteLn(second);
  q.machine.EndRun(pc::RunEnded(0, std::string(first)));
}

}  // namespace

DirectoryEntry FormEntry(const pc::SearchRec& record) {
  std::string entry;
  // Copying stops after 12 characters or just after the first unprintable one, which is kept. A
  // zero byte behind "SALES.QVX" is therefore copied too, and falls off when the three blanks
  // before the dot make the entry 13 long.
  for (std::size_t i = 0; i < pc::SearchRec::kNameBytes && entry.size() < kEntryLength; ++i) {
    const uint8_t c = record.Bytes[pc::SearchRec::kNameOffset + i];
    entry.push_back(static_cast<char>(c));
    if (c < 32 || c > 126) break;
  }
  if (const auto dot = entry.find('.'); dot != std::string::npos && dot < kDotAt) {
    entry.insert(dot, kDotAt - dot, ' ');
    if (entry.size() > kEntryLength) entry.resize(kEntryLength);
  }
  while (!entry.empty() && entry.size() < kEntryLength) entry.insert(entry.size() - 1, 1, ' ');
  return entry;
}

void SortRange(DirectoryEntries& e, int lo, int hi) {
  const auto less = [&](int a, int b) { return e[a].view() < e[b].view(); };
  const auto swap = [&](int a, int b) { std::swap(e[a], e[b]); };
  // A range of one entry or none also ends here, which stops the recursion: an empty list arrives
  // as lo 1 and hi 0.
  if (hi - lo <= 5) {
    for (bool swapped = true; swapped;) {
      swapped = false;
      for (int i = lo; i < hi; ++i)
        if (less(i + 1, i)) {
          swap(i, i + 1);
          swapped = true;
        }
    }
    return;
  }
  const int mid = (lo + hi) / 2;
  std::array<std::string_view, 3> three{e[lo].view(), e[mid].view(), e[hi].view()};
  std::sort(three.begin(), three.end());
  // The median is moved to lo, where the partition expects its pivot. If neither the middle nor
  // the last entry equals it, it is there already.
  const std::string median(three[1]);
  if (median == e[mid].view())
    swap(lo, mid);
  else if (median == e[hi].view())
    swap(lo, hi);
  // The pivot takes part in the swaps and p follows it. The right end moves down to an entry below
  // the pivot, the left end up to one above it, and each find changes places with the pivot. When
  // the ends meet at p the pivot is in its final place, so both recursive calls leave it out.
  int p = lo, left = lo, right = hi;
  while (right > left) {
    while (!less(right, p) && right > p) --right;
    if (right > p) {
      swap(right, p);
      p = right;
    }
    while (!less(p, left) && left < p) ++left;
    if (left < p) {
      swap(left, p);
      p = left;
    }
  }
  SortRange(e, lo, p - 1);
  SortRange(e, p + 1, hi);
}

BrowseResult BrowseDirectory(FileContext& q) {
  auto& dos = q.machine.dos;
  auto& con = q.machine.console;
  Browser b{.q = q};
  pc::SearchRec* noted = nullptr;
  if (dos.GetDta(noted) != 0) Abort(q, "unable to get current dta", "program aborting");
  // The search writes what it finds into the record set here, so this must come before FindFirst.
  // The earlier record is noted first so that it can be put back.
  if (dos.SetDta(&b.Record) != 0) Abort(q, "Cannot reset dta", "Program aborting");
  q.Screen.PutText(
      " \x1B/\x1A/\x18/\x19/PgUp/PgDn \xCD\xCD\xCD\xCD F1 for Help \xCD\xCD\xCD\xCD ESC to Exit ",
      11, 15, 0x60);
  if (dos.FindFirst(kMask, kSearchAttribute) != 0) {
    // The record is the browser's own: the search goes back to the one in
    // use before, whichever way the browser ends.
    dos.SetDta(noted);
    con.WriteLn("File '" + std::string(kMask) + "' not found.");
    con.WriteLn();
    con.WriteLn();
    con.Write("         Press ESC ...");
    while (ReadAnswerKey(q) != pc::ascii::Esc) {
    }
    return {};
  }
  // Beyond the list's 300 places the names are left out.
  b.DirectoryList[++b.Count] = FormEntry(b.Record);
  // Count is tested before the next search, so a full list ends the loop without a write past its
  // last place.
  while (b.Count < kDirectoryEntries && dos.FindNext() == 0)
    b.DirectoryList[++b.Count] = FormEntry(b.Record);
  q.Screen.CursorOff();
  b.ShowDirectory();
  // FindNext needs the browser's record, so the old one returns after the last search. It must
  // return before this function does, because the record lives in the local b.
  dos.SetDta(noted);

  for (;;) {
    // The click map works on a copy of the highlight's position, so it is built anew for each key.
    const BrowserSpot spot{b.Count, b.Current, b.Column, b.Row};
    const pc::ScopedMap<pc::PointerMap> clicks(
        q.machine.OnPointer, [spot](const pc::Pointer& p) { return BrowserClickKeys(spot, p); });
    const pc::Key pressed = q.machine.ReadKey();
    const uint8_t key = pressed.ch, code = pressed.scan;
    q.Screen.CursorOff();
    // A zero character marks an extended key, which is told apart by its scan code.
    if (key == 0) {
      switch (code) {
        case pc::scan::Up: b.Up(); break;
        case pc::scan::Down: b.Down(); break;
        case pc::scan::Right: b.Right(); break;
        case pc::scan::Left: b.Left(); break;
        case pc::scan::PgUp:
          // Eight steps out of nine rows keep one row in view. In a list of 60, the first PgDn
          // goes from entry 1 to 25 without scrolling, and the second goes to 49 with 25 in the
          // top row.
          for (int i = 0; i < 8; ++i) b.Up();
          break;
        case pc::scan::PgDn:
          for (int i = 0; i < 8; ++i) b.Down();
          break;
        case pc::scan::F1: b.DirectoryHelp(); break;
        default: break;
      }
      continue;
    }
    switch (key) {
      case 'F':
      case 'f': b.SortDirectory(false); break;
      case 'E':
      case 'e': b.SortDirectory(true); break;
      case 'D':
      case 'd': b.DeleteHilited(); break;
      case 'G':
      case 'g':
      case pc::ascii::Enter: return {kPicked, b.CurrentName()};
      case pc::ascii::Esc: return {};
      default: break;
    }
  }
}

}  // namespace quorva
