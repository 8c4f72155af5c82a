#pragma once
// The windows of the "Files" menu: RESET, SAVE, GET and DIRECTORY, their
// questions and their keys. Each returns how it ended.
#include <cstdint>
#include <string_view>

#include "quorva/files/file_context.h"

namespace quorva {

// How a file dialog ended.
enum class DialogAnswer : uint8_t {
  Done,       // the chart was saved, or read into the document
  Declined,   // a question was answered with anything but "Y"
  Cancelled,  // left with Esc, or a refusal was shown
};

// What the name prompt of the SAVE and GET windows was left with.
enum class NameAnswer : uint8_t {
  Entered,    // Enter; the name is one a DOS file may have
  Invalid,    // Enter on a name that holds a character no DOS name may
  Cancelled,  // Esc
};

// Asks before the document is discarded: true when answered "Y". The
// window stays open for the caller to close.
bool ResetDialog(FileContext& q);
// Asks for a name and saves the document: Done when saved, Declined when
// overwriting was declined.
DialogAnswer SaveDialog(FileContext& q);
// A file dialog's refusal: the beep, the message at column 4 of row 3 of
// the dialog window and the prompt two rows below it, then a key.
void RefuseInDialog(FileContext& q, std::string_view message, std::string_view prompt);
// The refusal of a name: "That is an invalid filename!".
void RefuseFileName(FileContext& q);
// Saves the document under FileNameEntry, with the messages of a refused
// name or a failed save in the dialog window: Done when it was written,
// Cancelled when it was not.
DialogAnswer SaveChart(FileContext& q);
// Gets a chart into the document; askName false uses FileNameEntry as it is
// (after the directory browser). Done when the file was read.
DialogAnswer GetDialog(FileContext& q, bool askName);
// Runs the directory browser and gets the file picked there: Done when a
// file was picked and read.
DialogAnswer DirectoryDialog(FileContext& q);
// The name prompt of the SAVE and GET windows: sets FileNameEntry. A name
// that holds a character a DOS file name may not is Invalid (the dialogs
// refuse it as an invalid filename), so that every chart the program
// writes is one its Directory lists.
NameAnswer AskFileName(FileContext& q);

// One whole keystroke: its character, or 0 for an extended key, whose scan
// code is taken too so that it is not read later as a character.
uint8_t ReadAnswerKey(FileContext& q);
// The answer to a question that asks Y or N: a key, or a click on the
// question's Y or N.
uint8_t ReadYesNoAnswer(FileContext& q);

}  // namespace quorva
