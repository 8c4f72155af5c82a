#include "quorva/print/printer_output.h"

#include <string>
#include <string_view>

#include "platform/frontends/pdf_writer.h"
#include "quorva/print/print_streams.h"
#include "quorva/screen/console_utils.h"

namespace quorva {

namespace {

// The word PRINTING blinks in the corner already sent: written on odd rows,
// erased on every tenth.
void LaserProgress(pc::Graphics& g, int n, bool sideways) {
  if (n <= 11) return;
  g.settextjustify(sideways ? pc::gfx::RightText : pc::gfx::LeftText, pc::gfx::TopText);
  g.settextstyle(pc::gfx::DefaultFont, sideways ? pc::gfx::VertDir : pc::gfx::HorizDir, 0);
  g.setfillstyle(pc::gfx::SolidFill, 0);
  if (n % 2 == 1) {
    if (sideways)
      g.outtextxy(11, 1, "PRINTING");
    else
      g.outtextxy(2, 2, "PRINTING");
  }
  if (n % 10 == 0) {
    if (sideways)
      g.bar(1, 1, 11, 80);
    else
      g.bar(2, 2, 80, 11);
  }
}

// A red box in the corner counts down the rows still to go.
void CalcompProgress(pc::Graphics& g, int n, int pass) {
  if (n <= 11) return;
  g.settextjustify(pc::gfx::LeftText, pc::gfx::TopText);
  g.settextstyle(pc::gfx::DefaultFont, pc::gfx::HorizDir, 0);
  g.setfillstyle(pc::gfx::SolidFill, 4);
  g.bar(2, 2, 50, 11);
  g.setcolor(15);
  g.outtextxy(10, 3, NumberText(1080 - 360 * (pass - 1) - n));
}

// Writes the stream and remembers the first failure; after it nothing more
// is sent. The chart on the screen shows the progress of the LaserJet and
// CalComp streams, in the corner already sent.
class ScreenOutput : public PrintSink {
 public:
  ScreenOutput(pc::TextFile& out, pc::Graphics& g, const PrintSettings& p)
      : out_(out), g_(g), p_(p) {
    // The counter's corner, put back after every pass.
    if (Calcomp()) g_.getimage(2, 2, 50, 11, corner_);
  }
  bool Send(std::string_view bytes) override {
    if (rc_ == pc::io::kOk) rc_ = out_.Write(bytes);
    return rc_ == pc::io::kOk;
  }
  void RowSent(int n, int pass) override {
    if (Calcomp())
      CalcompProgress(g_, n, pass);
    else if (p_.PrintMode == '3' || p_.PrintMode == '4')
      LaserProgress(g_, n, p_.PrintDensity == 0);
  }
  void PassDone(int) override { g_.putimage(2, 2, corner_, pc::gfx::CopyPut); }
  // Every mode but the Epson's and the LaserJet's.
  bool Calcomp() const { return p_.PrintMode < '1' || p_.PrintMode > '4'; }
  int Result() const { return rc_; }

 private:
  pc::TextFile& out_;
  pc::Graphics& g_;
  const PrintSettings& p_;
  pc::GraphImage corner_;
  int rc_ = pc::io::kOk;
};

// The print stopped: the chart shows why until a key is pressed.
void ShowPrintFailure(PrintContext& q) {
  pc::Graphics& g = q.machine.graphics;
  g.settextjustify(pc::gfx::LeftText, pc::gfx::TopText);
  g.settextstyle(pc::gfx::DefaultFont, pc::gfx::HorizDir, 1);
  g.setfillstyle(pc::gfx::SolidFill, 4);
  g.bar(0, 0, q.Drawing.ScreenMaxX, 13);
  g.setcolor(15);
  g.outtextxy(4, 3, "Printing to " + UpperCase(q.Print.PrintDevice) + " failed.  Press any key...");
  q.Screen.Beep();
  q.Screen.WaitKey();
}

}  // namespace

int SendPrintStream(PrintContext& q, pc::TextFile& out) {
  pc::Graphics& g = q.machine.graphics;
  const PrintImage image =
      ReadPrintImage(g, q.Drawing.ScreenMaxX, q.Drawing.ScreenMaxY, q.Working.BackgroundColor);
  ScreenOutput output(out, g, q.Print);
  if (EncodePrintStream(image, q.Print, output) && output.Calcomp()) FallingTones(q.machine);
  return output.Result();
}

// The chart's file name without its extension, "chart" for none.
static std::string ChartBaseName(const PrintContext& q) {
  std::string chart(q.CurrentFileName.view());
  chart = chart.substr(0, chart.find('.'));
  return chart.empty() ? "chart" : chart;
}

bool PrintsPdf(const PrintContext& q) {
  return q.machine.dos.PrintsPdf(q.Print.PrintDevice.view());
}

int SendPdfPage(PrintContext& q, pc::TextFile& out) {
  const pc::Graphics& g = q.machine.graphics;
  const char mode = q.Print.PrintMode;
  const bool sideways = mode == '2' || mode == '4' || mode == '6';
  const pc::PdfPage page =
      pc::PaperPage({q.Print.PaperWidth, q.Print.PaperHeight}, sideways, q.Working.BackgroundColor);
  const std::string pdf = pc::PdfPicture(g, page, {ChartBaseName(q), {}});
  if (pdf.empty()) return pc::io::kDeviceWriteFault;
  return out.Write(pdf);
}

// What a spooler calls the print: the chart without its extension and the
// printer family of the mode.
std::string PrintJobName(const PrintContext& q) {
  const std::string chart = ChartBaseName(q);
  switch (q.Print.PrintMode) {
    case '1':
    case '2': return chart + "-epson";
    case '3':
    case '4': return chart + "-laserjet";
    default: return chart + "-calcomp";
  }
}

bool PrintScreen(PrintContext& q) {
  pc::Machine& m = q.machine;
  // An extended key takes its scan code with it.
  if (m.ReadKey() != pc::Key{pc::ascii::Enter, 0}) return false;
  pc::TextFile out(m.dos);
  out.Assign(q.Print.PrintDevice.view());
  // A printer command that takes no data: the chart shows how far the print
  // got, and Esc gives it up.
  out.WhileStalled([&m] {
    m.frontend.Present(m);
    if (!m.keypressed() || m.PeekKey() != pc::ascii::Esc) return true;
    m.readkey();
    return false;
  });
  out.SetJobName(PrintJobName(q));
  // A print file replaces the old one only once the whole stream is in it.
  int rc = out.RewriteReplacing();
  if (rc == pc::io::kOk) {
    rc = PrintsPdf(q) ? SendPdfPage(q, out) : SendPrintStream(q, out);
    const int closed = out.Close();
    if (rc == pc::io::kOk) rc = closed;
  }
  if (rc != pc::io::kOk) ShowPrintFailure(q);
  return true;
}

void FallingTones(pc::Machine& machine) {
  for (int hz = 4000; hz >= 1000; hz -= 1000) {
    machine.sound(hz);
    machine.delay(100);
  }
  machine.nosound();
}

}  // namespace quorva
