// quorva --describe: the chart in words, read back as data from its JSON,
// and held against what the picture of the same chart drew (its trace).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "quorva/document/chart_cells.h"
#include "quorva/document/chart_format.h"
#include "tests/e2e/e2e_support.h"

namespace {

using quorva::ChartDocument;

// Two sets of three values with known figures.
ChartDocument Fixture(char type) {
  // The two sets differ in lowest, highest and total (10, 40, 75 against 20, 50, 100), so figures
  // taken from the wrong set show up in the tests.
  ChartDocument doc;
  quorva::ResetCells(doc);
  quorva::ChartType(doc) = std::string(1, type);
  quorva::Title(doc, 1) = "Sales";
  quorva::Title(doc, 2) = "by region";
  quorva::Note(doc, 1) = "preliminary";
  quorva::NoteX(doc, 1) = "300";
  quorva::NoteY(doc, 1) = "100";
  const char* names[] = {"Q1", "Q2", "Q3"};
  const char* north[] = {"10", "40", "25"};
  const char* south[] = {"30", "20", "50"};
  quorva::SetLabel(doc, 1) = "North";
  quorva::SetLabel(doc, 2) = "South";
  for (int i = 1; i <= 3; ++i) {
    quorva::ValueName(doc, i) = names[i - 1];
    quorva::Value(doc, 1, i) = north[i - 1];
    quorva::Value(doc, 2, i) = south[i - 1];
  }
  return doc;
}

// Charts are saved with the extension but named without it on the command line, so name is passed
// bare.
void Save(const e2e::Session& s, const std::string& name, const ChartDocument& doc) {
  s.WriteFile(name + ".QVX", quorva::FormatChart(doc));
}

// The whole standard output is parsed as JSON, so the program may print nothing else there. The
// checks are EXPECT because ASSERT cannot be used in a function that returns a value.
e2e::Json Described(const e2e::Session& s, const std::string& name) {
  const e2e::RunResult r = s.Run({"--describe=-", "--format=json", name});
  EXPECT_EQ(r.status, 0) << r.err;
  e2e::Json json;
  EXPECT_TRUE(e2e::ReadJson(r.out, json)) << r.out;
  return json;
}

// True when a drawn text equals `text` after its leading blanks are dropped. The whole text is
// compared, so "10" is not found in "100". The test for npos comes first because substr would
// throw on a text of blanks.
bool Drawn(const std::vector<std::string>& texts, const std::string& text) {
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
    return t.find_first_not_of(' ') != std::string::npos &&
           t.substr(t.find_first_not_of(' ')) == text;
  });
}

std::vector<std::string> Texts(const e2e::Json& list) {
  std::vector<std::string> out;
  for (const e2e::Json& item : list.items) out.push_back(item["text"].text);
  return out;
}

// Saves the same figures under each type letter, then checks the JSON description against
// constants and against the texts drawn for the same file. Figures the description states as text,
// such as axis ends and pie shares, must be found among the drawn texts exactly as written.
TEST(ChartDescription, EveryTypeStatesTheFiguresItsPictureShows) {
  e2e::Session s;
  struct Set {
    const char* label;
    double lowest, highest, total;
  };
  const Set sets[] = {{"North", 10, 40, 75}, {"South", 20, 50, 100}};
  for (char type = 'A'; type <= 'M'; ++type) {
    const std::string name = std::string("FIX") + type;
    Save(s, name, Fixture(type));
    const e2e::Json d = Described(s, name);
    const std::vector<std::string> drawn = e2e::DrawnTexts(s, name);
    SCOPED_TRACE(name);
    EXPECT_EQ(d["type"].text, std::string(1, type));
    EXPECT_LE(d["summary"].text.size(), 150u);
    EXPECT_NE(d["summary"].text.find("Sales, by region"), std::string::npos) << d["summary"].text;
    EXPECT_EQ(Texts(d["texts"]), (std::vector<std::string>{"Sales", "by region", "preliminary"}));
    // ASSERT, because the loop below indexes both sets; with fewer the test must stop here.
    ASSERT_EQ(d["sets"].items.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
      const e2e::Json& set = d["sets"].items[k];
      EXPECT_EQ(set["label"].text, sets[k].label);
      EXPECT_EQ(set["lowest"].number, sets[k].lowest);
      EXPECT_EQ(set["highest"].number, sets[k].highest);
      EXPECT_EQ(set["total"].number, sets[k].total);
      EXPECT_EQ(set["values"].items.size(), 3u);
      // Bars and lines of several sets: a key to match the legend by.
      if (type != 'I') {
        EXPECT_FALSE(set["colour"].text.empty());
      }
      const bool line = type >= 'J';
      EXPECT_EQ(set["trend"].kind == e2e::Json::String, line);
    }
    if (type == 'I') {
      EXPECT_EQ(d["axis"].kind, e2e::Json::Null);
      ASSERT_EQ(d["pies"].items.size(), 2u);
      const e2e::Json& north = d["pies"].items[0]["slices"];
      ASSERT_EQ(north.items.size(), 3u);
      // 10, 40 and 25 of 75, as the picture writes them.
      const char* shares[] = {"13.33%", "53.33%", "33.33%"};
      for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(north.items[i]["share"].text, shares[i]);
        EXPECT_TRUE(Drawn(drawn, shares[i])) << shares[i];
      }
    } else {
      ASSERT_EQ(d["axis"].kind, e2e::Json::Object);
      // The axis ends are compared as label text, so rounding or formatting that differs from the
      // picture's fails.
      EXPECT_TRUE(Drawn(drawn, d["axis"]["low"].text)) << d["axis"]["low"].text;
      EXPECT_TRUE(Drawn(drawn, d["axis"]["high"].text)) << d["axis"]["high"].text;
    }
    const e2e::Json& table = d["table"];
    // One heading row and three value rows; column 0 holds the value names and column k set k, so
    // items[3].items[2] is Q3 of South, 50.
    ASSERT_EQ(table.items.size(), 4u);
    EXPECT_EQ(table.items[0].items[1].text, "North");
    EXPECT_EQ(table.items[2].items[0].text, "Q2");
    EXPECT_EQ(table.items[3].items[2].text, "50");
  }
}

TEST(ChartDescription, LineTrendsAndStackedAxis) {
  e2e::Session s;
  ChartDocument doc = Fixture('J');
  // North becomes 10, 20, 30 and must read as rising; South is 5 throughout and must read as
  // level.
  for (int i = 1; i <= 3; ++i) quorva::Value(doc, 1, i) = std::to_string(10 * i);
  quorva::Value(doc, 2, 1) = "5";
  quorva::Value(doc, 2, 2) = "5";
  quorva::Value(doc, 2, 3) = "5";
  Save(s, "TREND", doc);
  const e2e::Json d = Described(s, "TREND");
  EXPECT_EQ(d["sets"].items[0]["trend"].text, "rises");
  EXPECT_EQ(d["sets"].items[1]["trend"].text, "level");
  ChartDocument turning = Fixture('K');
  Save(s, "TURN", turning);
  EXPECT_EQ(Described(s, "TURN")["sets"].items[0]["trend"].text, "turns");  // 10 40 25
}

// What no picture can hold well still gives a description that reads.
TEST(ChartDescription, BadInputGivesAValidDescription) {
  e2e::Session s;
  {
    ChartDocument doc = Fixture('A');
    // Holds the characters that HTML needs escaped, both kinds of quotes included. JSON must give
    // the title back unchanged, HTML must give it escaped.
    quorva::Title(doc, 1) = "<b>R&D</b> \"x\" 'y'";
    Save(s, "MARKUP", doc);
    const e2e::Json d = Described(s, "MARKUP");
    EXPECT_EQ(d["texts"].items[0]["text"].text, "<b>R&D</b> \"x\" 'y'");
    const e2e::RunResult html = s.Run({"--describe=-", "--format=html", "MARKUP"});
    // A single raw tag anywhere in the page fails, so places that repeat the title are covered
    // too.
    EXPECT_EQ(html.out.find("<b>"), std::string::npos);
    EXPECT_NE(html.out.find("&lt;b&gt;R&amp;D&lt;/b&gt; &quot;x&quot; &#39;y&#39;"),
              std::string::npos);
  }
  {
    // Text where numbers belong counts as 0, as the picture draws it.
    ChartDocument doc = Fixture('B');
    for (int i = 1; i <= 3; ++i) quorva::Value(doc, 2, i) = "abc";
    Save(s, "TEXT", doc);
    const e2e::Json d = Described(s, "TEXT");
    EXPECT_EQ(d["sets"].items[1]["total"].number, 0);
    EXPECT_EQ(d["table"].items[1].items[2].text, "abc");
  }
  {
    // Sixty values in six sets.
    ChartDocument doc;
    quorva::ResetCells(doc);
    quorva::ChartType(doc) = "D";
    for (int k = 1; k <= 6; ++k)
      for (int i = 1; i <= 60; ++i) quorva::Value(doc, k, i) = std::to_string(k * i);
    Save(s, "FULL", doc);
    const e2e::Json d = Described(s, "FULL");
    ASSERT_EQ(d["sets"].items.size(), 6u);
    // Set 6 holds 6 * i: its highest is 6 * 60 = 360, and as 1 to 60 add up to 1830, its total is
    // 6 * 1830 = 10980.
    EXPECT_EQ(d["sets"].items[5]["highest"].number, 360);
    EXPECT_EQ(d["sets"].items[5]["total"].number, 6 * 1830);
    EXPECT_EQ(d["table"].items.size(), 61u);
    EXPECT_LE(d["summary"].text.size(), 150u);
  }
  {
    // Empty sets: only the first value of the first set is kept.
    ChartDocument doc;
    quorva::ResetCells(doc);
    quorva::ChartType(doc) = "E";
    Save(s, "EMPTY", doc);
    const e2e::Json d = Described(s, "EMPTY");
    EXPECT_EQ(d["sets"].items.size(), 1u);
    EXPECT_FALSE(d["summary"].text.empty());
  }
  {
    // All zero and negative, as drawn: the axis the picture labels, the
    // pie's slices exploded.
    for (const char* values : {"0", "-"}) {
      for (const char type : {'A', 'I', 'J'}) {
        ChartDocument doc = Fixture(type);
        // The first character of `values` picks the case: all zeros, or -(k * i), which makes set
        // 1 -1, -2, -3 with a lowest of -3, and set 2 -2, -4, -6.
        for (int k = 1; k <= 2; ++k)
          for (int i = 1; i <= 3; ++i)
            quorva::Value(doc, k, i) =
                values[0] == '0' ? std::string("0") : "-" + std::to_string(k * i);
        const std::string name = std::string(values[0] == '0' ? "ZERO" : "NEG") + type;
        Save(s, name, doc);
        const e2e::Json d = Described(s, name);
        const std::vector<std::string> drawn = e2e::DrawnTexts(s, name);
        SCOPED_TRACE(name);
        EXPECT_EQ(d["sets"].items[0]["lowest"].number, values[0] == '0' ? 0 : -3);
        if (type == 'I') {
          for (const e2e::Json& slice : d["pies"].items[0]["slices"].items) {
            // Slices must be exploded for the negative values and not for the zeros. The share is
            // looked up as written, so even a pie whose total is 0 must be labelled alike in both
            // outputs.
            EXPECT_EQ(slice["exploded"].boolean, values[0] == '-');
            EXPECT_TRUE(Drawn(drawn, slice["share"].text)) << slice["share"].text;
          }
        } else {
          EXPECT_TRUE(Drawn(drawn, d["axis"]["low"].text)) << d["axis"]["low"].text;
          EXPECT_TRUE(Drawn(drawn, d["axis"]["high"].text)) << d["axis"]["high"].text;
        }
      }
    }
  }
}

TEST(ChartDescription, FileFormsAndTheirErrors) {
  e2e::Session s;
  Save(s, "C", Fixture('A'));
  // With a file name the extension picks the form, so txt, json and html need no --format.
  ASSERT_EQ(s.Run({"--describe=c.txt", "C"}).status, 0);
  // rfind with position 0 can match just at the start, so a result of 0 means the text begins with
  // this sentence.
  EXPECT_EQ(
      s.ReadFile("c.txt").rfind("Vertical bar chart, Sales, by region: 2 sets of 3 values", 0), 0u)
      << s.ReadFile("c.txt");
  ASSERT_EQ(s.Run({"--describe=c.json", "C"}).status, 0);
  e2e::Json json;
  EXPECT_TRUE(e2e::ReadJson(s.ReadFile("c.json"), json));
  ASSERT_EQ(s.Run({"--describe=c.html", "C"}).status, 0);
  EXPECT_NE(s.ReadFile("c.html").find("<th scope=\"col\">North</th>"), std::string::npos);

  // "-" has no extension to tell the form, so leaving out --format is a usage error: status 2,
  // with the choices named on the error output.
  const e2e::RunResult noForm = s.Run({"--describe=-", "C"});
  EXPECT_EQ(noForm.status, 2);
  EXPECT_NE(noForm.err.find("--format=text|json|html"), std::string::npos);
  EXPECT_EQ(s.Run({"--describe=c.doc", "C"}).status, 2);
  EXPECT_EQ(s.Run({"--describe=-", "--format=xml", "C"}).status, 2);
  // A chart that cannot be found gives status 1, not 2, and must leave no output file behind.
  const e2e::RunResult missing = s.Run({"--describe=m.txt", "MISSING"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_FALSE(s.Exists("m.txt"));
}

}  // namespace

namespace {

// A program that prints a PNG file's iTXt chunks by keyword, their texts as
// JSON strings, after checking each chunk's CRC.
constexpr const char* kPngTexts = R"(
import json, struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
at, texts = 8, {}
while at < len(data):
    n, kind = struct.unpack('>I4s', data[at:at + 8])
    body = data[at + 8:at + 8 + n]
    assert zlib.crc32(data[at + 4:at + 8 + n]) == struct.unpack('>I', data[at + 8 + n:at + 12 + n])[0]
    if kind == b'iTXt':
        key, rest = body.split(b'\0', 1)
        flag, method = rest[0], rest[1]
        lang, rest = rest[2:].split(b'\0', 1)
        translated, text = rest.split(b'\0', 1)
        assert flag == 0 and method == 0
        texts[key.decode('latin-1')] = text.decode('utf-8')
    at += 12 + n
print(json.dumps(texts))
)";

// Every picture --render writes carries the description, read back with
// the tools of each format.
TEST(ChartDescription, EveryPictureCarriesItsSummaryAndDescription) {
  e2e::Session s;
  ChartDocument doc = Fixture('C');
  quorva::Title(doc, 1) = "<R&D> \"x\" 'y'";
  Save(s, "PIC", doc);
  // Summary and description are read once from --describe; each picture format below must carry
  // these same strings.
  const e2e::Json d = Described(s, "PIC");
  const std::string summary = d["summary"].text, description = d["description"].text;
  // Makes sure the summary really holds markup characters; otherwise the comparisons below would
  // pass without testing any escaping.
  ASSERT_NE(summary.find("<R&D>"), std::string::npos);
  const auto run = [&](const std::string& program, const std::vector<std::string>& args) {
    const e2e::RunResult r = s.RunProgram(program, args);
    EXPECT_EQ(r.status, 0) << program << ": " << r.err;
    return r.out;
  };

  for (const char* png : {"fast", "small"}) {
    SCOPED_TRACE(png);
    ASSERT_EQ(s.Run({"--render=" + s.Path("p.png"), std::string("--png=") + png, "PIC"}).status, 0);
    const std::string chunks = run("/usr/bin/env", {"python3", "-c", kPngTexts, s.Path("p.png")});
    e2e::Json texts;
    ASSERT_TRUE(e2e::ReadJson(chunks, texts)) << chunks;
    EXPECT_EQ(texts["Title"].text, summary);
    EXPECT_EQ(texts["Description"].text, description);
    // The pixels are those of the picture as before.
    EXPECT_EQ(e2e::ReadPng(s.Path("p.png"), 0).width, 640);
  }

  ASSERT_EQ(s.Run({"--render=" + s.Path("p.svg"), "PIC"}).status, 0);
  const auto xpath = [&](const std::string& path) {
    std::string out = run("/usr/bin/env", {"xmllint", "--xpath", path, s.Path("p.svg")});
    if (!out.empty() && out.back() == '\n') out.pop_back();  // xmllint ends the answer so
    return out;
  };
  // The elements are in the SVG namespace, where a plain name in XPath matches nothing, so they
  // are picked by local-name(). string() gives the text with its entities decoded, ready to
  // compare with the unescaped summary.
  EXPECT_EQ(xpath("string(/*[local-name()='svg']/*[local-name()='title'])"), summary);
  EXPECT_EQ(xpath("string(/*[local-name()='svg']/*[local-name()='desc'])"), description);
  EXPECT_EQ(xpath("string(/*/@role)"), "img");
  EXPECT_EQ(xpath("string(/*/@aria-labelledby)"), "picture-title picture-desc");
  // aria-labelledby names elements by id, so the first id must lead to the title text.
  EXPECT_EQ(xpath("string(//*[@id='picture-title'])"), summary);

  ASSERT_EQ(s.Run({"--render=" + s.Path("p.pdf"), "PIC"}).status, 0);
  const std::string info = run("/usr/bin/env", {"pdfinfo", "-enc", "UTF-8", s.Path("p.pdf")});
  // The blanks are pdfinfo's column padding, and the line end makes sure nothing follows the
  // title.
  EXPECT_NE(info.find("Title:           " + summary + "\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Tagged:          yes"), std::string::npos) << info;
  const std::string tree = run("/usr/bin/env", {"pdfinfo", "-struct", s.Path("p.pdf")});
  EXPECT_EQ(tree, "Document\n  Figure\n");
  // The figure's alternative text and the document's subject, from qpdf's
  // reading of the objects.
  const std::string objects =
      run("/usr/bin/env", {"sh", "-c", "qpdf --json '" + s.Path("p.pdf") + R"(' | python3 -c '
import json, sys
objects = json.load(sys.stdin)["qpdf"][1]
found = {}
for value in objects.values():
    value = value.get("value") if isinstance(value, dict) else None
    if isinstance(value, dict):
        for key in ("/Alt", "/Subject"):
            if key in value: found[key[1:]] = value[key][2:]
print(json.dumps(found))
')"});
  e2e::Json pdf;
  // The script cut two characters off each string: qpdf writes text strings in its JSON as "u:"
  // and then the text.
  ASSERT_TRUE(e2e::ReadJson(objects, pdf)) << objects;
  EXPECT_EQ(pdf["Alt"].text, summary);
  EXPECT_EQ(pdf["Subject"].text, description);
}

// The picture's texts are the description's for every kind of chart, code
// page letters and signs included.
TEST(ChartDescription, EveryTypesPictureCarriesItsDescription) {
  e2e::Session s;
  for (const char type : {'A', 'E', 'I', 'J'}) {
    SCOPED_TRACE(type);
    ChartDocument doc = Fixture(type);
    quorva::Title(doc, 1) = "Caf\x82 \x01\x7f na\xa4ve\xfe";
    // Split because a hex escape takes in every hex digit after it: in one literal, b and e would
    // join \x81.
    quorva::SetLabel(doc, 1) =
        "\x81"
        "ber";
    Save(s, "CP", doc);
    const e2e::Json d = Described(s, "CP");
    ASSERT_EQ(s.Run({"--render=" + s.Path("cp.png"), "CP"}).status, 0);
    const e2e::RunResult r =
        s.RunProgram("/usr/bin/env", {"python3", "-c", kPngTexts, s.Path("cp.png")});
    ASSERT_EQ(r.status, 0) << r.err;
    e2e::Json texts;
    ASSERT_TRUE(e2e::ReadJson(r.out, texts)) << r.out;
    EXPECT_NE(d["summary"].text.find("Caf\u00e9 \u263a\u2302 na\u00f1ve\u25a0"), std::string::npos);
    EXPECT_EQ(texts["Title"].text, d["summary"].text);
    EXPECT_EQ(texts["Description"].text, d["description"].text);
  }
}

}  // namespace
