#include "platform/frontends/program_host.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/frontends/cp437.h"
#include "platform/frontends/frontend_factory.h"
#include "platform/frontends/headless_frontend.h"
#include "platform/frontends/key_script.h"
#include "platform/frontends/run_options.h"
#include "platform/frontends/scripted_frontend.h"
#include "platform/frontends/snapshot.h"

namespace pc {
namespace {

#ifdef __EMSCRIPTEN__
// Tells the page (web/page/machine.js) that the run has ended; without a
// page (the test programs under node) there is no one to tell. The page's
// names are quoted, for Closure.
// clang-format off
EM_JS(void, qv_run_ended, (int status), {
  if (Module['qvPage']) Module['qvPage']['ended'](status);
});
// Waits for ever: the run has ended, and its stack stays as it is.
EM_ASYNC_JS(void, qv_stay_ended, (), {
  await new Promise(() => {});
});
// clang-format on
#endif

constexpr int kBadCommandLine = 2;
constexpr int kInternalError = 1;
constexpr int kKeysRanOut = 3;
// A key file is typed text; anything bigger is not one.
constexpr std::size_t kKeyFileMax = 16 << 20;

void Complain(const ProgramInfo& info, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", info.name.c_str(), message.c_str());
}

bool ReadKeyFile(const std::string& path, std::string& text, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = "cannot read the key file " + path + ": " + std::strerror(errno);
    return false;
  }
  char buffer[65536];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0 && text.size() <= kKeyFileMax)
    text.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  const int cause = errno;
  std::fclose(file);
  if (failed)
    error = "cannot read the key file " + path + ": " + std::strerror(cause);
  else if (text.size() > kKeyFileMax)
    error = "the key file " + path + " is too large";
  return error.empty();
}

// The script the command line asks for, or nothing after a message.
std::optional<std::vector<ScriptStep>> Script(const RunOptions& options, std::string& error) {
  std::string text = options.keys.value_or("");
  if (options.keysFile && !ReadKeyFile(*options.keysFile, text, error)) return std::nullopt;
  return ParseKeyScript(text, error);
}

// The trace file is made before the screen is taken over, so that a bad
// path is reported on a terminal still in its normal state.
bool TraceFileCanBeMade(const std::string& path, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) {
    error = "cannot create the trace file " + path + ": " + std::strerror(errno);
    return false;
  }
  std::fclose(file);
  return true;
}

struct RunResult {
  int status = 0;
  // Shown once the screen is given back: the host's messages, then the
  // line the run ended with.
  std::vector<std::string> messages;
  std::string lastLine;
};

// What is left once the program's body has ended: the speaker silenced, the
// shots taken, the last screen shown, and the messages gathered.
void WindUp(Machine& machine, ScriptedFrontend& frontend, const RunOptions& options,
            RunResult& result) {
  try {
    if (machine.SoundingHz() > 0) machine.nosound();
    frontend.TakePendingShots(machine);
    if (!options.shot.empty()) {
      std::string error;
      if (!TakeSnapshot(machine, options.shot, error)) result.messages.push_back(error);
    }
    frontend.Present(machine);
  } catch (const RunEnded&) {
    // The window was closed while the run was being wound up.
  }
  result.messages.insert(result.messages.begin(), frontend.Errors().begin(),
                         frontend.Errors().end());
  if (!machine.trace.Error().empty()) result.messages.push_back(machine.trace.Error());
  // An output of the run that was not written fails the run, whatever it did.
  if (!result.messages.empty() && (result.status == 0 || result.status == kKeysRanOut))
    result.status = kInternalError;
}

RunResult RunBody(Machine& machine, ScriptedFrontend& frontend, const RunOptions& options,
                  const ProgramBody& body) {
  RunResult result;
  try {
    ProgramArgs args = options.program;
    args.pictureScale = options.pictureScale;
    result.status = body(machine, args);
  } catch (const RunEnded& end) {
    result.status = end.status;
    result.lastLine = end.message;
  } catch (const std::exception& e) {
    result.status = kInternalError;
    result.messages.push_back(std::string("internal error: ") + e.what());
  }
  WindUp(machine, frontend, options, result);
  return result;
}

// The run's messages, once the screen is given back.
void Report(const ProgramInfo& info, const RunResult& result) {
  for (const std::string& message : result.messages) Complain(info, message);
  if (!result.lastLine.empty()) std::fprintf(stderr, "%s\n", Cp437ToUtf8(result.lastLine).c_str());
}

#ifdef __EMSCRIPTEN__
void TellPage(int status) {
  std::fflush(nullptr);
  qv_run_ended(status);
}
#endif

int Run(int argc, char** argv, const ProgramInfo& info, const ProgramBody& body,
        const std::function<bool(const ProgramArgs&)>& batch) {
  // A file-size limit fails the write that reaches it, which is reported;
  // it never ends the run.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string error;
  const std::optional<RunOptions> options = ParseRunOptions(args, info, error);
  if (!options) {
    Complain(info, error + " (see " + info.name + " --help)");
    std::fputs(UsageLine(info).c_str(), stderr);
    return kBadCommandLine;
  }
  if (options->help) {
    std::fputs(UsageText(info).c_str(), stdout);
    return 0;
  }
  if (options->version) {
    std::printf("%s %s\n", info.name.c_str(), info.version.c_str());
    if (!info.notice.empty()) std::printf("%s\n", info.notice.c_str());
    return 0;
  }
  std::optional<std::vector<ScriptStep>> script = Script(*options, error);
  if (!script || (!options->trace.empty() && !TraceFileCanBeMade(options->trace, error))) {
    Complain(info, error);
    return kBadCommandLine;
  }

  std::unique_ptr<Frontend> keyboard;
  if (batch && batch(options->program)) {
    keyboard = std::make_unique<HeadlessFrontend>(HeadlessFrontend::KeyWaits::AnswerEsc);
  } else {
    keyboard = OpenFrontend(options->ui, CurrentSurroundings(), error, options->scale,
                            options->pictures, info.vectorPicture);
    if (!keyboard) {
      Complain(info, error);
      return kBadCommandLine;
    }
  }

  RunResult result;
  {
    ScriptedFrontend frontend(*keyboard, std::move(*script));
    Machine machine(frontend, options->devices);
#ifdef __EMSCRIPTEN__
    // The page's "Save picture" draws the chart again as SVG or PDF.
    machine.graphics.KeepRecord(true);
    // The page's build throws nothing: a run that ends inside the program
    // is wound up where it ends, and then waits for ever, the page told.
    machine.OnEnd = [&](const RunEnded& end) {
      RunResult ended{end.status, {}, end.message};
      WindUp(machine, frontend, *options, ended);
      Report(info, ended);
      TellPage(ended.status);
      qv_stay_ended();
    };
#endif
    if (!options->trace.empty() && !machine.trace.Open(options->trace)) {
      result.status = kBadCommandLine;
      result.messages.push_back("cannot create the trace file " + options->trace);
    } else {
      result = RunBody(machine, frontend, *options, body);
    }
  }
  keyboard.reset();  // gives the terminal back before anything is written to it
  Report(info, result);
  return result.status;
}

}  // namespace

int RunProgram(int argc, char** argv, const ProgramInfo& info, const ProgramBody& body,
               const std::function<bool(const ProgramArgs&)>& batch) {
  const int status = Run(argc, argv, info, body, batch);
#ifdef __EMSCRIPTEN__
  // In a page, main's waits yield to the browser, and once one has, main
  // returns into the browser's event loop, where no one takes the status:
  // the page is told here. An exit from there would be thrown into the
  // browser as an error.
  TellPage(status);
#endif
  return status;
}

}  // namespace pc
