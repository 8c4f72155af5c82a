// The window frontend on a virtual X server of its own: keys typed through
// the X server drive the program, and the window, grabbed from the server
// and scaled back to the PC screen, shows what the program's snapshots hold.
// Skipped where Xvfb, xdotool or xwd is not installed.
#include <gtest/gtest.h>
#include <png.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/frontends/screen_scaling.h"
#include "platform/graphics/graphics.h"
#include "tests/e2e/e2e_support.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Nothing here waits for ever: a step that takes longer fails the test.
constexpr milliseconds kToolLimit{5000};
constexpr milliseconds kScreenLimit{10000};
constexpr milliseconds kPollStep{40};
// The virtual screen: room for the largest window the tests make.
constexpr int kServerW = 1600, kServerH = 1200;

// A colour channel may be this far off where the window smooths the 4:3
// stretch across neighbouring pixels, and this share of the screen may
// differ (the blinking cursor, a pixel column lost to the smoothing).
constexpr int kChannelSlack = 64;
constexpr double kDifferingShare = 0.005;

// Our environment without a display or video settings, and with no leak
// report at a program's end for what the X, GL and D-Bus libraries hold
// until the process goes.
std::vector<std::string> EnvironmentWithoutDisplay() {
  std::vector<std::string> env;
  std::string asan = "ASAN_OPTIONS=detect_leaks=0";
  for (char** e = environ; *e; ++e) {
    const std::string_view v(*e);
    if (v.starts_with("DISPLAY=") || v.starts_with("WAYLAND_DISPLAY=") || v.starts_with("SDL_"))
      continue;
    if (v.starts_with("ASAN_OPTIONS=")) {
      asan = std::string(v) + ":detect_leaks=0";
      continue;
    }
    env.emplace_back(v);
  }
  env.push_back(asan);
  return env;
}

std::string FindTool(std::string_view name) {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/bin:/bin";
  while (!dirs.empty()) {
    const std::size_t colon = dirs.find(':');
    const std::string dir(dirs.substr(0, colon));
    dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
    const std::string candidate = (dir.empty() ? "." : dir) + "/" + std::string(name);
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// A child process, stopped and reaped when the object goes.
class Child {
 public:
  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() { Stop(); }

  // Starts `argv` in `dir` with the environment `env`, standard output and
  // error into the files `out` and `err`. `keepFd` stays open in the child.
  bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             const std::string& dir, const std::string& out, const std::string& err,
             int keepFd = -1) {
    std::vector<char*> args, envp;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      const int in = ::open("/dev/null", O_RDONLY);
      const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      if (in < 0 || o < 0 || e < 0 || ::chdir(dir.c_str()) != 0) ::_exit(126);
      ::dup2(in, 0);
      ::dup2(o, 1);
      ::dup2(e, 2);
      if (keepFd >= 0) ::fcntl(keepFd, F_SETFD, 0);
      ::execve(args[0], args.data(), envp.data());
      ::_exit(127);
    }
    return pid_ > 0;
  }

  // The exit status (128 + N when killed by signal N) once the child has
  // ended, waiting up to `limit`; nothing while it still runs.
  std::optional<int> Wait(milliseconds limit) {
    if (pid_ <= 0) return status_;
    const auto deadline = Clock::now() + limit;
    for (;;) {
      int status = 0;
      const pid_t done = ::waitpid(pid_, &status, WNOHANG);
      if (done == pid_ || (done < 0 && errno != EINTR)) {
        pid_ = -1;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return status_;
      }
      if (Clock::now() >= deadline) return std::nullopt;
      std::this_thread::sleep_for(milliseconds(5));
    }
  }

  bool Running() { return !Wait(milliseconds(0)); }

  // Asks the child to end (the X server then removes its lock and socket),
  // and kills it when it does not.
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    if (Wait(milliseconds(2000))) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;  // 0xRRGGBB
  uint32_t At(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

uint32_t Be32(std::string_view b, std::size_t at) {
  uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
  return v;
}

// The 8-bit value of the bits of `mask` in `pixel`.
uint32_t Channel(uint32_t pixel, uint32_t mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const uint32_t top = mask >> shift;
  return ((pixel & mask) >> shift) * 255 / top;
}

// An X window dump of a true- or direct-colour window (Z pixmap, 16, 24 or
// 32 bits a pixel), the pixel values taken through their colour masks.
std::optional<Image> DecodeXwd(std::string_view b) {
  if (b.size() < 100) return std::nullopt;
  const auto field = [&](int i) { return Be32(b, static_cast<std::size_t>(i) * 4); };
  const uint32_t headerSize = field(0), version = field(1), format = field(2);
  const uint32_t width = field(4), height = field(5), byteOrder = field(7);
  const uint32_t bitsPerPixel = field(11), bytesPerLine = field(12);
  const uint32_t red = field(14), green = field(15), blue = field(16), colours = field(19);
  if (version != 7 || format != 2 || width == 0 || height == 0 || width > 16384 || height > 16384 ||
      (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32) ||
      bytesPerLine < width * bitsPerPixel / 8)
    return std::nullopt;
  const std::size_t data = headerSize + std::size_t{colours} * 12;
  if (b.size() < data + std::size_t{bytesPerLine} * height) return std::nullopt;
  const std::size_t bytes = bitsPerPixel / 8;
  Image image{static_cast<int>(width), static_cast<int>(height), {}};
  image.rgb.reserve(std::size_t{width} * height);
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      const std::size_t at = data + std::size_t{y} * bytesPerLine + x * bytes;
      uint32_t pixel = 0;
      for (std::size_t i = 0; i < bytes; ++i) {
        const uint32_t byte = static_cast<uint8_t>(b[at + i]);
        pixel |= byteOrder == 0 ? byte << (8 * i) : byte << (8 * (bytes - 1 - i));
      }
      image.rgb.push_back(Channel(pixel, red) << 16 | Channel(pixel, green) << 8 |
                          Channel(pixel, blue));
    }
  }
  return image;
}

std::optional<Image> ReadPngRgb(const std::string& path) {
  const e2e::PngPixels png = e2e::ReadPng(path, PNG_FORMAT_RGB);
  if (png.bytes.empty()) return std::nullopt;
  const std::vector<uint8_t>& bytes = png.bytes;
  Image image{png.width, png.height, {}};
  for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
    image.rgb.push_back(uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8 | bytes[i + 2]);
  return image;
}

bool Near(uint32_t a, uint32_t b) {
  for (int shift : {16, 8, 0}) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (d > kChannelSlack || d < -kChannelSlack) return false;
  }
  return true;
}

// The share of the screen's pixels whose colour in the window is not the
// snapshot's: each screen pixel is read at the middle of the place the
// window gives it, and the window outside the screen must be black.
double Differing(const Image& window, const Image& screen) {
  const pc::ScreenRect fit = pc::ScaleScreen(window.width, window.height, screen.width,
                                             screen.height, pc::ScaleMode::Sharp)
                                 .dest;
  if (fit.w <= 0 || screen.width <= 0) return 1.0;
  int wrong = 0;
  for (int y = 0; y < screen.height; ++y) {
    const int wy = fit.y + static_cast<int>((2LL * y + 1) * fit.h / (2LL * screen.height));
    for (int x = 0; x < screen.width; ++x) {
      const int wx = fit.x + static_cast<int>((2LL * x + 1) * fit.w / (2LL * screen.width));
      wrong += !Near(window.At(wx, wy), screen.At(x, y));
    }
  }
  for (const auto& [x, y] :
       {std::pair{fit.x - 1, fit.y}, std::pair{fit.x, fit.y - 1},
        std::pair{fit.x + fit.w, fit.y + fit.h - 1}, std::pair{fit.x + fit.w - 1, fit.y + fit.h}}) {
    if (x >= 0 && y >= 0 && x < window.width && y < window.height && window.At(x, y) != 0)
      return 1.0;
  }
  return static_cast<double>(wrong) / (static_cast<double>(screen.width) * screen.height);
}

// The smallest rectangle holding every pixel that is not black.
pc::ScreenRect DrawnExtent(const Image& image) {
  int x1 = image.width, y1 = image.height, x2 = -1, y2 = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y) == 0) continue;
      x1 = std::min(x1, x);
      x2 = std::max(x2, x);
      y1 = std::min(y1, y);
      y2 = std::max(y2, y);
    }
  }
  if (x2 < 0) return {};
  return {x1, y1, x2 - x1 + 1, y2 - y1 + 1};
}

// Within `slack` pixels on every side.
bool Around(const pc::ScreenRect& got, const pc::ScreenRect& want, int slack) {
  return std::abs(got.x - want.x) <= slack && std::abs(got.y - want.y) <= slack &&
         std::abs(got.x + got.w - want.x - want.w) <= slack &&
         std::abs(got.y + got.h - want.y - want.h) <= slack;
}

std::string Shown(const pc::ScreenRect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
         std::to_string(r.h);
}

class WindowUnderXvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    xvfb_ = FindTool("Xvfb");
    xdotool_ = FindTool("xdotool");
    xwd_ = FindTool("xwd");
    if (xvfb_.empty() || xdotool_.empty() || xwd_.empty())
      GTEST_SKIP() << "needs Xvfb, xdotool and xwd (packages xvfb, xdotool, x11-apps)";
    ASSERT_FALSE(session.Dir().empty());
    session.CopyExample("SALES.QVX");
    std::string failure;
    if (!StartServer(failure)) GTEST_SKIP() << "the X server did not start: " << failure;
  }

  // Xvfb on the first free display, local connections only; it names the
  // display on a pipe once it takes connections.
  bool StartServer(std::string& failure) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    const std::string log = session.Path(".xvfb.log");
    const bool started = server_.Start(
        {xvfb_, "-displayfd", std::to_string(fds[1]), "-nolisten", "tcp", "-noreset", "-screen",
         "0", std::to_string(kServerW) + "x" + std::to_string(kServerH) + "x24"},
        Environment(""), session.Dir(), log, log, fds[1]);
    ::close(fds[1]);
    std::string number;
    const auto deadline = Clock::now() + kToolLimit;
    while (started && Clock::now() < deadline && number.find('\n') == std::string::npos) {
      pollfd p{fds[0], POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      char buf[32];
      const ssize_t n = ::read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    if (number.empty() || number.find('\n') == std::string::npos) {
      server_.Stop();
      failure = session.ReadFile(".xvfb.log");
      return false;
    }
    display_ = ":" + number.substr(0, number.find('\n'));
    return true;
  }

  // Our environment on `display` (none: without one). The program gets the
  // X11 video driver and no sound device.
  std::vector<std::string> Environment(const std::string& display) const {
    std::vector<std::string> env = EnvironmentWithoutDisplay();
    if (!display.empty()) {
      env.push_back("DISPLAY=" + display);
      env.push_back("SDL_VIDEODRIVER=x11");
      env.push_back("SDL_AUDIODRIVER=dummy");
    }
    return env;
  }

  // Runs an X tool on our display to its end; its output when it succeeds.
  std::optional<std::string> Tool(const std::string& tool, const std::vector<std::string>& args) {
    std::vector<std::string> argv{tool};
    argv.insert(argv.end(), args.begin(), args.end());
    Child child;
    if (!child.Start(argv, Environment(display_), session.Dir(), session.Path(".tool.out"),
                     session.Path(".tool.err")))
      return std::nullopt;
    const std::optional<int> status = child.Wait(kToolLimit);
    if (status != 0) return std::nullopt;
    return session.ReadFile(".tool.out");
  }

  // The id of the program's window once it is shown.
  std::string AwaitWindow(Child& program, const std::string& title = "quorva") {
    const auto deadline = Clock::now() + kScreenLimit;
    while (Clock::now() < deadline && program.Running()) {
      const auto out = Tool(xdotool_, {"search", "--onlyvisible", "--name", "^" + title + "$"});
      if (out && !out->empty()) return out->substr(0, out->find('\n'));
      std::this_thread::sleep_for(kPollStep);
    }
    return {};
  }

  std::optional<Image> GrabWindow(const std::string& window) {
    if (!Tool(xwd_, {"-silent", "-id", window, "-out", session.Path(".window.xwd")}))
      return std::nullopt;
    return DecodeXwd(session.ReadFile(".window.xwd"));
  }

  // Grabs the window until it shows the screen (the program draws it a
  // moment after taking its snapshot, or after the key). The share of
  // differing pixels of the last grab.
  double AwaitScreen(const std::string& window, const Image& screen, int* width = nullptr,
                     int* height = nullptr) {
    double differing = 1.0;
    const auto deadline = Clock::now() + kScreenLimit;
    while (Clock::now() < deadline) {
      if (const auto grab = GrabWindow(window)) {
        differing = Differing(*grab, screen);
        if (width) *width = grab->width;
        if (height) *height = grab->height;
        if (differing <= kDifferingShare) break;
      }
      std::this_thread::sleep_for(kPollStep);
    }
    return differing;
  }

  // Resizes the window and grabs it until the grab has the new size and
  // `done` holds for it; the last grab of that size.
  template <typename Done>
  std::optional<Image> ResizeAndGrab(const std::string& window, int width, int height, Done done) {
    if (!Tool(xdotool_,
              {"windowsize", "--sync", window, std::to_string(width), std::to_string(height)}))
      return std::nullopt;
    std::optional<Image> last;
    const auto deadline = Clock::now() + kScreenLimit;
    while (Clock::now() < deadline) {
      if (auto grab = GrabWindow(window); grab && grab->width == width && grab->height == height) {
        last = std::move(grab);
        if (done(*last)) break;
      }
      std::this_thread::sleep_for(kPollStep);
    }
    return last;
  }

  // Starts a program in a window with the arguments; its window's id.
  std::string StartInWindow(Child& program, const std::string& exe, const std::string& title,
                            const std::vector<std::string>& args) {
    std::vector<std::string> argv{exe, "--ui=window"};
    argv.insert(argv.end(), args.begin(), args.end());
    if (!program.Start(argv, Environment(display_), session.Dir(), session.Path(".program.out"),
                       session.Path(".program.err")))
      return {};
    const std::string window = AwaitWindow(program, title);
    // Grabs hold only what lies on the screen: the corner has room for all.
    if (!window.empty()) Tool(xdotool_, {"windowmove", "--sync", window, "0", "0"});
    return window;
  }

  // Waits for the picture of the snapshot the program writes at its key
  // wait (until it reads whole: the program may still be writing it).
  std::optional<Image> AwaitShot(Child& program, const std::string& name) {
    const auto deadline = Clock::now() + kScreenLimit;
    for (;;) {
      if (auto shot = ReadPngRgb(session.Path(name + ".png"))) return shot;
      if (Clock::now() >= deadline || !program.Running()) return std::nullopt;
      std::this_thread::sleep_for(milliseconds(10));
    }
  }

  e2e::Session session;
  std::string xvfb_, xdotool_, xwd_, display_;
  Child server_;
};

TEST_F(WindowUnderXvfb, KeysTypedInTheWindowRunTheProgramAndTheWindowShowsItsScreen) {
  // The chart as the headless run draws it, for the window to show later.
  const e2e::RunResult headless = session.Run({"SALES"}, "<Enter><shot:chart>");
  ASSERT_EQ(headless.status, 3) << headless.err;
  const std::optional<Image> chart = ReadPngRgb(session.Path("chart.png"));
  ASSERT_TRUE(chart);

  Child program;
  ASSERT_TRUE(program.Start({e2e::QuorvaExe(), "--ui=window", "--keys=<shot:start>", "SALES"},
                            Environment(display_), session.Dir(), session.Path(".quorva.out"),
                            session.Path(".quorva.err")));
  const std::string window = AwaitWindow(program);
  ASSERT_FALSE(window.empty()) << "no window: " << session.ReadFile(".quorva.err");

  // The text screen with the View menu: the script's snapshot, at the first
  // window size.
  const std::optional<Image> start = AwaitShot(program, "start");
  ASSERT_TRUE(start) << session.ReadFile(".quorva.err");
  ASSERT_EQ(start->width, 640);
  ASSERT_EQ(start->height, 350);
  int width = 0, height = 0;
  EXPECT_LE(AwaitScreen(window, *start, &width, &height), kDifferingShare);
  const pc::ScreenRect first = pc::OpeningWindow(350, kServerW, kServerH);
  EXPECT_EQ(width, first.w);
  EXPECT_EQ(height, first.h);

  // Enter typed at the window draws the chart.
  ASSERT_TRUE(Tool(xdotool_, {"windowfocus", "--sync", window, "key", "Return"}));
  EXPECT_LE(AwaitScreen(window, *chart), kDifferingShare);

  // Resized, the window shows the screen as large as it fits at 4:3, centred
  // (moved to the corner first: the grab holds only what is on the screen).
  ASSERT_TRUE(Tool(xdotool_, {"windowmove", "--sync", window, "0", "0"}));
  ASSERT_TRUE(Tool(xdotool_, {"windowsize", "--sync", window, "1500", "1100"}));
  EXPECT_LE(AwaitScreen(window, *chart, &width, &height), kDifferingShare);
  EXPECT_EQ(width, 1500);
  EXPECT_EQ(height, 1100);
  EXPECT_EQ(pc::FourThirdsIn(1500, 1100), (pc::ScreenRect{16, 0, 1467, 1100}));

  // Esc back to the menus, then the Quit menu's Quit ends the run.
  ASSERT_TRUE(Tool(xdotool_, {"key", "Escape", "slash", "q", "q"}));
  const std::optional<int> status = program.Wait(kScreenLimit);
  ASSERT_TRUE(status) << "the program did not end";
  EXPECT_EQ(*status, 0) << session.ReadFile(".quorva.err");
}

TEST_F(WindowUnderXvfb, AtAnySizeThePictureFillsTheWindowAtFourThirds) {
  Child program;
  const std::string window =
      StartInWindow(program, e2e::QuorvaExe(), "quorva", {"--keys=<Enter><shot:chart>", "SALES"});
  ASSERT_FALSE(window.empty()) << "no window: " << session.ReadFile(".program.err");
  const std::optional<Image> chart = AwaitShot(program, "chart");
  ASSERT_TRUE(chart) << session.ReadFile(".program.err");
  ASSERT_EQ(DrawnExtent(*chart), (pc::ScreenRect{0, 0, 640, 350}));  // the chart reaches every edge
  for (const auto& [width, height] : {std::pair{1200, 500}, {500, 600}, {1400, 1050}}) {
    const pc::ScreenRect want = pc::FourThirdsIn(width, height);
    const std::optional<Image> grab = ResizeAndGrab(window, width, height, [&](const Image& image) {
      return Around(DrawnExtent(image), want, 2);
    });
    ASSERT_TRUE(grab) << width << "x" << height << ": no grab of that size";
    EXPECT_TRUE(Around(DrawnExtent(*grab), want, 2))
        << width << "x" << height << ": the picture is " << Shown(DrawnExtent(*grab)) << ", not "
        << Shown(want);
  }
  // Large enough to compare pixel by pixel, the window shows the chart.
  EXPECT_LE(AwaitScreen(window, *chart), kDifferingShare);
}

TEST_F(WindowUnderXvfb, PixelScalingShowsEachScreenPixelAsASolidBlockOfItsColour) {
  Child program;
  const std::string window =
      StartInWindow(program, e2e::QuorvaExe(), "quorva",
                    {"--scale=pixel", "--keys=<Enter><shot:chart>", "SALES"});
  ASSERT_FALSE(window.empty()) << "no window: " << session.ReadFile(".program.err");
  const std::optional<Image> chart = AwaitShot(program, "chart");
  ASSERT_TRUE(chart) << session.ReadFile(".program.err");
  const pc::ScreenScaling scaling = pc::ScaleScreen(1400, 1050, 640, 350, pc::ScaleMode::Pixel);
  ASSERT_EQ(scaling, (pc::ScreenScaling{{60, 0, 1280, 1050}, 2, 3}));
  const pc::ScreenRect& r = scaling.dest;
  // Exactly the snapshot, each of its pixels 2 x 3 window pixels.
  const auto exact = [&](const Image& image) {
    for (int y = 0; y < r.h; ++y) {
      for (int x = 0; x < r.w; ++x) {
        if (image.At(r.x + x, r.y + y) != chart->At(x / scaling.wholeX, y / scaling.wholeY))
          return false;
      }
    }
    return DrawnExtent(image) == r;
  };
  const std::optional<Image> grab = ResizeAndGrab(window, 1400, 1050, exact);
  ASSERT_TRUE(grab);
  EXPECT_TRUE(exact(*grab)) << "the picture is " << Shown(DrawnExtent(*grab));
  // Every pixel of the picture is one of the palette's colours.
  std::vector<uint32_t> palette;
  for (uint8_t entry : pc::DefaultEgaPalette()) {
    const pc::Rgb c = pc::EgaRgb(entry);
    palette.push_back(uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b);
  }
  int offPalette = 0;
  for (uint32_t pixel : grab->rgb)
    offPalette += std::find(palette.begin(), palette.end(), pixel) == palette.end();
  EXPECT_EQ(offPalette, 0);
}

TEST_F(WindowUnderXvfb, TapecalcsFaceFillsItsWindow) {
  Child program;
  const std::string window =
      StartInWindow(program, TAPECALC_EXE, "tapecalc", {"--keys=<shot:face>"});
  ASSERT_FALSE(window.empty()) << "no window: " << session.ReadFile(".program.err");
  const std::optional<Image> face = AwaitShot(program, "face");
  ASSERT_TRUE(face) << session.ReadFile(".program.err");
  ASSERT_EQ(face->height, 480);
  int width = 0, height = 0;
  EXPECT_LE(AwaitScreen(window, *face, &width, &height), kDifferingShare);
  // Twice the face across and down, the whole window.
  EXPECT_EQ(pc::OpeningWindow(480, kServerW, kServerH), (pc::ScreenRect{0, 0, 1280, 960}));
  EXPECT_EQ(width, 1280);
  EXPECT_EQ(height, 960);
  const std::optional<Image> grab = GrabWindow(window);
  ASSERT_TRUE(grab);
  EXPECT_EQ(DrawnExtent(*grab), (pc::ScreenRect{0, 0, 1280, 960}));
}

// The middle of a cap of tapecalc's face on the 480-line screen, in the
// window that shows it twice across and down.
std::vector<std::string> CapInWindow(int x, int y, int w, int h) {
  return {std::to_string(2 * (x + w / 2)), std::to_string(2 * (y + h / 2))};
}

TEST_F(WindowUnderXvfb, TapecalcTypedByClicksGivesTheTapeOfTheTypedKeys) {
  const e2e::RunResult typed = session.RunProgram(
      TAPECALC_EXE, {"--ui=headless", "--keys=1+2<Enter>Q", "--trace=" + session.Path("typed")});
  ASSERT_EQ(typed.status, 0) << typed.err;

  Child program;
  const std::string window =
      StartInWindow(program, TAPECALC_EXE, "tapecalc",
                    {"--trace=" + session.Path("clicked"), "--keys=<shot:face>"});
  ASSERT_FALSE(window.empty()) << "no window: " << session.ReadFile(".program.err");
  // Clicks mean what they point at once the face shows: before, they are
  // nothing.
  const std::optional<Image> face = AwaitShot(program, "face");
  ASSERT_TRUE(face) << session.ReadFile(".program.err");
  ASSERT_LE(AwaitScreen(window, *face), kDifferingShare);
  // 1, +, 2, Enter and Q on the face: the key pad from x 459, y 224.
  ASSERT_TRUE(Tool(xdotool_, {"windowfocus", "--sync", window}));
  for (const auto& at :
       {CapInWindow(469, 389, 35, 35), CapInWindow(589, 309, 35, 75), CapInWindow(509, 389, 35, 35),
        CapInWindow(589, 389, 35, 75), CapInWindow(210, 424, 35, 35)}) {
    ASSERT_TRUE(Tool(xdotool_, {"mousemove", "--window", window, at[0], at[1], "click", "1"}));
    // Each press shows a moment before the next comes.
    std::this_thread::sleep_for(milliseconds(150));
  }
  const std::optional<int> status = program.Wait(kScreenLimit);
  ASSERT_TRUE(status) << "the program did not end";
  EXPECT_EQ(*status, 0) << session.ReadFile(".program.err");
  const std::string clicked = e2e::TraceTexts(session.ReadFile("clicked"));
  EXPECT_EQ(clicked, e2e::TraceTexts(session.ReadFile("typed")));
  EXPECT_NE(clicked.find("\"=                  3\""), std::string::npos)
      << session.ReadFile("clicked");
}

TEST_F(WindowUnderXvfb, TheTapeGoesToTheClipboardAndAPastedNumberIsTyped) {
  const std::string xclip = FindTool("xclip");
  if (xclip.empty()) GTEST_SKIP() << "needs xclip";
  Child program;
  const std::string window =
      StartInWindow(program, TAPECALC_EXE, "tapecalc", {"--keys=<shot:face>"});
  ASSERT_FALSE(window.empty()) << "no window: " << session.ReadFile(".program.err");
  // Keys typed before the window reads them would be lost: type once the
  // face shows.
  const std::optional<Image> face = AwaitShot(program, "face");
  ASSERT_TRUE(face) << session.ReadFile(".program.err");
  ASSERT_LE(AwaitScreen(window, *face), kDifferingShare);
  session.WriteFile("number", "  -1,250.5\n");
  ASSERT_TRUE(Tool(xclip, {"-selection", "clipboard", "-i", session.Path("number")}));
  ASSERT_TRUE(Tool(xdotool_, {"windowfocus", "--sync", window, "key", "5", "plus", "ctrl+v",
                              "Return", "ctrl+Insert"}));
  const std::string tape = "+                  5\n+           -1,250.5\n=           -1,245.5\n\n";
  std::string copied;
  const auto deadline = Clock::now() + kScreenLimit;
  while (Clock::now() < deadline && copied != tape) {
    copied = Tool(xclip, {"-selection", "clipboard", "-o"}).value_or("");
    std::this_thread::sleep_for(kPollStep);
  }
  EXPECT_EQ(copied, tape);
  ASSERT_TRUE(Tool(xdotool_, {"key", "q"}));
  const std::optional<int> status = program.Wait(kScreenLimit);
  ASSERT_TRUE(status) << "the program did not end";
  EXPECT_EQ(*status, 0);
}

// Without a display to open a window on, the run ends at once with a line
// that names the other frontends.
TEST(WindowWithoutDisplay, EndsWithStatusTwoAndSaysWhatToUse) {
  e2e::Session session;
  const std::vector<std::string> base = EnvironmentWithoutDisplay();
  // A display number no X server listens on.
  int number = 99;
  while (::access(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), F_OK) == 0) ++number;
  std::vector<std::string> noServer = base;
  noServer.push_back("DISPLAY=:" + std::to_string(number));
  for (const auto& [label, env] : {std::pair{"unset", base}, {"no server", noServer}}) {
    for (const std::string& exe : {e2e::QuorvaExe(), std::string(TAPECALC_EXE)}) {
      Child program;
      const auto start = Clock::now();
      ASSERT_TRUE(program.Start({exe, "--ui=window"}, env, session.Dir(), session.Path(".out"),
                                session.Path(".err")));
      const std::optional<int> status = program.Wait(milliseconds(3000));
      const auto took = std::chrono::duration_cast<milliseconds>(Clock::now() - start).count();
      ASSERT_TRUE(status) << label << ": still running after 3 s";
      EXPECT_EQ(*status, 2) << label;
      EXPECT_LT(took, 3000) << label;
      const std::string err = session.ReadFile(".err");
      EXPECT_NE(err.find("cannot open a window"), std::string::npos) << label << ": " << err;
      EXPECT_NE(err.find("--ui=terminal"), std::string::npos) << label << ": " << err;
      EXPECT_NE(err.find("--ui=headless"), std::string::npos) << label << ": " << err;
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << label << ": " << err;
      session.WriteFile(".err", "");
    }
  }
}

}  // namespace
