#pragma once
// The key loop of the calculator: chain arithmetic without precedence, the
// entry rules of float and dollar mode, the display window and its messages.
#include <string>
#include <string_view>

#include "tapecalc/tapecalc.h"

namespace tapecalc {

// Runs until Q; at the end the keyboard flags are given back and the printer
// closed.
void RunCalculator(Tapecalc& t);

// Converts Calc.FormatBuffer in place into the 19-character display form.
void FormatNumber(Tapecalc& t);
// A value in display form: fixed with Calc.Decimals decimals in `width`, then
// FormatNumber (which leaves it in Calc.FormatBuffer too).
std::string FormatValue(Tapecalc& t, Real x, int width);

void WarningTone(Tapecalc& t);
// Waits for one keystroke and discards it.
void WaitKey(Tapecalc& t);
std::string IntToText(long n);
bool HasMinus(std::string_view text);
// Whether x lies beyond ±limit; a NaN lies beyond every limit, so that no
// overflow test lets one through.
bool Beyond(Real x, Real limit);

// Ends the run the way the run-time library reports a failed I/O operation.
[[noreturn]] void IoFailure(Tapecalc& t, int code);

}  // namespace tapecalc
