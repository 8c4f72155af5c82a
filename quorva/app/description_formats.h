#pragma once
// A chart's description written out: as plain text, as JSON (a stable
// interface, see quorva(1)) and as an HTML page with the data table as a
// table. All three in UTF-8, from the code page 437 the chart holds.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quorva/render/chart_description.h"

namespace quorva {

enum class DescriptionFormat { Text, Json, Html };

// "text", "json" or "html".
std::optional<DescriptionFormat> DescriptionFormatNamed(std::string_view name);
// From a file's extension: .txt, .json, .html (or .htm), in any case.
std::optional<DescriptionFormat> DescriptionFormatOfFile(std::string_view file);

// The summary, the long description and the table with its columns lined up.
std::string DescriptionText(const ChartDescription& d);
std::string DescriptionJson(const ChartDescription& d);
std::string DescriptionHtml(const ChartDescription& d);
std::string WriteDescription(const ChartDescription& d, DescriptionFormat format);

// The summary, the long description and the table as the lines of one
// text (code page 437), as a terminal shows them in the chart's place.
std::vector<std::string> DescriptionLines(const ChartDescription& d);

// The data table laid out as text: columns lined up, two blanks apart.
// Code page 437, as the chart holds it.
std::string TableAsText(const ChartDescription& d);

// Code page 437 text as UTF-8, its line ends kept.
std::string DescriptionUtf8(std::string_view cp437);

// Text for an XML or HTML document: & < > " ' as entities.
std::string XmlEscaped(std::string_view utf8);

}  // namespace quorva
