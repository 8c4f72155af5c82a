#pragma once
// The paper tape: 500 stored lines, the panel above the key pad, the
// scroller, and printing line by line on "lpt1".
#include "tapecalc/tapecalc.h"

namespace tapecalc {

// Opens "lpt1" for the run. A printer that cannot be opened now is opened
// again by the next readiness probe.
void OpenPrinter(Tapecalc& t);
void ClosePrinter(Tapecalc& t);

// Empty tape and panel, printing off (start and Over).
void RestartTape(Tapecalc& t);

// Adds Paper.PanelLines[1]: stores, shows and (printing on) prints it.
void AddTapeLine(Tapecalc& t);
// Puts `line` into PanelLines[1] and adds it.
void AddTapeLine(Tapecalc& t, std::string_view line);

void TogglePrinter(Tapecalc& t);
void ShowTapeScroller(Tapecalc& t);
void PrinterErrorBox(Tapecalc& t);

// The printer status box with "On " or "Off".
void ShowPrinterStatus(Tapecalc& t, std::string_view state);

}  // namespace tapecalc
