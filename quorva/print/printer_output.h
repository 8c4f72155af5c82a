#pragma once
// The chart on the graphics screen sent to the printer as a dot image:
// Epson bit images, LaserJet raster rows or the three colour passes of the
// CalComp, in the mode the PRINT window chose.
#include "platform/dos/dos.h"
#include "quorva/print/print_context.h"

namespace quorva {

// Sends the stream of PrintMode for the screen as it is now to an open
// output, each band or row as soon as it is complete. The first failed write
// ends the stream; the result is the I/O result of the writes.
int SendPrintStream(PrintContext& q, pc::TextFile& out);

// Whether PrintDevice takes PDF pages (a device whose target is "pdf:T").
bool PrintsPdf(const PrintContext& q);

// Sends the chart drawn on the screen as one PDF page on the paper, upright
// in modes 1, 3 and 5 and sideways in 2, 4 and 6, from what the graphics
// recorded of the drawing (which must have been kept while it was drawn).
// The result is the I/O result of the write.
int SendPdfPage(PrintContext& q, pc::TextFile& out);

// The finished chart waits for one key: Enter prints it to PrintDevice (as
// a PDF page where the device takes them; true), any other key returns
// without opening the output (false). An output that cannot be opened or
// written ends the print with a message on the chart and a key.
bool PrintScreen(PrintContext& q);

// 4000, 3000, 2000 and 1000 Hz for 100 ms each: the printer is not ready, or
// the CalComp is done.
void FallingTones(pc::Machine& machine);

}  // namespace quorva
