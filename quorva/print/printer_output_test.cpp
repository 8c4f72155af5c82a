/*
 * Checks the printer streams byte by byte: dots are put on a blank graphics screen, the stream
 * goes to a file in a temporary directory, and the bytes are read back. Stream first selects a
 * mode and so resets its margins, while Sent uses the settings as they stand. Split then cuts the
 * result into head, equal records and tail, so that a dot can be looked up by record and byte. The
 * later tests go through PrintScreen or DrawChart with queued keys, and cover failing outputs as
 * well.
 */
#include "quorva/print/printer_output.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/dos/limited_disk_for_tests.h"
#include "platform/dos/temp_dir_for_tests.h"
#include "platform/machine/test_frontend.h"
#include "quorva/app/graph_pass.h"
#include "quorva/print/print_setup.h"

namespace quorva {
namespace {

// A string of its own, added to what follows: inside one literal the hex escape would also swallow
// a following E, which is a hex digit.
const std::string kEsc = "\x1b";

// Takes numbers because a plain literal turned into a string would end at its first zero byte, and
// the streams are full of them.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

// A program object with graphics started on a blank screen, printing into
// a temporary directory.
class PrintOut : public ::testing::Test {
 protected:
  PrintOut() {
    machine.dos.ChangeDirectory(dir.path());
    ResetDocument(*q);
    StartChartGraphics(*q);
  }
  // The destructor body runs before the members are destroyed, so the graphics close while machine
  // still exists.
  ~PrintOut() override { machine.graphics.closegraph(); }

  // The stream of a mode with its default margins.
  std::string Stream(char mode) {
    // This overwrites the margins. A test with margins of its own calls SelectPrintMode first,
    // sets them, and then uses Sent.
    SelectPrintMode(q->Print, mode);
    return Sent();
  }
  // The stream of the settings as they are.
  std::string Sent() {
    pc::TextFile out(machine.dos);
    out.Assign("OUT.PRN");
    EXPECT_EQ(out.Rewrite(), pc::io::kOk);
    EXPECT_EQ(SendPrintStream(*q, out), pc::io::kOk);
    EXPECT_EQ(out.Close(), pc::io::kOk);
    // Read only after Close, whose result is checked too, so the file is complete.
    return dir.Read("OUT.PRN");
  }
  void Dot(int x, int y, int colour) { machine.graphics.putpixel(x, y, colour); }
  std::vector<int> Tones() const {
    std::vector<int> out;
    for (int hz : frontend.tones)
      if (hz > 0) out.push_back(hz);
    return out;
  }

  pc::testing::TempDir dir;
  pc::testing::TestFrontend frontend;
  // Built after frontend and before q, each of which is tied to it by reference; the order of
  // these members matters.
  pc::Machine machine{frontend};
  std::unique_ptr<Quorva> q = std::make_unique<Quorva>(machine);
};

// Cuts a stream into its fixed head, equal records and tail.
struct Records {
  std::string head;
  std::vector<std::string> records;
  std::string tail;
};
// Stops at the last whole record when the stream is too short, so the tests check the number of
// records before they index them. For 12, 648 and 44 the records start at 12, 660, 1308 and so on.
Records Split(const std::string& s, std::size_t head, std::size_t size, std::size_t count) {
  Records r{s.substr(0, head), {}, {}};
  for (std::size_t i = 0; i < count && head + (i + 1) * size <= s.size(); ++i)
    r.records.push_back(s.substr(head + i * size, size));
  if (s.size() >= head + count * size) r.tail = s.substr(head + count * size);
  return r;
}

TEST_F(PrintOut, EpsonUprightBlankScreenIsTheWholeStream) {
  std::string expected = kEsc + "@" + kEsc + "l" + Bytes({4, 13, 10}) + kEsc + "A" + Bytes({8});
  // Rows 0 to 349 take 44 bands, the last starting at row 344 and reaching past the screen. The
  // bytes 128 and 2 give the column count, 128 + 2 * 256 = 640.
  for (int band = 0; band < 44; ++band)
    expected += kEsc + "*" + Bytes({6, 128, 2}) + std::string(640, '\0') + Bytes({0, 13, 10});
  EXPECT_EQ(Stream('1'), expected);
}

TEST_F(PrintOut, EpsonUprightBandsHoldEightRowsTopDotHighest) {
  Dot(0, 0, 15);
  Dot(1, 7, 2);
  // Rows 3, 4 and 6 of one column make 26, which never goes out.
  for (int r : {3, 4, 6}) Dot(5, r, 1);
  // Row 349 is the sixth of its band, 349 - 344 = 5, so its dot is 0x80 >> 5 = 4.
  Dot(639, 349, 3);  // the last band holds rows 344..351
  q->Working.BackgroundColor = 9;
  Dot(2, 0, 9);  // the background prints nothing
  SelectPrintMode(q->Print, '1');
  // Set after SelectPrintMode, which would put it back to 0. Each unit adds a line feed, so the
  // head grows from 10 to 12 bytes.
  q->Print.TopMargin = 2;
  const Records r = Split(Sent(), 12, 648, 44);
  EXPECT_EQ(r.head.substr(10), "\n\n");
  ASSERT_EQ(r.records.size(), 44u);
  EXPECT_EQ(r.tail, "");
  // The dots of a band start at byte 5, behind the graphics command.
  EXPECT_EQ(r.records[0][5], '\x80');
  EXPECT_EQ(r.records[0][6], '\x01');
  EXPECT_EQ(r.records[0][7], '\0');
  // The three rows give 0x10 + 0x08 + 0x02 = 26, the end-of-file byte, which is sent as 25.
  EXPECT_EQ(r.records[0][10], '\x19');
  EXPECT_EQ(r.records[43][5 + 639], '\x04');
}

TEST_F(PrintOut, EpsonSidewaysReadsColumnsFromTheBottomRowUp) {
  Dot(0, 349, 4);  // first byte of the first band
  Dot(7, 0, 4);    // last byte of the first band
  // Column 632 opens band 79, and row 100 is byte 349 - 100 = 249 when read from the bottom.
  Dot(632, 100, 4);
  const std::string s = Stream('2');
  // Sideways, the top margin moves across the page and the left margin down.
  EXPECT_EQ(s.substr(0, 10),
            kEsc + "@" + kEsc + "l" + Bytes({11, 13, 10}) + kEsc + "A" + Bytes({8}));
  EXPECT_EQ(s.substr(10, 8), std::string(8, '\n'));
  // The head is 10 bytes and 8 line feeds for the left margin. A record is 5 + 350 + 3 bytes, with
  // 94 + 256 = 350 as its column count.
  const Records r = Split(s, 18, 358, 80);
  ASSERT_EQ(r.records.size(), 80u);
  EXPECT_EQ(r.tail, "");
  for (const std::string& band : r.records) {
    EXPECT_EQ(band.substr(0, 5), kEsc + "*" + Bytes({0, 94, 1}));
    EXPECT_EQ(band.substr(355), Bytes({0, 13, 10}));
  }
  EXPECT_EQ(r.records[0][5], '\x80');
  EXPECT_EQ(r.records[0][5 + 349], '\x01');
  EXPECT_EQ(r.records[79][5 + 249], '\x80');
}

TEST_F(PrintOut, LaserPortraitRowsOfEightyBytes) {
  Dot(0, 0, 15);
  for (int x : {3, 4, 6}) Dot(8 + x, 1, 2);  // 26 goes out as 27
  Dot(639, 349, 1);
  const std::string head =
      kEsc + "E" + kEsc + "*t100R" + kEsc + "&a9C" + kEsc + "&a0R" + kEsc + "*r1A";
  // A record is the 6-byte row command and 80 bytes of dots.
  const Records r = Split(Stream('3'), head.size(), 86, 350);
  EXPECT_EQ(r.head, head);
  ASSERT_EQ(r.records.size(), 350u);
  for (const std::string& row : r.records) EXPECT_EQ(row.substr(0, 6), kEsc + "*b80W");
  EXPECT_EQ(r.records[0].substr(6, 2), Bytes({0x80, 0}));
  EXPECT_EQ(r.records[1].substr(6, 3), Bytes({0, 27, 0}));
  // Pixel 639 is the low bit of the last byte, 6 + 79 = 85.
  EXPECT_EQ(r.records[349][85], '\x01');
  // The progress word is drawn only over rows already sent.
  for (int y = 2; y < 350; ++y) EXPECT_EQ(r.records[y].substr(6, 11), std::string(11, '\0')) << y;
  EXPECT_EQ(r.tail, kEsc + "*rB" + "\f" + kEsc + "E");
}

TEST_F(PrintOut, LaserLandscapeTurnsColumnsIntoRows) {
  Dot(0, 349, 15);
  Dot(0, 0, 15);  // dot 349 of the column: byte 43, bit 5
  // Seven rows above the bottom, so it is the low bit of the first byte.
  Dot(639, 342, 15);
  SelectPrintMode(q->Print, '4');
  ASSERT_EQ(q->Print.LeftMargin, 5);
  ASSERT_EQ(q->Print.TopMargin, 13);
  // The column is 31 less the top margin, 31 - 13 = 18, and the row is the left margin.
  const std::string head =
      kEsc + "E" + kEsc + "*t75R" + kEsc + "&a18C" + kEsc + "&a5R" + kEsc + "*r1A";
  const Records r = Split(Sent(), head.size(), 51, 640);
  EXPECT_EQ(r.head, head);
  ASSERT_EQ(r.records.size(), 640u);
  for (const std::string& row : r.records) {
    EXPECT_EQ(row.substr(0, 6), kEsc + "*b45W");
    EXPECT_EQ(row[6 + 44], '\0');  // beyond the top of the screen
  }
  EXPECT_EQ(r.records[0][6], '\x80');
  EXPECT_EQ(r.records[0][6 + 43], '\x04');
  EXPECT_EQ(r.records[639][6], '\x01');
  for (int x = 12; x < 639; ++x) EXPECT_EQ(r.records[x].substr(6, 44), std::string(44, '\0')) << x;
  EXPECT_EQ(r.tail, kEsc + "*rB" + "\f" + kEsc + "E");
}

TEST_F(PrintOut, LaserMarginsAsText) {
  SelectPrintMode(q->Print, '4');
  q->Print.TopMargin = 40;
  q->Print.LeftMargin = 0;
  // A top margin above 31 makes the column negative, 31 - 40 = -9, and it is sent with its sign.
  EXPECT_EQ(Sent().substr(0, 19), kEsc + "E" + kEsc + "*t75R" + kEsc + "&a-9C" + kEsc + "&a0R");
}

TEST_F(PrintOut, CalcompPortraitThreePassesOfDoubledRows) {
  Dot(0, 0, 15);   // every pass
  Dot(5, 0, 14);   // pass 1 only
  Dot(6, 0, 1);    // passes 2 and 3
  Dot(20, 5, 13);  // under the counter's corner: pass 2 only
  const std::string s = Stream('5');
  // Four bytes of command, then 188 bytes: 28 zero bytes of indent and 160 of dots, four pixels to
  // a byte.
  const std::size_t record = 4 + 188;
  const std::size_t pass = 350 * 2 * record;
  // One start byte, three passes, a form feed between passes but none after the last, and one end
  // byte: 403204 in all.
  ASSERT_EQ(s.size(), 1 + 3 * pass + 2 + 1);
  EXPECT_EQ(s[0], '\x02');
  EXPECT_EQ(s[1 + pass], '\f');
  EXPECT_EQ(s[2 + 2 * pass], '\f');
  EXPECT_EQ(s.back(), '\x04');
  // The second byte in passes 1, 2 and 3. Pixel 5 is the second pair of bits, 0x30, and pixel 6
  // the third, 0x0C.
  const std::string secondByte = Bytes({0x30, 0x0C, 0x0C});
  for (int k = 0; k < 3; ++k) {
    // Skips the start byte, the k earlier passes and the form feed behind each of them.
    const Records r = Split(s.substr(1 + k * (pass + 1), pass), 0, record, 700);
    for (std::size_t i = 0; i < r.records.size(); i += 2) {
      EXPECT_EQ(r.records[i], r.records[i + 1]);
      EXPECT_EQ(r.records[i].substr(0, 32), kEsc + "K" + Bytes({0, 188}) + std::string(28, '\0'));
    }
    // Pixels 0..3, then 4..7 in the second byte.
    EXPECT_EQ(r.records[0][32], '\xC0') << k;
    EXPECT_EQ(r.records[0][33], secondByte[static_cast<std::size_t>(k)]) << k;
    // Row 5 shows the corner as it was, not the counter drawn over it.
    EXPECT_EQ(r.records[10][32 + 5], k == 1 ? '\xC0' : '\0') << k;
  }
  EXPECT_EQ(machine.graphics.getpixel(20, 5), 13u);
  // This pixel lies inside the red counter box, so 0 shows that the corner was put back after the
  // last pass.
  EXPECT_EQ(machine.graphics.getpixel(3, 3), 0u);
  EXPECT_EQ(Tones(), (std::vector<int>{4000, 3000, 2000, 1000}));
}

TEST_F(PrintOut, CalcompLandscapeFourRecordsOfTripledPixels) {
  for (int x : {0, 2, 7}) Dot(x, 0, 15);
  const std::string s = Stream('6');
  // 640 pixels of three dots each are 1920 bits, or 240 bytes, behind 4 bytes of command.
  const std::size_t record = 4 + 240;
  // Every pass starts with its own 105 line feeds, and every screen row is sent four times.
  const std::size_t pass = 105 + 350 * 4 * record;
  ASSERT_EQ(s.size(), 2 + 3 * pass + 2 + 1);
  EXPECT_EQ(s.substr(0, 2), "\x02L");
  EXPECT_EQ(s.substr(2, 105), std::string(105, '\n'));
  const Records r = Split(s.substr(2 + 105, pass - 105), 0, record, 1400);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.records[i], r.records[0]);
  EXPECT_EQ(r.records[0].substr(0, 4), kEsc + "K" + Bytes({0, 240}));
  // Pixel 0 owns 0xE0 of the first byte, pixel 2 0x03 and 0x80, pixel 7 0x07.
  EXPECT_EQ(r.records[0].substr(4, 3), Bytes({0xE3, 0x80, 0x07}));
  // Record 4 is the first of screen row 1, which is blank.
  EXPECT_EQ(r.records[4].substr(4, 3), Bytes({0, 0, 0}));
  EXPECT_EQ(s.substr(1 + pass + 1, 106), "\f" + std::string(105, '\n'));
  EXPECT_EQ(s.back(), '\x04');
}

TEST_F(PrintOut, AnyKeyButEnterSendsNothing) {
  // Esc and F1, one for each call. Were the scan code of F1 left unread, the key list would not
  // end up empty.
  frontend.keys = {{27, 1}, {0, pc::scan::F1}};
  q->Print.PrintDevice = "OUT.PRN";
  EXPECT_FALSE(PrintScreen(*q));
  EXPECT_FALSE(PrintScreen(*q));  // an extended key takes its scan code with it
  EXPECT_TRUE(frontend.keys.empty());
  // The key is judged before the output is opened, so no file appears.
  EXPECT_FALSE(dir.Exists("OUT.PRN"));
}

TEST_F(PrintOut, EnterPrintsToTheDevice) {
  Dot(0, 0, 15);
  SelectPrintMode(q->Print, '1');
  q->Print.PrintDevice = "OUT.PRN";
  frontend.keys = {{13, 28}};
  PrintScreen(*q);
  const std::string s = dir.Read("OUT.PRN");
  EXPECT_EQ(s.size(), 10u + 44 * 648);
  // Ten bytes of head and five of band command come before the first dot byte.
  EXPECT_EQ(s[15], '\x80');
}

TEST_F(PrintOut, FailedOutputStopsWithAMessageAndAKey) {
  std::vector<std::string> texts;
  machine.graphics.OnText = [&](int, int, std::string_view t) { texts.emplace_back(t); };
  // The first path fails on opening because its directory does not exist. The second is the Linux
  // device that opens but refuses each write as if the disk were full.
  for (const char* device : {"NO/SUCH/DIR/X.PRN", "/dev/full"}) {
    texts.clear();
    SelectPrintMode(q->Print, '3');
    q->Print.PrintDevice = device;
    // Enter starts the print and x dismisses the message; an empty list afterwards proves that the
    // message waited for its key.
    frontend.keys = {{13, 28}, {'x', 0}};
    PrintScreen(*q);
    EXPECT_TRUE(frontend.keys.empty()) << device;
    ASSERT_FALSE(texts.empty());
    // Only the last text counts, since the progress word is drawn as text as well.
    EXPECT_EQ(texts.back(), "Printing to " + UpperCase(device) + " failed.  Press any key...");
  }
}

TEST_F(PrintOut, APrintFileThatCannotBeWrittenKeepsTheOldFile) {
  std::vector<std::string> texts;
  machine.graphics.OnText = [&](int, int, std::string_view t) { texts.emplace_back(t); };
  const std::string old = "the print before\r\n";
  // Prints the CalComp stream (403 KB) over the old file and tells whether
  // the old file is there as it was, alone, and the failure was shown.
  auto printOver = [&] {
    // Written anew on each call, so that both limits start from the same old file.
    dir.Write("OUT.PRN", old);
    SelectPrintMode(q->Print, '5');
    q->Print.PrintDevice = "OUT.PRN";
    frontend.keys = {{13, 28}, {'x', 0}};
    PrintScreen(*q);
    const bool told =
        !texts.empty() && texts.back() == "Printing to OUT.PRN failed.  Press any key...";
    // The listing must show this one name, so a partly written replacement left beside it would
    // fail. 0 means success, and the result goes through the two helpers below as an int.
    return told && frontend.keys.empty() && dir.Read("OUT.PRN") == old && dir.List() == "OUT.PRN"
               ? 0
               : 1;
  };
  EXPECT_EQ(pc::testing::WithFileSizeLimit(2048, printOver), 0) << "under a file-size limit";
  EXPECT_EQ(dir.Read("OUT.PRN"), old);
  // 64 << 10 is 65536 bytes, well below the 403 KB of the stream, so the disk fills during the
  // print.
  const int full = pc::testing::OnSmallDisk(dir.path(), 64 << 10, printOver);
  // The skip comes after the file-size check, which has counted by then.
  if (full == pc::testing::kNoSmallDisk) GTEST_SKIP() << "no small file system to fill here";
  EXPECT_EQ(full, 0) << "on a full disk";
}

TEST_F(PrintOut, TheChartPrintsWhenPrintRequested) {
  q->Document.Cell9[1] = "10";
  SelectPrintMode(q->Print, '3');
  q->Print.PrintDevice = "OUT.PRN";
  frontend.keys = {{13, 28}};
  DrawChart(*q, Medium::Printer);
  const std::string s = dir.Read("OUT.PRN");
  // The head is 24 bytes with the one-digit margins 9 and 0, then come 350 rows of 86 bytes, and
  // the tail is 7.
  EXPECT_EQ(s.size(), 24u + 350 * 86 + 7);
  EXPECT_NE(s.find_first_not_of('\0', 30), std::string::npos);
}

}  // namespace
}  // namespace quorva
