#pragma once
// What the chart layouts and painters share: the document and working
// values a layout comes from, with the line groups and annotation choices
// read from them; the layout and the surface a painter draws on.
#include "platform/graphics/graphics.h"
#include "quorva/document/chart_document.h"
#include "quorva/render/bar_layout.h"
#include "quorva/render/chart_style.h"
#include "quorva/values/drawing_values.h"
#include "quorva/values/working_values.h"

namespace quorva {

class ChartSettings {
 protected:
  ChartSettings(const ChartDocument& doc, const WorkingValues& wv) : doc_(doc), wv_(wv) {}

  bool Has(LineGroup group) const { return LineGroupExists(doc_, group); }
  bool ValuesInternal() const { return AnnotationInternal(doc_, kValuesAnnotation); }
  bool ValuesExternal() const { return AnnotationExternal(doc_, kValuesAnnotation); }
  bool LabelsInternal() const { return AnnotationInternal(doc_, kLabelsAnnotation); }

  const ChartDocument& doc_;
  const WorkingValues& wv_;
};

class ChartPainter {
 protected:
  explicit ChartPainter(pc::Graphics& g) : g_(g) {}

  // A label in a bar: its black box, then the text centred on its point.
  void PaintBoxedText(const BoxedText& boxed);

  pc::Graphics& g_;
};

// A chart type's layout step: the screen it lays out on, and the layout it
// builds, which starts with the chart's look.
template <typename Layout>
class ChartLayouter : protected ChartSettings {
 public:  // inherited by the layout steps as their own
  ChartLayouter(const ChartDocument& doc, const WorkingValues& wv, const DrawingValues& screen)
      : ChartSettings(doc, wv), screen_(screen) {
    l_.Look = LookOf(doc, wv);
  }

 protected:
  const DrawingValues& screen_;
  Layout l_;
};

// A chart type's paint step: the layout it draws, its page and its look;
// it reads nothing else.
template <typename Layout>
class LayoutPainter : protected ChartPainter {
 public:  // inherited by the paint steps as their own
  LayoutPainter(pc::Graphics& g, const Layout& layout)
      : ChartPainter(g), l_(layout), p_(layout.Page) {}

 protected:
  bool Has(LineGroup group) const { return l_.Look[group].Exists; }
  void Group(LineGroup group) { SetLineGroup(g_, l_.Look[group]); }
  int AxisColour() const { return l_.Look[LineGroup::XAxis].Colour; }

  const Layout& l_;
  const ChartPage& p_;
};

// Keeps the text style and justification of a surface for a scope: a label
// drawn in its own font leaves the chart's style as it found it.
class ScopedTextStyle {
 public:
  explicit ScopedTextStyle(pc::Graphics& g) : g_(g) { g_.gettextsettings(saved_); }
  ~ScopedTextStyle() {
    g_.settextstyle(saved_.font, saved_.direction, saved_.charsize);
    g_.settextjustify(saved_.horiz, saved_.vert);
  }
  ScopedTextStyle(const ScopedTextStyle&) = delete;
  ScopedTextStyle& operator=(const ScopedTextStyle&) = delete;

 private:
  pc::Graphics& g_;
  pc::TextSettingsType saved_;
};

}  // namespace quorva
