/*
 * Runs a program inside a temporary directory of its own and turns what it leaves into values a
 * test can compare. A Session makes the directory and removes it again; in between, RunProgram
 * starts a child there, waits for it with a time limit and collects its status and output.
 * Snapshots of the screen come back as JSON, which JsonReader parses and Shot converts to rows of
 * one byte per column. Pictures are read through libpng, and traces are cut down to the texts
 * drawn. Most readers here answer a missing or bad file with an empty result, so tests have to
 * check for content.
 */
#include "tests/e2e/e2e_support.h"

#include <png.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <thread>

#include "platform/frontends/cp437.h"

namespace e2e {

namespace {

namespace fs = std::filesystem;

// A run that has not ended after this long is stopped; a hung program then
// fails its test instead of hanging the suite.
constexpr auto kRunLimit = std::chrono::seconds(120);

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A recursive descent parser for one JSON text. at_ is the next unread byte and only moves
// forward; a failed call does not go back, so after false the whole read is lost and the output
// may be half filled. It holds a view, so the text has to outlive the reader.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : s_(text) {}

  // Blanks may follow the value, but anything else after it makes the read fail.
  bool Read(Json& out) {
    const bool ok = Value(out);
    Blank();
    return ok && at_ == s_.size();
  }

 private:
  void Blank() {
    while (at_ < s_.size() &&
           (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\r' || s_[at_] == '\t'))
      ++at_;
  }
  // Skips blanks first and consumes the character only if it matches, so the caller can go on to
  // try another.
  bool Take(char c) {
    Blank();
    if (at_ < s_.size() && s_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  // Does not skip blanks, which matters inside a string, where Str uses it to find the second half
  // of a surrogate pair. Near the end substr gives a shorter piece, which simply does not match.
  bool Word(std::string_view w) {
    if (s_.substr(at_, w.size()) != w) return false;
    at_ += w.size();
    return true;
  }
  // Exactly four digits, the highest first: "00e9" goes through 0, 0, 0xE to 0xE9.
  bool Hex4(uint32_t& v) {
    if (at_ + 4 > s_.size()) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = s_[at_++];
      v <<= 4;
      if (c >= '0' && c <= '9')
        v |= static_cast<uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f')
        v |= static_cast<uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        v |= static_cast<uint32_t>(c - 'A' + 10);
      else
        return false;
    }
    return true;
  }
  // Appends to out without clearing it. True comes only at the closing quote; a text that ends
  // earlier is a failure.
  bool Str(std::string& out) {
    if (!Take('"')) return false;
    while (at_ < s_.size()) {
      const char c = s_[at_++];
      if (c == '"') return true;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= s_.size()) return false;
      const char e = s_[at_++];
      switch (e) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'u': {
          uint32_t cp = 0;
          if (!Hex4(cp)) return false;
          // A character beyond 0xFFFF comes as two escapes. For D83D and DE00 the sum is 0x10000 +
          // (0x3D << 10) + 0x200 = 0x1F600.
          if (cp >= 0xD800 && cp < 0xDC00) {
            uint32_t low = 0;
            if (!Word("\\u") || !Hex4(low)) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          }
          pc::AppendUtf8(out, static_cast<char32_t>(cp));
          break;
        }
        // The quote, the backslash and the slash stand for themselves after a backslash.
        default: out += e; break;
      }
    }
    return false;
  }
  // The first character that is not blank decides the kind; what fits no other case is tried as a
  // number.
  bool Value(Json& v) {
    Blank();
    if (at_ >= s_.size()) return false;
    const char c = s_[at_];
    if (c == '"') {
      v.kind = Json::String;
      return Str(v.text);
    }
    if (c == '[') {
      ++at_;
      v.kind = Json::Array;
      // The empty array is settled before the loop, because the loop wants a value after the
      // bracket and after every comma. So "[1,]" fails.
      if (Take(']')) return true;
      do {
        // The element is filled in place. The nested call only adds to that element's own lists,
        // so the reference stays valid.
        v.items.emplace_back();
        if (!Value(v.items.back())) return false;
      } while (Take(','));
      return Take(']');
    }
    if (c == '{') {
      ++at_;
      v.kind = Json::Object;
      if (Take('}')) return true;
      do {
        std::string key;
        if (!Str(key) || !Take(':') || !Value(v.members[key])) return false;
      } while (Take(','));
      return Take('}');
    }
    if (Word("true")) {
      v.kind = Json::Bool;
      v.boolean = true;
      return true;
    }
    if (Word("false")) {
      v.kind = Json::Bool;
      return true;
    }
    // null succeeds and leaves v as it came in.
    if (Word("null")) return true;
    char* end = nullptr;
    // strtod needs a string that ends in a zero byte, which a view does not promise. Copying at
    // most 32 characters avoids a copy of the whole remaining text for each number.
    const std::string rest(s_.substr(at_, 32));
    v.number = std::strtod(rest.c_str(), &end);
    // Nothing converted means that no JSON value starts here.
    if (end == rest.c_str()) return false;
    v.kind = Json::Number;
    at_ += static_cast<std::size_t>(end - rest.c_str());
    return true;
  }

  std::string_view s_;
  std::size_t at_ = 0;
};

// A row of the snapshot back in code page 437.
std::string Cp437Row(std::string_view utf8) {
  // One byte for each code point, so that a byte index is a screen column; Snapshot::Text depends
  // on it. A character that the code page lacks becomes a question mark and still keeps its
  // column.
  std::string row;
  while (!utf8.empty()) {
    const char32_t c = pc::PopUtf8(utf8);
    row.push_back(static_cast<char>(pc::UnicodeToCp437(c).value_or('?')));
  }
  return row;
}

std::vector<uint8_t> HexAttrs(const std::string& hex) {
  // Two digits a cell: "1f07" gives 0x1F and 0x07. A single digit left at the end is ignored.
  std::vector<uint8_t> attrs;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    attrs.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
  return attrs;
}

}  // namespace

bool ReadJson(std::string_view text, Json& out) { return JsonReader(text).Read(out); }

std::string QuorvaExe() { return QUORVA_EXE; }
std::string ExamplesDir() { return QV_EXAMPLES_DIR; }

// The CR LF closes a line and does not open another: "a\r\nb\r\n" gives two lines, not three. Line
// n of the chart is element n - 1.
std::vector<std::string> ChartLines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", at);
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// Rows count from 1. The empty string is static because a reference to it is returned, which must
// stay valid after the call.
const std::string& Snapshot::Row(int row) const {
  static const std::string none;
  return row >= 1 && row <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row - 1)]
                                                          : none;
}

// A length that runs past the row is cut at its end: 10 characters from column 78 of an 80-column
// row give 3.
std::string Snapshot::Text(int row, int col, int length) const {
  const std::string& r = Row(row);
  if (col < 1 || col > static_cast<int>(r.size())) return {};
  return r.substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(length));
}

// Cells outside the screen give 0, which cannot be told from a cell whose attribute is 0.
uint8_t Snapshot::Attr(int row, int col) const {
  if (row < 1 || row > static_cast<int>(attrs.size())) return 0;
  const auto& r = attrs[static_cast<std::size_t>(row - 1)];
  return col >= 1 && col <= static_cast<int>(r.size()) ? r[static_cast<std::size_t>(col - 1)] : 0;
}

bool Snapshot::AttrsAre(int row, int col, int length, uint8_t attr) const {
  for (int c = col; c < col + length; ++c)
    if (Attr(row, c) != attr) return false;
  return true;
}

// mkdtemp writes the final name over the six X, so it needs a buffer it may change. dir_ is set
// only if the directory was made.
Session::Session() {
  std::string tmpl = (fs::temp_directory_path() / "qve2e-XXXXXX").string();
  if (::mkdtemp(tmpl.data())) dir_ = tmpl;
}

// The error code keeps remove_all from throwing out of a destructor.
Session::~Session() {
  std::error_code ec;
  if (!dir_.empty()) fs::remove_all(dir_, ec);
}

std::string Session::Path(std::string_view name) const { return dir_ + "/" + std::string(name); }

// Replaces a file of that name. It creates no directories, so a test that writes to
// "else/notes.txt" has to make "else" first.
void Session::WriteFile(std::string_view name, std::string_view bytes) const {
  std::ofstream(Path(name), std::ios::binary) << bytes;
}

std::string Session::ReadFile(std::string_view name) const { return Slurp(Path(name)); }

// Follows links, so a link whose target is gone counts as absent.
bool Session::Exists(std::string_view name) const { return fs::exists(Path(name)); }

// Without a second name the copy keeps its own. Errors are not reported here; a missing example
// shows up in the checks of the test that wanted it.
void Session::CopyExample(std::string_view name, std::string_view as) const {
  std::error_code ec;
  fs::copy_file(ExamplesDir() + "/" + std::string(name), Path(as.empty() ? name : as),
                fs::copy_options::overwrite_existing, ec);
}

RunResult Session::Run(const std::vector<std::string>& args, std::string_view keys,
                       std::string_view shot) const {
  std::vector<std::string> all = {"--ui=headless", "--keys=" + std::string(keys)};
  if (!shot.empty()) all.push_back("--shot=" + std::string(shot));
  all.insert(all.end(), args.begin(), args.end());
  return RunProgram(QuorvaExe(), all);
}

// Output goes to files and not to pipes, so a child that writes a great deal never blocks on a
// full pipe while the parent only waits. Both files have fixed names in the session's directory,
// so the runs of one session have to follow one another.
RunResult Session::RunProgram(const std::string& program,
                              const std::vector<std::string>& args) const {
  const std::string outPath = Path(".run.out"), errPath = Path(".run.err");
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The child leaves through _exit, which skips the exit handlers and the unwritten stdio
    // buffers it inherited from the test program. 126 means the setup failed, 127 that the program
    // could not be started.
    if (::chdir(dir_.c_str()) != 0) ::_exit(126);
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A program that reads standard input finds its end at once instead of waiting for a terminal.
    const int in = ::open("/dev/null", O_RDONLY);
    if (out < 0 || err < 0 || in < 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  RunResult result;
  if (pid < 0) return result;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
  for (;;) {
    // Asking without blocking, every 2 ms, leaves room to look at the deadline.
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) return result;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      // The blocking wait before this reaps the killed child and fills in status.
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // As a shell reports it: a child stopped by SIGKILL, signal 9, gives 128 + 9 = 137.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = Slurp(outPath);
  result.err = Slurp(errPath);
  std::error_code ec;
  fs::remove(outPath, ec);
  fs::remove(errPath, ec);
  return result;
}

Snapshot Session::Shot(std::string_view name) const {
  Snapshot shot;
  Json json;
  // The string from ReadFile is a temporary that lives to the end of this condition, just long
  // enough for the reader's view of it. If the file is missing or is no JSON object, the snapshot
  // comes back with an empty mode.
  if (!JsonReader(ReadFile(std::string(name) + ".json")).Read(json) || json.kind != Json::Object)
    return shot;
  shot.mode = json["mode"].text;
  for (const Json& row : json["rows"].items) shot.rows.push_back(Cp437Row(row.text));
  for (const Json& row : json["attrs"].items) shot.attrs.push_back(HexAttrs(row.text));
  const Json& cursor = json["cursor"];
  shot.cursorCol = static_cast<int>(cursor["col"].number);
  shot.cursorRow = static_cast<int>(cursor["row"].number);
  shot.cursorVisible = cursor["visible"].boolean;
  shot.width = static_cast<int>(json["width"].number);
  shot.height = static_cast<int>(json["height"].number);
  shot.txt = ReadFile(std::string(name) + ".txt");
  return shot;
}

PngPixels ReadPng(const std::string& path, uint32_t format) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  PngPixels pixels;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return pixels;
  // Has to be set between the two libpng calls: the buffer size on the next line depends on it,
  // and the second call converts the pixels to it.
  png.format = format;
  std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr)) return pixels;
  pixels.width = static_cast<int>(png.width);
  pixels.height = static_cast<int>(png.height);
  pixels.bytes = std::move(bytes);
  return pixels;
}

// Keeps the lines that start with "text " and ends each with a line feed, even if the trace
// stopped without one. DrawnTexts relies on that when it looks for line ends.
std::string TraceTexts(const std::string& trace) {
  std::string texts;
  std::size_t at = 0;
  while (at < trace.size()) {
    const std::size_t end = trace.find('\n', at);
    const std::string line = trace.substr(at, end - at);
    if (line.starts_with("text ")) texts += line + "\n";
    at = end == std::string::npos ? trace.size() : end + 1;
  }
  return texts;
}

// Replaces the calling process, so it comes back only on failure, and then perhaps with the
// directory already changed. args must start with the program's path.
int ExecIn(const std::string& dir, std::vector<std::string> args) {
  if (::chdir(dir.c_str()) != 0) return 126;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::execv(argv[0], argv.data());
  return 127;
}

// The texts a chart run drew, from its trace, as UTF-8.
std::vector<std::string> DrawnTexts(const Session& s, const std::string& chart) {
  const std::string trace = s.Path(chart + ".trace");
  if (s.RunProgram(QuorvaExe(), {"--trace=" + trace, "--render=" + s.Path("t.png"), chart})
          .status != 0)
    return {};  // no texts: the run failed
  std::vector<std::string> texts;
  const std::string lines = TraceTexts(s.ReadFile(chart + ".trace"));
  for (std::size_t at = 0; at < lines.size();) {
    const std::size_t end = lines.find('\n', at);
    const std::string line = lines.substr(at, end - at);
    // The first and the last quote of the line are the outer ones, so escaped quotes within the
    // text stay inside.
    const std::size_t open = line.find('"'), close = line.rfind('"');
    const std::string quoted = line.substr(open + 1, close - open - 1);
    std::string text;  // code page 437, as drawn
    for (std::size_t k = 0; k < quoted.size(); ++k) {
      if (quoted[k] != '\\') {
        text += quoted[k];
      } else if (quoted[k + 1] == 'x') {
        // "\x81" becomes the single byte 0x81. Adding 3 and the loop's own step pass over all four
        // characters of the escape.
        text += static_cast<char>(std::stoi(quoted.substr(k + 2, 2), nullptr, 16));
        k += 3;
      } else {
        text += quoted[++k];
      }
    }
    // Texts of nothing but blanks are dropped. The conversion comes last, because the escapes
    // stand for bytes of code page 437, not of UTF-8.
    if (text.find_first_not_of(' ') != std::string::npos) texts.push_back(pc::Cp437ToUtf8(text));
    at = end + 1;
  }
  return texts;
}

}  // namespace e2e
