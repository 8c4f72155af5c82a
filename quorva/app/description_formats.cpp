/*
 * Turns a ChartDescription into text, JSON or HTML. The chart's strings stay in code page 437
 * until DescriptionUtf8 converts them: the text form as a whole at the end, JSON and HTML string
 * by string. JSON is joined from fragments that small helpers return, and HTML is escaped after
 * conversion. The text form and DescriptionLines share PlainDescription, so both carry the same
 * words. WriteDescription picks the writer for a format, which the two lookups find from a name or
 * a file's extension.
 */
#include "quorva/app/description_formats.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/frontends/cp437.h"
#include "platform/frontends/snapshot.h"

namespace quorva {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char matters: std::tolower is undefined for the negative values that
  // bytes from 128 up have where char is signed.
  for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

std::string Utf8(std::string_view cp437) { return DescriptionUtf8(cp437); }

// A JSON string of code page 437 text.
std::string JsonString(std::string_view cp437) { return pc::JsonString(Utf8(cp437)); }

// A JSON number; none for what JSON cannot hold.
std::string JsonNumber(Real value) {
  return std::isfinite(value) ? DescribedNumber(value) : "null";
}

// Writes the list on one line. What `write` returns goes in as it is, so it must already be valid
// JSON.
template <typename List, typename Write>
std::string JsonList(const List& list, Write write) {
  std::string out = "[";
  bool first = true;
  for (const auto& item : list) {
    out += first ? "" : ", ";
    first = false;
    out += write(item);
  }
  return out + "]";
}

std::string JsonStrings(const std::vector<std::string>& list) {
  return JsonList(list, [](const std::string& s) { return JsonString(s); });
}

// Returns two members without braces, to be spliced into the caller's object. A missing style
// still gives both keys, as null, so a reader finds the same keys either way.
std::string JsonStyle(const std::optional<DescribedStyle>& style) {
  if (!style) return "\"colour\": null, \"pattern\": null";
  return "\"colour\": " + JsonString(style->Colour) +
         ", \"pattern\": " + JsonString(style->Pattern);
}

// An empty trend is written as null, not as an empty string.
std::string JsonSet(const DescribedSet& set) {
  return "{\"set\": " + std::to_string(set.Set) + ", \"label\": " + JsonString(set.Label) + ", " +
         JsonStyle(set.Key) + ", \"lowest\": " + JsonNumber(set.Lowest) +
         ", \"highest\": " + JsonNumber(set.Highest) + ", \"total\": " + JsonNumber(set.Total) +
         ", \"values\": " + JsonList(set.Values, JsonNumber) +
         ", \"trend\": " + (set.Trend.empty() ? "null" : JsonString(set.Trend)) + "}";
}

std::string JsonSlice(const DescribedSlice& s) {
  return "{\"name\": " + JsonString(s.Name) + ", \"value\": " + JsonNumber(s.Amount) +
         ", \"percent\": " + JsonNumber(s.Percent) + ", \"share\": " + JsonString(s.Share) +
         ", \"exploded\": " + (s.Exploded ? "true" : "false") + ", " + JsonStyle(s.Style) + "}";
}

// The line breaks and indents fit the place where JsonLines puts a pie, four blanks in. A pie
// without slices leaves only white space between the brackets, which is still valid JSON.
std::string JsonPie(const DescribedPie& pie) {
  return "{\"set\": " + std::to_string(pie.Set) + ", \"label\": " + JsonString(pie.Label) +
         ", \"total\": " + JsonNumber(pie.Total) + ",\n      \"slices\": [\n        " +
         [&] {
           std::string out;
           for (std::size_t i = 0; i < pie.Slices.size(); ++i)
             out += (i ? ",\n        " : "") + JsonSlice(pie.Slices[i]);
           return out;
         }() +
         "]}";
}

// Like JsonList, but with an item to a line for the top-level arrays; it goes by index, so the
// list needs operator[].
template <typename List, typename Write>
std::string JsonLines(const List& list, Write write) {
  if (list.empty()) return "[]";
  std::string out = "[\n    ";
  for (std::size_t i = 0; i < list.size(); ++i) out += (i ? ",\n    " : "") + write(list[i]);
  return out + "\n  ]";
}

// The width of a code page 437 text in characters: a byte each.
std::size_t Width(const std::string& cp437) { return cp437.size(); }

}  // namespace

// Line ends stay line ends; the code page would show them as pictures.
// Printable ASCII is itself in the code page, so it is copied in runs.
std::string DescriptionUtf8(std::string_view cp437) {
  // Holds for signed and unsigned char alike: a byte from 128 up is either negative, and so below
  // the blank, or above '~'.
  const auto plain = [](char ch) { return ch >= ' ' && ch <= '~'; };
  std::string out;
  out.reserve(cp437.size());
  // Each turn takes a plain run and then a run of other bytes. One of them may be empty but not
  // both, so the text shrinks every time and the loop ends. For "a\xB3" + "b" the first turn
  // copies "a" and converts the bar; the second copies "b" and converts an empty run.
  while (!cp437.empty()) {
    std::size_t n = 0;
    while (n < cp437.size() && plain(cp437[n])) ++n;
    out.append(cp437.substr(0, n));
    cp437.remove_prefix(n);
    n = 0;
    while (n < cp437.size() && !plain(cp437[n])) ++n;
    out += pc::ClipboardUtf8(cp437.substr(0, n));
    cp437.remove_prefix(n);
  }
  return out;
}

// Matches exactly: "JSON" gives nothing here, while the extension ".JSON" is accepted by
// DescriptionFormatOfFile.
std::optional<DescriptionFormat> DescriptionFormatNamed(std::string_view name) {
  if (name == "text") return DescriptionFormat::Text;
  if (name == "json") return DescriptionFormat::Json;
  if (name == "html") return DescriptionFormat::Html;
  return std::nullopt;
}

std::optional<DescriptionFormat> DescriptionFormatOfFile(std::string_view file) {
  const auto dot = file.rfind('.');
  // A slash after the last dot means that the dot belongs to a folder: "v1.json/chart" has no
  // extension, so it gives no format.
  if (dot == std::string_view::npos || file.find('/', dot) != std::string_view::npos)
    return std::nullopt;
  const std::string ext = Lower(file.substr(dot + 1));
  if (ext == "txt") return DescriptionFormat::Text;
  if (ext == "json") return DescriptionFormat::Json;
  if (ext == "html" || ext == "htm") return DescriptionFormat::Html;
  return std::nullopt;
}

// Goes over the table twice, first for the widest cell of each column, then to pad. In a value
// column that holds "5" and "120", the "5" gets two blanks before it. This must happen before the
// conversion to UTF-8, where one character can take several bytes and the byte count would no
// longer be the width.
std::string TableAsText(const ChartDescription& d) {
  std::vector<std::size_t> widths;
  for (const auto& row : d.Table) {
    // Rows may differ in length; the list of widths only grows, so a short row drops no column
    // found earlier.
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Width(row[c]));
  }
  std::string out;
  for (const auto& row : d.Table) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) line += "  ";
      // Names to the left, values to the right, as the data screen has them.
      const std::string pad(widths[c] - Width(row[c]), ' ');
      line += c == 0 ? row[c] + pad : pad + row[c];
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    // Blanks at the end are gone by now, such as the padding of a lone name or of an empty last
    // cell.
    out += line + "\n";
  }
  return out;
}

// The text form, in code page 437.
std::string PlainDescription(const ChartDescription& d) {
  return d.Summary + "\n\n" + d.LongText() + "\n\nData table:\n" + TableAsText(d);
}

std::string DescriptionText(const ChartDescription& d) { return Utf8(PlainDescription(d)); }

std::vector<std::string> DescriptionLines(const ChartDescription& d) {
  std::vector<std::string> lines;
  const std::string whole = PlainDescription(d);
  std::string_view text = whole;
  // Whatever follows the last line end would be dropped, so PlainDescription must end with one, as
  // it does even for an empty table. `text` only looks into `whole`, which has to live through the
  // loop; the lines are copies.
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;
       text.remove_prefix(end + 1))
    lines.emplace_back(text.substr(0, end));
  return lines;
}

// Each key is written for every chart, with null or [] where there is nothing to tell. The commas
// are part of the pieces, and "table" is last without one, so a member added after it must bring
// the comma.
std::string DescriptionJson(const ChartDescription& d) {
  std::string out = "{\n";
  out += "  \"format\": 1,\n";
  out += "  \"type\": " + JsonString(std::string(1, d.Type)) + ",\n";
  out += "  \"type_name\": " + JsonString(d.TypeName) + ",\n";
  out += "  \"summary\": " + JsonString(d.Summary) + ",\n";
  out += "  \"description\": " + JsonString(d.LongText()) + ",\n";
  out += "  \"texts\": " +
         JsonLines(d.Texts,
                   [](const DescribedText& t) {
                     return "{\"role\": " + JsonString(t.Role) +
                            ", \"text\": " + JsonString(t.Text) + "}";
                   }) +
         ",\n";
  out +=
      "  \"axis\": " +
      (d.Axis ? "{\"low\": " + JsonString(d.Axis->Low) + ", \"high\": " + JsonString(d.Axis->High) +
                    ", \"step\": " + JsonString(d.Axis->Step) + "}"
              : std::string("null")) +
      ",\n";
  out += "  \"sets\": " + JsonLines(d.Sets, JsonSet) + ",\n";
  out += "  \"value_keys\": " +
         JsonLines(d.ValueKeys, [](const DescribedStyle& s) { return "{" + JsonStyle(s) + "}"; }) +
         ",\n";
  out += "  \"pies\": " + JsonLines(d.Pies, JsonPie) + ",\n";
  out += "  \"shown\": " + JsonStrings(d.Shown) + ",\n";
  out += "  \"table\": " + JsonLines(d.Table, JsonStrings) + "\n";
  return out + "}\n";
}

// Going byte by byte is right for UTF-8: the five characters are ASCII, and no byte of a longer
// sequence has an ASCII value. Text that is already escaped is escaped again, "&lt;" becoming
// "&amp;lt;".
std::string XmlEscaped(std::string_view utf8) {
  std::string out;
  for (const char ch : utf8) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += ch;
    }
  }
  return out;
}

std::string DescriptionHtml(const ChartDescription& d) {
  // Chart text must pass through here on its way into the page, or a "<" in a label would be read
  // as markup.
  const auto text = [](std::string_view cp437) { return XmlEscaped(Utf8(cp437)); };
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
      text(d.Summary) + "</title>\n</head>\n<body>\n<h1>" + text(d.Summary) + "</h1>\n";
  for (const std::string& line : d.Lines) out += "<p>" + text(line) + "</p>\n";
  out += "<table>\n<caption>Data table</caption>\n";
  for (std::size_t r = 0; r < d.Table.size(); ++r) {
    const auto& row = d.Table[r];
    // Row 0 is the table head. Row 1 closes the head and opens the body, and later rows just go on
    // in it.
    out += r == 0 ? "<thead>\n<tr>" : r == 1 ? "</thead>\n<tbody>\n<tr>" : "<tr>";
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (r == 0)
        out += c == 0 ? "<td></td>" : "<th scope=\"col\">" + text(row[c]) + "</th>";
      else
        out += c == 0 ? "<th scope=\"row\">" + text(row[c]) + "</th>"
                      : "<td>" + text(row[c]) + "</td>";
    }
    out += "</tr>\n";
  }
  // Row 1 is what closes the head, so with the header row alone it is still open here.
  out += d.Table.size() > 1 ? "</tbody>\n" : "</thead>\n";
  return out + "</table>\n</body>\n</html>\n";
}

std::string WriteDescription(const ChartDescription& d, DescriptionFormat format) {
  switch (format) {
    case DescriptionFormat::Text: return DescriptionText(d);
    case DescriptionFormat::Json: return DescriptionJson(d);
    case DescriptionFormat::Html: return DescriptionHtml(d);
  }
  // Reached only by a value that is none of the enumerators.
  return {};
}

}  // namespace quorva
