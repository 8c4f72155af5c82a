// Writes the example charts with the program's own chart-file writer.
//   make_examples DIR          writes the charts into DIR
//   make_examples --check DIR  exit status 0 when DIR holds them as written now
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "platform/frontends/headless_frontend.h"
#include "quorva/app/quorva.h"
#include "quorva/files/chart_file.h"

namespace {

using quorva::Quorva;

struct Set {
  const char* label;
  std::vector<const char*> values;
};

struct Example {
  const char* file;
  char type;
  std::vector<const char*> colors;    // of sets (of values in a pie)
  std::vector<const char*> patterns;  // fill patterns, or line styles of line charts
  std::vector<const char*> titles;    // First, Second, Third, X axis, Y axis
  std::vector<const char*> names;
  std::vector<Set> sets;
};

const Example kExamples[] = {
    {"SALES.QVX",
     'A',
     {" 9", "10", "11", "12"},
     {" 1", " 1", " 1", " 1"},
     {"Quarterly Sales", "by region, 2025", "", "Quarter", "k$"},
     {"Q1", "Q2", "Q3", "Q4"},
     {{"North", {"120", "135", "150", "172"}},
      {"South", {"95", "110", "104", "131"}},
      {"East", {"80", "92", "117", "126"}},
      {"West", {"141", "127", "160", "188"}}}},
    {"SHARE.QVX",
     'I',
     {" 9", "10", "11", "12", " 7"},
     {" 1", " 1", " 1", " 1", " 9"},
     {"Market Share", "office printers, 2025", "", "", ""},
     {"Alder", "Birch", "Cedar", "Dogwood", "Others"},
     {{"Share", {"34", "27", "18", "12", "9"}}}},
    {"TREND.QVX",
     'J',
     {"11", "14"},
     {" 0", " 0"},
     {"Monthly Orders", "two years compared", "", "Month", ""},
     {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
     {{"2024",
       {"410", "395", "440", "468", "502", "520", "498", "515", "560", "590", "640", "710"}},
      {"2025",
       {"455", "448", "490", "512", "548", "575", "560", "581", "622", "655", "701", "780"}}}},
};

void Fill(Quorva& q, const Example& e) {
  quorva::ResetDocument(q);
  auto& d = q.Document;
  d.Cell1[170] = std::string(1, e.type);
  for (std::size_t t = 0; t < e.titles.size(); ++t) d.Cell40[static_cast<int>(t) + 1] = e.titles[t];
  d.Cell1[121] = "1";  // the first title in Triplex, larger
  d.Cell1[141] = "3";
  d.Cell1[135] = e.type == 'I' ? "3" : "1";  // values only beside the slices
  // A pie of 80 per cent keeps its own title below the chart heading.
  if (e.type == 'I') d.Cell3[36] = "80";
  for (std::size_t i = 0; i < e.colors.size(); ++i) d.Cell2[static_cast<int>(i) + 1] = e.colors[i];
  for (std::size_t i = 0; i < e.patterns.size(); ++i)
    d.Cell2[60 + static_cast<int>(i) + 1] = e.patterns[i];
  for (std::size_t i = 0; i < e.names.size(); ++i)
    d.Cell9[360 + static_cast<int>(i) + 1] = e.names[i];
  for (std::size_t s = 0; s < e.sets.size(); ++s) {
    const int set = static_cast<int>(s) + 1;
    d.Cell9[420 + set] = e.sets[s].label;
    for (std::size_t i = 0; i < e.sets[s].values.size(); ++i)
      d.Cell9[60 * (set - 1) + static_cast<int>(i) + 1] = e.sets[s].values[i];
  }
}

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes every example into `dir`; false with a message when one fails.
bool WriteAll(const std::string& dir) {
  pc::HeadlessFrontend frontend(pc::HeadlessFrontend::KeyWaits::AnswerEsc);
  pc::Machine machine(frontend);
  if (machine.dos.ChangeDirectory(dir) != pc::io::kOk) {
    std::fprintf(stderr, "make_examples: no directory %s\n", dir.c_str());
    return false;
  }
  Quorva q(machine);
  for (const Example& e : kExamples) {
    Fill(q, e);
    if (quorva::SaveChartFile(q.Document, q.ChartFile, e.file) != pc::io::kOk) {
      std::fprintf(stderr, "make_examples: cannot write %s/%s\n", dir.c_str(), e.file);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] != "--check") return WriteAll(args[0]) ? 0 : 1;
  if (args.size() != 2 || args[0] != "--check") {
    std::fprintf(stderr, "usage: make_examples DIR | make_examples --check DIR\n");
    return 2;
  }
  namespace fs = std::filesystem;
  std::string tmpl = (fs::temp_directory_path() / "qvexamples-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) return 1;
  bool same = WriteAll(tmpl);
  for (const Example& e : kExamples) {
    if (same && Slurp(fs::path(tmpl) / e.file) != Slurp(fs::path(args[1]) / e.file)) {
      std::fprintf(stderr, "make_examples: %s/%s is not as the generator writes it\n",
                   args[1].c_str(), e.file);
      same = false;
    }
  }
  std::error_code ec;
  fs::remove_all(tmpl, ec);
  return same ? 0 : 1;
}
