#pragma once
// The data screen on the clipboard: the values of the sets that hold any,
// with the names of the values and the labels of the sets, as tab-separated
// lines a spreadsheet takes as they are.
#include <string>

#include "quorva/document/chart_document.h"

namespace quorva {

// A head line (a tab, then the labels), then one line per value up to the
// last that has a name or a value: its name, then its values. Cells without
// their leading blanks; lines ended by '\n'.
std::string DataSheetText(const ChartDocument& doc);

}  // namespace quorva
