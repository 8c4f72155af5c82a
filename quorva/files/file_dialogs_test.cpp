/*
 * Drives the save, get and reset dialogs with scripted keys and checks what they answer, draw and
 * leave on disk. Keys are queued before a dialog is called, since the dialog reads them while it
 * runs; a shot tag in the script keeps the screen as it stood at that key wait for the checks
 * afterwards. Within a test the document, the current file name and the directory carry over from
 * one dialog to the next.
 */
#include "quorva/files/file_dialogs.h"

#include <gtest/gtest.h>

#include "quorva/files/files_test_support.h"

namespace quorva {
namespace {

using Dialogs = testing::FilesTest;

TEST_F(Dialogs, SaveThenGetGivesBackTheDocument) {
  q.Document.Cell40[1] = "Quarterly Sales";
  // The leading blank is part of the value and has to come back from the file too.
  q.Document.Cell2[7] = " 7";
  Keys("sales<shot:typed><Enter>");
  EXPECT_EQ(SaveDialog(q), DialogAnswer::Done);
  EXPECT_TRUE(Exists("sales.QVX"));
  EXPECT_EQ(q.Shared.CurrentFileName, "sales.QVX");
  const auto& typed = At("typed");
  EXPECT_EQ(typed.Text(4, 12, 6), " SAVE ");
  // The prompt takes 30 characters from column 11, so the opening mark stands at column 41 and the
  // name field at 42 to 49, padded with blanks; five letters leave the cursor at 47.
  EXPECT_EQ(typed.Text(9, 11, 44),
            " Enter file name to save to : \xAF"
            "sales   \xAE.QVX");
  EXPECT_EQ(typed.Text(11, 12, 49), " ENTER with no filename assumes the current file ");
  EXPECT_EQ(typed.Attr(11, 12), 0x31);
  EXPECT_EQ(typed.CursorCol, 47);   // after the name in the field
  EXPECT_EQ(q.Windows.Depth(), 1);  // the window is closed again

  // With the cells emptied first, the values checked below can come from the file alone. The name
  // is now typed in capitals while the file on disk is sales.QVX, so the lookup must ignore case.
  ResetDocument(q);
  Keys("SALES<Enter><shot:question>y");
  EXPECT_EQ(GetDialog(q, true), DialogAnswer::Done);
  EXPECT_EQ(q.Document.Cell40[1], "Quarterly Sales");
  EXPECT_EQ(q.Document.Cell2[7], " 7");
  EXPECT_EQ(q.Shared.CurrentFileName, "SALES.QVX");
  EXPECT_FALSE(q.ChartFile.IsOpen());
  const auto& question = At("question");
  EXPECT_EQ(question.Text(3, 12, 5), " GET ");
  EXPECT_EQ(question.Text(4, 16, 16), "  Get: SALES.QVX");
  EXPECT_EQ(question.Text(6, 13, 45), "     This GET will replace your current work.");
  EXPECT_EQ(question.Text(7, 11, 38), "         Is it OK to get the file now?");
  EXPECT_EQ(question.Text(9, 11, 29), "                   Y or N => ");
  EXPECT_EQ(question.Attr(6, 13), 0x50);
}

TEST_F(Dialogs, OverwriteQuestion) {
  dir.Write("old.QVX", "kept\r\n");
  Keys("old<Enter><shot:ask>n");
  EXPECT_EQ(SaveDialog(q), DialogAnswer::Declined);
  // Opening the file for writing before the answer would already have emptied it.
  EXPECT_EQ(dir.Read("old.QVX"), "kept\r\n");
  EXPECT_EQ(q.Shared.CurrentFileName, "");
  EXPECT_FALSE(q.ChartFile.IsOpen());
  EXPECT_EQ(At("ask").Text(7, 12, 43), "    That file already exists. Overwrite it?");
  EXPECT_EQ(At("ask").Text(9, 11, 28), "                  Y or N => ");
  EXPECT_EQ(At("ask").Tones, 2u);

  Keys("old<Enter>y");
  EXPECT_EQ(SaveDialog(q), DialogAnswer::Done);
  // A fresh document's first line is 0, so the old text was replaced and not appended to.
  EXPECT_EQ(dir.Read("old.QVX").substr(0, 3), "0\r\n");
  EXPECT_EQ(q.Shared.CurrentFileName, "old.QVX");

  // Enter alone saves to the current file, again after the question.
  q.Document.Cell40[1] = "Again";
  // The empty entry works here because the save above set the current file name; a capital Y
  // counts like a small one.
  Keys("<Enter>Y");
  EXPECT_EQ(SaveDialog(q), DialogAnswer::Done);
  EXPECT_NE(dir.Read("old.QVX").find("Again\r\n"), std::string::npos);
}

TEST_F(Dialogs, SaveWithNoNameAndNoCurrentFileIsRefused) {
  // The second Enter answers the refusal, which waits for a key.
  Keys("<Enter><shot:refused><Enter>");
  EXPECT_EQ(SaveDialog(q), DialogAnswer::Cancelled);
  EXPECT_EQ(At("refused").Text(5, 26, 10), "Save of:  ");
  EXPECT_EQ(At("refused").Text(7, 14, 38), "          That is an invalid filename!");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(Dialogs, NamePromptTakesEightCharactersOfAName) {
  // A ninth character, an extended key and a "/" beep and are not taken;
  // Backspace takes one back.
  Keys("abcdefghi<shot:eight><Left><Bksp>h<Esc>");
  EXPECT_EQ(SaveDialog(q), DialogAnswer::Cancelled);
  EXPECT_EQ(q.Shared.FileNameEntry, "abcdefgh.QVX");  // kept although left with Esc
  EXPECT_EQ(At("eight").Text(9, 42, 9), "abcdefgh\xAE");
  // Two beeps of two tones each, for the i and for the Left key.
  EXPECT_EQ(frontend.SoundedTones(), 4u);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

  // The entry kept from the first call must not lead the new name. Without its slash the name is
  // ..x, which stays in the directory.
  Keys("../x<Enter>");
  EXPECT_EQ(SaveDialog(q), DialogAnswer::Done);
  EXPECT_TRUE(Exists("..x.QVX"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/../x.QVX"));
}

TEST_F(Dialogs, NamesADosFileNameCannotHoldAreRefused) {
  // One of each kind: TAB, a control byte, the 8-bit bytes (0x9B among
  // them), the characters DOS keeps for itself, a blank.
  const struct {
    const char* what;
    std::string typed;
  } cases[] = {
      {"TAB", "a<Tab>b"},    {"control byte", "a<#1>b"},
      {"0x9B", "a<#155>x"},  {"8-bit byte", "caf<#233>"},
      {"<", "a<lt>b"},       {">", "a>b"},
      {"|", "a|b"},          {"*", "a*"},
      {"?", "a?"},           {"quote", "a\"b"},
      {"backslash", "a\\b"}, {"blank", "a b"},
  };
  // The TAB file makes the first case strict: it exists, so the refusal by Get has to come from
  // the name and not from a missing file.
  for (const auto& c : cases) {
    // A chart of that name may be there already (the shell can make one).
    dir.Write("a\tb.QVX", "0\r\n");
    // The blank after the shot is the key that dismisses the message.
    Keys(c.typed + "<Enter><shot:save> ");
    EXPECT_EQ(SaveDialog(q), DialogAnswer::Cancelled) << c.what;
    EXPECT_EQ(At("save").Text(7, 14, 38), "          That is an invalid filename!") << c.what;
    EXPECT_EQ(dir.List(), "a\tb.QVX") << c.what << ": nothing written";

    q.Document.Cell40[1] = "Mine";
    Keys(c.typed + "<Enter><shot:get> ");
    EXPECT_EQ(GetDialog(q, true), DialogAnswer::Cancelled) << c.what;
    EXPECT_EQ(At("get").Text(6, 14, 38), "          That is an invalid filename!") << c.what;
    EXPECT_EQ(q.Document.Cell40[1], "Mine") << c.what;
    EXPECT_FALSE(q.ChartFile.IsOpen());
  }
  // Every character a DOS name may hold is taken.
  Keys("A1_$~!-{<Enter>");
  EXPECT_EQ(SaveDialog(q), DialogAnswer::Done);
  EXPECT_TRUE(Exists("A1_$~!-{.QVX"));
}

TEST_F(Dialogs, GetOfAMissingFileOrAnsweredNoKeepsTheDocument) {
  q.Document.Cell40[1] = "Mine";
  Keys("none<Enter><shot:missing> ");
  EXPECT_EQ(GetDialog(q, true), DialogAnswer::Cancelled);
  EXPECT_EQ(At("missing").Text(6, 14, 35), "          That file does not exist!");
  EXPECT_EQ(At("missing").Tones, 2u);
  EXPECT_EQ(q.Document.Cell40[1], "Mine");

  WriteChart("other.QVX", "Theirs");
  Keys("other<Enter>n");
  EXPECT_EQ(GetDialog(q, true), DialogAnswer::Declined);
  EXPECT_EQ(q.Document.Cell40[1], "Mine");
  EXPECT_FALSE(q.ChartFile.IsOpen());
  EXPECT_EQ(q.Shared.CurrentFileName, "");
}

TEST_F(Dialogs, ResetAsksFirst) {
  Keys("<shot:ask>x");
  EXPECT_FALSE(ResetDialog(q));
  EXPECT_EQ(q.Windows.Depth(), 2);  // left open for the caller
  // The question's 29 characters start at column 11, so the key is echoed at column 40, in
  // capitals. Char takes the column first, Text the row.
  EXPECT_EQ(machine.Screen.Char(40, 13), 'X');
  const auto& ask = At("ask");
  EXPECT_EQ(ask.Text(6, 12, 7), " RESET ");
  EXPECT_EQ(ask.Text(15, 12, 49), " Any key other than \"Y\" assumes \"N\" and returns. ");
  EXPECT_EQ(ask.Text(7, 11, 49), "      Are you sure?  Reset will discard anything ");
  EXPECT_EQ(ask.Text(11, 11, 32), "                     Reset?     ");
  EXPECT_EQ(ask.Text(13, 11, 29), "                   Y or N => ");
  EXPECT_TRUE(ask.CursorVisible);
  q.Windows.PopWindow();
}

}  // namespace
}  // namespace quorva
