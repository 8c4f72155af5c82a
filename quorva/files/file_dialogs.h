#pragma once
// The windows of the "Files" menu: RESET, SAVE, GET and DIRECTORY, their
// questions and their keys. Each leaves its answer in LastKey.
#include <cstdint>

#include "quorva/files/file_context.h"

namespace quorva {

// Asks before the document is discarded; the answer is in LastKey and the
// window stays open for the caller to close.
void ResetDialog(FileContext& q);
// Asks for a name and saves the document; LastKey "Y" when saved, "N" when
// overwriting was declined, Esc otherwise.
void SaveDialog(FileContext& q);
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
// LastKey Enter or Esc.
void AskFileName(FileContext& q);

// One whole keystroke: its character, or 0 for an extended key, whose scan
// code is taken too so that it is not read later as a character.
uint8_t ReadAnswerKey(FileContext& q);

}  // namespace quorva
