#pragma once
// The windows of the "Files" menu: RESET, SAVE, GET and DIRECTORY, their
// questions and their keys. Each leaves its answer in LastKey.
#include <cstdint>
#include <string_view>

#include "quorva/files/file_context.h"

namespace quorva {

// Asks before the document is discarded; the answer is in LastKey and the
// window stays open for the caller to close.
void ResetDialog(FileContext& q);
// Asks for a name and saves the document; LastKey "Y" when saved, "N" when
// overwriting was declined, Esc otherwise.
void SaveDialog(FileContext& q);
// A file dialog's refusal: the beep, the message at column 4 of row 3 of
// the dialog window and the prompt two rows below it, then a key; LastKey Esc.
void RefuseInDialog(FileContext& q, std::string_view message, std::string_view prompt);
// The refusal of a name: "That is an invalid filename!".
void RefuseFileName(FileContext& q);
// Saves the document under FileNameEntry, with the messages of a refused
// name or a failed save in the dialog window; LastKey "Y" when it was
// written, Esc when it was not.
void SaveChart(FileContext& q);
// Gets a chart into the document; askName false uses FileNameEntry as it is
// (after the directory browser). LastKey "Y" when the file was read.
void GetDialog(FileContext& q, bool askName);
// Runs the directory browser and gets the file picked there; LastKey "Y"
// when a file was picked and read.
void DirectoryDialog(FileContext& q);
// The name prompt of the SAVE and GET windows: sets FileNameEntry, leaves
// LastKey Enter or Esc. False when the typed name holds a character that a
// DOS file name may not (the dialogs refuse it as an invalid filename), so
// that every chart the program writes is one its Directory lists.
bool AskFileName(FileContext& q);

// One whole keystroke: its character, or 0 for an extended key, whose scan
// code is taken too so that it is not read later as a character.
uint8_t ReadAnswerKey(FileContext& q);
// The answer to a question that asks Y or N: a key, or a click on the
// question's Y or N.
uint8_t ReadYesNoAnswer(FileContext& q);

}  // namespace quorva
