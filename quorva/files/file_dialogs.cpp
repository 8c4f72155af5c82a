/*
 * Runs the RESET, SAVE, GET and DIRECTORY windows: each is pushed, asks its questions, acts on the
 * answer and reports how it ended. The name travels in FileNameEntry, set by AskFileName or from
 * the browser's pick, and becomes CurrentFileName once the chart has been saved or read. ChartFile
 * is shared too: when OpenIfExists succeeds the file stays open during the question, so each path
 * after it must read or close it. SAVE, GET and DIRECTORY pop their own windows, while RESET
 * leaves its window to the caller.
 */
#include "quorva/files/file_dialogs.h"

#include <algorithm>
#include <string>

#include "platform/console/key.h"
#include "platform/dos/dos.h"
#include "quorva/files/chart_file.h"
#include "quorva/files/directory_browser.h"
#include "quorva/screen/yes_no_pointer.h"

namespace quorva {

namespace {

constexpr int kDoubleFrame = 2;
constexpr std::size_t kNameLength = 8;
// Both prompt lines put their opening mark in column 31 of row 5, so the eight blanks of the field
// are columns 32 to 39. A change to the wording of either prompt must keep this.
constexpr int kNameCol = 32, kNameRow = 5;  // the field of the prompt line
constexpr std::string_view kCurrentFileFooter = " ENTER with no filename assumes the current file ";
// The top edge of the DIRECTORY window holds a title of 51 characters
// between its blanks; a deeper directory is cut there.
constexpr std::size_t kDirectoryTitle = 51;

void Lines(pc::Console& con, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) con.WriteLn(line);
}

void ShowSaveFailure(FileContext& q) {
  auto& con = q.machine.console;
  // Rows 3..6 may still hold the overwrite question and "Save in progress.".
  for (int row = 3; row <= 6; ++row) {
    // Clearing starts at row 3, so the "Save of:" line in row 1 stays and still tells which file
    // is meant.
    con.gotoxy(1, row);
    con.clreol();
  }
  con.gotoxy(4, 3);
  q.Screen.Beep();
  con.Write("          The save has failed!");
  con.WriteLn();
  con.Write("   The disk is full or the file cannot be written;");
  con.WriteLn();
  con.Write("   the file on disk has been left as it was.");
  con.WriteLn();
  con.Write("                    Press any key....");
  q.Screen.WaitKey();
}

}  // namespace

// The low byte is the character. An extended key gives 0, which the Y or N questions take as
// neither a yes nor Esc.
uint8_t ReadAnswerKey(FileContext& q) { return static_cast<uint8_t>(q.Screen.WaitKey() & 0xFF); }

uint8_t ReadYesNoAnswer(FileContext& q) {
  // The click map is a local object, so it stays in place until the key has been read and is gone
  // when the function returns.
  const pc::ScopedMap<pc::PointerMap> clicks(q.machine.OnPointer, YesNoClicks(q.machine.Screen));
  return ReadAnswerKey(q);
}

void RefuseInDialog(FileContext& q, std::string_view message, std::string_view prompt) {
  auto& con = q.machine.console;
  con.gotoxy(4, 3);
  q.Screen.Beep();
  con.Write(message);
  con.WriteLn();
  con.WriteLn();
  con.Write(prompt);
  q.Screen.WaitKey();
}

void RefuseFileName(FileContext& q) {
  RefuseInDialog(q, "          That is an invalid filename!",
                 "                    Press any key....");
}

DialogAnswer SaveChart(FileContext& q) {
  const std::string name = q.FileNameEntry.str();
  // The name is checked before anything is written, and the two ways to fail get different
  // messages: a bad name is called invalid, while a file that cannot be written is reported like a
  // failed save.
  switch (CheckSaveName(q.ChartFile, q.machine.dos, name)) {
    case SaveName::Invalid: RefuseFileName(q); return DialogAnswer::Cancelled;
    case SaveName::Unwritable: ShowSaveFailure(q); return DialogAnswer::Cancelled;
    case SaveName::Accepted: break;
  }
  q.machine.console.gotoxy(6, 6);
  q.machine.console.Write("            Save in progress.");
  if (SaveChartFile(q.Document, q.ChartFile, name) != pc::io::kOk) {
    ShowSaveFailure(q);
    return DialogAnswer::Cancelled;
  }
  // This is reached after a successful write. A failed save leaves the former current file as the
  // one an empty name stands for.
  q.CurrentFileName = q.FileNameEntry;
  return DialogAnswer::Done;
}

bool ResetDialog(FileContext& q) {
  auto& con = q.machine.console;
  q.Windows.PushWindow(10, 6, 65, 15, 0x20, 0x20, kDoubleFrame, 1, 0, "RESET");
  q.Screen.PutText(" Any key other than \"Y\" assumes \"N\" and returns. ", 12, 15, 0x20);
  q.Screen.CursorOn();
  con.gotoxy(1, 1);
  Lines(con, {"      Are you sure?  Reset will discard anything ",
              "      that you have done to this point.  You may ",
              "      want to save your work before proceeding.  ", "",
              "                     Reset?            ", ""});
  con.Write("                   Y or N => ");
  const uint8_t answer = ReadYesNoAnswer(q);
  // An extended key has no character to show, so it is not echoed. It still counts as "N".
  if (answer != 0) con.Write(UpperCase(std::string(1, static_cast<char>(answer))));
  q.Screen.CursorOff();
  return answer == 'y' || answer == 'Y';
}

NameAnswer AskFileName(FileContext& q) {
  auto& con = q.machine.console;
  con.gotoxy(1, 1);
  Lines(con, {" Since Quorva has a special format requirement,",
              " all SAVES and GETS will be completed with the ",
              " extension \".QVX\" - Do not input an extension below. "});
  std::string name;
  con.gotoxy(kNameCol, kNameRow);
  uint8_t key = 0;
  do {
    // Each key is handled in full and the field then redrawn, so Esc and Enter pass through the
    // redraw as well before the loop ends.
    key = ReadAnswerKey(q);
    if (key == pc::ascii::Backspace) {
      if (!name.empty()) name.pop_back();
    } else if (key != pc::ascii::Enter && key != pc::ascii::Esc) {
      // An extended key is no character of a name, and a "/" would reach
      // outside the current directory.
      if (key != 0 && key != '/' && name.size() < kNameLength)
        name.push_back(static_cast<char>(key));
      else
        q.Screen.Beep();
    }
    con.gotoxy(kNameCol, kNameRow);
    // Blanking all eight places first removes the character that Backspace has just taken off the
    // name.
    con.Write(std::string(kNameLength, ' '));
    con.gotoxy(kNameCol, kNameRow);
    con.Write(name);
  } while (key != pc::ascii::Enter && key != pc::ascii::Esc);
  // Eight characters and ".QVX" exactly fill the 12 places of FileNameEntry, which is why the
  // prompt stops at kNameLength.
  q.FileNameEntry = name + std::string(kChartExtension);
  // This comes before the test for Esc, so FileNameEntry is set even when the prompt is cancelled.
  if (name.empty()) q.FileNameEntry = q.CurrentFileName;
  if (key == pc::ascii::Esc) return NameAnswer::Cancelled;
  // The test is true for an empty name, so plain Enter counts as Entered and the current file's
  // name is used.
  const bool dosName = std::all_of(name.begin(), name.end(), [](char c) {
    return c == '.' || pc::Dos::AllowedInName(static_cast<unsigned char>(c));
  });
  return dosName ? NameAnswer::Entered : NameAnswer::Invalid;
}

DialogAnswer SaveDialog(FileContext& q) {
  auto& con = q.machine.console;
  q.Windows.PushWindow(10, 4, 65, 11, 0x30, 0x30, kDoubleFrame, 1, 0, "SAVE");
  q.Screen.PutText(kCurrentFileFooter, 12, 11, 0x31);
  q.Screen.CursorOn();
  con.gotoxy(1, 5);
  con.Write(" Enter file name to save to : \xAF        \xAE.QVX");
  const NameAnswer named = AskFileName(q);
  DialogAnswer answer = DialogAnswer::Cancelled;
  if (named != NameAnswer::Cancelled) {
    con.clrscr();
    con.gotoxy(16, 1);
    con.Write("Save of: " + q.FileNameEntry.str());
    // No name and no current file: a name that never opens, refused below.
    if (q.FileNameEntry.empty()) q.FileNameEntry = "..";
    // True means that saving may go ahead, which also holds when no such file exists and nothing
    // is asked.
    bool overwrite = true;
    if (named == NameAnswer::Invalid) {
      RefuseFileName(q);
      overwrite = false;
    } else if (OpenIfExists(q.ChartFile, q.FileNameEntry.view())) {
      con.gotoxy(2, 3);
      q.Screen.Beep();
      con.Write("    That file already exists. Overwrite it?");
      con.WriteLn();
      con.WriteLn();
      con.Write("                  Y or N => ");
      const uint8_t yes = ReadYesNoAnswer(q);
      overwrite = yes == 'Y' || yes == 'y';
      // Any answer but "Y" is Declined here, Esc included, whereas GetDialog reports Esc as
      // Cancelled.
      if (!overwrite) answer = DialogAnswer::Declined;
      // The file was opened to learn whether it exists. It is closed on both answers, and before
      // SaveChart works with the same ChartFile.
      q.ChartFile.Close();
    }
    if (overwrite) answer = SaveChart(q);
  }
  q.Windows.PopWindow();
  q.Screen.CursorOff();
  return answer;
}

DialogAnswer GetDialog(FileContext& q, bool askName) {
  auto& con = q.machine.console;
  q.Windows.PushWindow(10, 3, 65, 10, 0x50, 0x50, kDoubleFrame, 1, 0, "GET");
  if (askName) q.Screen.PutText(kCurrentFileFooter, 12, 10, 0x51);
  q.Screen.CursorOn();
  // Without a prompt the name counts as entered, so the directory's pick goes straight to being
  // opened.
  NameAnswer named = NameAnswer::Entered;
  if (askName) {
    con.gotoxy(1, 5);
    con.Write(" Enter file name to retrieve: \xAF        \xAE.QVX");
    named = AskFileName(q);
  }
  DialogAnswer answer = DialogAnswer::Cancelled;
  if (named != NameAnswer::Cancelled) {
    con.clrscr();
    con.gotoxy(6, 1);
    con.Write("  Get: " + q.FileNameEntry.str());
    const bool dosName = named == NameAnswer::Entered;
    // An invalid name is never opened, because the test of dosName comes first. The result is kept
    // because the file stays open until the answer is known.
    const bool opened = dosName && OpenIfExists(q.ChartFile, q.FileNameEntry.view());
    if (!dosName) {
      RefuseFileName(q);
    } else if (opened) {
      con.gotoxy(3, 3);
      con.Write("     This GET will replace your current work.");
      con.WriteLn();
      con.Write("         Is it OK to get the file now?");
      con.WriteLn();
      con.WriteLn();
      con.Write("                   Y or N => ");
      const uint8_t yes = ReadYesNoAnswer(q);
      answer = yes == 'Y' || yes == 'y' ? DialogAnswer::Done
               : yes == pc::ascii::Esc  ? DialogAnswer::Cancelled
                                        : DialogAnswer::Declined;
    } else {
      RefuseInDialog(q, "          That file does not exist!",
                     "                  Press any key....");
    }
    if (answer == DialogAnswer::Done) {
      // ReadChartFile takes no name: it works on the file opened above, so nothing may close or
      // reopen ChartFile in between.
      ReadChartFile(q);
      q.CurrentFileName = q.FileNameEntry;
    } else if (opened) {
      q.ChartFile.Close();
    }
  }
  q.Windows.PopWindow();
  q.Screen.CursorOff();
  return answer;
}

DialogAnswer DirectoryDialog(FileContext& q) {
  std::string title = "DIRECTORY " + q.machine.dos.CurrentDirectory();
  // "DIRECTORY " takes 10 of the 51 characters, which leaves 41 for the path; the end of a longer
  // one is cut off.
  if (title.size() > kDirectoryTitle) title.resize(kDirectoryTitle);
  q.Windows.PushWindow(10, 5, 65, 15, 0x50, 0x60, kDoubleFrame, 1, 1, title);
  const BrowseResult picked = BrowseDirectory(q);
  q.Windows.PopWindow();
  // Esc in the list and a directory without chart files both come back as kNothingPicked and end
  // here, with FileNameEntry untouched.
  if (picked.Result != kPicked) return DialogAnswer::Cancelled;
  q.FileNameEntry = picked.PickedName;
  // The directory window is already closed, so GET opens in its place, and its answer becomes the
  // answer of the whole dialog.
  return GetDialog(q, false);
}

}  // namespace quorva
