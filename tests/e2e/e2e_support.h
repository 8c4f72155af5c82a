#pragma once
// Whole-program runs for the e2e tests: the quorva executable started
// headless with a key script in a temporary working directory, its exit
// status and output, and the snapshots it wrote.
//
//   e2e::Session s;                               // a fresh working directory
//   s.CopyExample("SALES.QVX");
//   auto r = s.Run({"SALES"}, "<Down><shot:a><Esc>");
//   e2e::Snapshot a = s.Shot("a");
//   EXPECT_EQ(a.Text(22, 47, 15), " Current File: ");
//   EXPECT_EQ(a.Attr(22, 47), 0x1F);
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

// Just enough JSON for the snapshots and the descriptions: objects, arrays, strings, numbers,
// true, false and null.
struct Json {
  enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<Json> items;
  std::map<std::string, Json> members;

  const Json& operator[](const std::string& key) const {
    static const Json none;
    const auto it = members.find(key);
    return it == members.end() ? none : it->second;
  }
};

// Reads a whole JSON text; false when it is not one.
bool ReadJson(std::string_view text, Json& out);

// One snapshot (NAME.json and NAME.txt). Rows and columns are 1-based as on
// the screen; texts are code page 437 bytes, as the programs hold them.
struct Snapshot {
  std::string mode;                         // "text" or "graphics"
  std::vector<std::string> rows;            // 25 rows of 80 bytes
  std::vector<std::vector<uint8_t>> attrs;  // 25 rows of 80 attributes
  int cursorCol = 0, cursorRow = 0;
  bool cursorVisible = false;
  int width = 0, height = 0;  // graphics mode only
  std::string txt;            // NAME.txt as written (UTF-8)

  const std::string& Row(int row) const;
  // `length` characters of a row from a column on.
  std::string Text(int row, int col, int length) const;
  uint8_t Attr(int row, int col) const;
  // Whether every cell of the run has that attribute.
  bool AttrsAre(int row, int col, int length, uint8_t attr) const;
};

struct RunResult {
  int status = -1;  // exit status; 3 when the keys ran out; 128+N when killed by signal N
  std::string out, err;
};

class Session {
 public:
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The working directory of the runs.
  const std::string& Dir() const { return dir_; }
  std::string Path(std::string_view name) const;

  void WriteFile(std::string_view name, std::string_view bytes) const;
  std::string ReadFile(std::string_view name) const;
  bool Exists(std::string_view name) const;
  // Copies a chart of examples/ into the working directory.
  void CopyExample(std::string_view name, std::string_view as = {}) const;

  // Runs quorva headless with the arguments and the key script; `shot`
  // names a snapshot taken at the end of the run.
  RunResult Run(const std::vector<std::string>& args, std::string_view keys = {},
                std::string_view shot = {}) const;
  // Runs any program with exactly these arguments.
  RunResult RunProgram(const std::string& program, const std::vector<std::string>& args) const;

  // Reads the snapshot NAME the last run wrote; an empty Snapshot (no rows)
  // when there is none.
  Snapshot Shot(std::string_view name) const;

 private:
  std::string dir_;
};

// The path of the quorva executable under test, and of the examples folder.
// A PNG file read back in a libpng simplified format (PNG_FORMAT_GRAY,
// PNG_FORMAT_RGB ...); no pixels when it is not a readable PNG.
struct PngPixels {
  int width = 0, height = 0;
  std::vector<uint8_t> bytes;
};
PngPixels ReadPng(const std::string& path, uint32_t format);

// The "text" lines of a --trace file (what was drawn where), without the
// keys, pointer actions, tones and delays that led there.
std::string TraceTexts(const std::string& trace);

// The lines of a chart file, without their CR LF.
std::vector<std::string> ChartLines(const std::string& bytes);

// Becomes the program args[0] with its arguments, in the directory `dir`
// (inside a child, for a pseudo-terminal's run): returns only when it could
// not, with 126 (no such directory) or 127 (no such program).
int ExecIn(const std::string& dir, std::vector<std::string> args);

std::string QuorvaExe();
std::string ExamplesDir();

// The texts the --render run of CHART drew (its trace), as UTF-8, blank ones left out.
std::vector<std::string> DrawnTexts(const Session& s, const std::string& chart);

}  // namespace e2e
