#pragma once
// The texts drawn on the graphics screen, kept for frontends that show them
// as characters beside a coarse picture. A text stands while most of the
// pixels it set still hold its colour: drawn over, cleared or redrawn, it
// goes with the pixels. Text in the colour around it shows nothing, and
// counts as not there.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace pc {

struct DrawnText {
  std::string text;           // code page 437 bytes as drawn
  int x = 0, y = 0;           // top left pixel of its box on the surface
  int width = 0, height = 0;  // along the text and across it
  bool vertical = false;      // reads bottom to top (its box turned)
  uint8_t colour = 0;         // palette entry
  friend bool operator==(const DrawnText&, const DrawnText&) = default;
};

class DrawnTexts {
 public:
  // Forgets every text (a new or closed screen).
  void Clear() {
    records_.clear();
    corners_.clear();
    kept_ = 0;
  }

  // A text that set `pixels` (indices into the surface, any order, may
  // repeat); nothing is kept of a text that set none. It replaces an earlier
  // text drawn from the same corner in the same size and direction.
  void Add(DrawnText text, std::vector<uint32_t> pixels, const std::vector<uint8_t>& surface,
           int surfaceWidth);

  // BIOS console text goes one character at a time: a character that
  // continues the last text (the same row and colour, the next cell) joins
  // it, else it starts a text of its own.
  void AddCharacter(uint8_t ch, int x, int y, int cellWidth, int cellHeight, uint8_t colour,
                    std::vector<uint32_t> pixels, const std::vector<uint8_t>& surface,
                    int surfaceWidth);

  // Forgets the texts that were drawn over, so that the log keeps to what
  // the screen shows.
  void Prune(const std::vector<uint8_t>& surface);

  // The texts that stand on `surface`, oldest first.
  std::vector<DrawnText> Standing(const std::vector<uint8_t>& surface, int surfaceWidth) const;
  // The pixels each of them set (indices into the surface), in that order.
  std::vector<std::vector<uint32_t>> StandingPixels(const std::vector<uint8_t>& surface,
                                                    int surfaceWidth) const;

 private:
  struct Record {
    DrawnText shown;
    std::vector<uint32_t> pixels;  // as set: strokes that cross count twice
    int x1, y1, x2, y2;            // its box, cut to the surface
    bool character = false;        // a run of BIOS characters
    bool replaced = false;         // by a later text from its corner
  };
  // Where a text starts, its size and direction: a later text there
  // replaces it.
  using Corner = std::tuple<int, int, int, bool>;
  static Corner CornerOf(const DrawnText& t);
  static std::size_t Kept(const Record& r, const std::vector<uint8_t>& surface);
  static bool Intact(const Record& r, std::size_t kept);
  static bool Stands(const Record& r, const std::vector<uint8_t>& surface, int surfaceWidth);
  void Keep(Record record, const std::vector<uint8_t>& surface);

  std::vector<Record> records_;
  std::map<Corner, std::size_t> corners_;  // the latest record from each corner
  std::size_t kept_ = 0;                   // records after the last prune
};

}  // namespace pc
