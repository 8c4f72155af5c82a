/*
 * Draws the 256 characters of code page 437 with FreeType and packs them into one byte array, cell
 * after cell. RenderCells opens the font, checks that its line metrics match the cell height, then
 * maps each code to Unicode, renders it and copies its bitmap to its place relative to the
 * baseline. The first failure sets the error and returns nothing, so a caller never gets a partly
 * filled table.
 */
#include "tools/ttf_cells.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

#include "platform/frontends/cp437.h"
#include "tools/hex_text.h"

namespace tools {

namespace {

constexpr int kCellWidth = 8;

struct LibraryDeleter {
  void operator()(FT_Library lib) const { FT_Done_FreeType(lib); }
};
struct FaceDeleter {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};

// Glyphs that are blank by nature; the font may leave them out.
bool BlankCode(int code) { return code == 0x00 || code == 0x20 || code == 0xFF; }

}  // namespace

std::optional<std::vector<uint8_t>> RenderCells(const std::string& path, int pixelSize,
                                                int cellHeight, std::string& error) {
  FT_Library rawLib = nullptr;
  if (FT_Init_FreeType(&rawLib) != 0) {
    error = "FreeType does not start";
    return std::nullopt;
  }
  // Declared before `face` so that it is destroyed after it: FT_Done_FreeType also frees the faces
  // still open, and a later FT_Done_Face would touch freed memory.
  std::unique_ptr<FT_LibraryRec_, LibraryDeleter> lib(rawLib);
  FT_Face rawFace = nullptr;
  if (FT_New_Face(lib.get(), path.c_str(), 0, &rawFace) != 0) {
    error = path + ": not a font FreeType can read";
    return std::nullopt;
  }
  std::unique_ptr<FT_FaceRec_, FaceDeleter> face(rawFace);
  if (FT_Set_Pixel_Sizes(face.get(), 0, pixelSize) != 0) {
    error = path + ": cannot be set to " + std::to_string(pixelSize) + " px";
    return std::nullopt;
  }
  // FreeType gives these metrics in 1/64 pixel, hence the shift by 6. The descender is negative
  // below the baseline, so ascender 11 and descender -3 make a cell of 14 rows.
  const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
  const int descender = static_cast<int>(face->size->metrics.descender >> 6);
  if (ascender - descender != cellHeight) {
    error = path + ": ascender + descender is " + std::to_string(ascender - descender) + " px at " +
            std::to_string(pixelSize) + " px, not the cell height " + std::to_string(cellHeight);
    return std::nullopt;
  }

  // Starts all zero, so blank glyphs and the rows around a bitmap need no writing.
  std::vector<uint8_t> cells(static_cast<std::size_t>(256) * cellHeight, 0);
  for (int code = 0; code < 256; ++code) {
    const char32_t cp = pc::Cp437ToUnicode(static_cast<uint8_t>(code));
    const std::string where = path + ": code " + Hex(code);
    const FT_UInt index = FT_Get_Char_Index(face.get(), cp);
    // Index 0 is FreeType's answer for a character the font does not map.
    if (index == 0) {
      if (BlankCode(code)) continue;
      error = where + ": the font has no glyph for it";
      return std::nullopt;
    }
    if (FT_Load_Glyph(face.get(), index,
                      FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) {
      error = where + ": the glyph does not render";
      return std::nullopt;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if ((slot->advance.x >> 6) != kCellWidth) {
      error = where + ": advance is not " + std::to_string(kCellWidth) + " px";
      return std::nullopt;
    }
    // A glyph without ink, such as a space, has an empty bitmap; its advance has been checked by
    // now and its cell stays zero.
    if (bitmap.rows == 0 || bitmap.width == 0) continue;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
      error = where + ": not rendered monochrome";
      return std::nullopt;
    }
    const int left = slot->bitmap_left;
    // bitmap_top counts upward from the baseline while cell rows count downward from the ascender:
    // with ascender 11 and bitmap_top 9 the glyph starts in row 2.
    const int top = ascender - slot->bitmap_top;
    const int width = static_cast<int>(bitmap.width);
    const int rows = static_cast<int>(bitmap.rows);
    // Keeps the bit shift and the row index below inside this glyph's own cell.
    if (left < 0 || left + width > kCellWidth || top < 0 || top + rows > cellHeight) {
      error = where + ": the glyph (" + std::to_string(width) + "x" + std::to_string(rows) +
              " at " + std::to_string(left) + "," + std::to_string(top) + ") does not fit the " +
              std::to_string(kCellWidth) + "x" + std::to_string(cellHeight) + " cell";
      return std::nullopt;
    }
    for (int r = 0; r < rows; ++r) {
      // Rows are `pitch` bytes apart, which may be more than the width needs.
      const uint8_t* src = bitmap.buffer + r * bitmap.pitch;
      uint8_t row = 0;
      for (int x = 0; x < width; ++x) {
        // Moves the pixel from bitmap column x to cell column left + x: with left 1, column 2
        // (0x20) sets 0x10.
        if (src[x / 8] & (0x80 >> (x % 8))) row |= static_cast<uint8_t>(0x80 >> (left + x));
      }
      cells[static_cast<std::size_t>(code) * cellHeight + top + r] = row;
    }
  }
  return cells;
}

}  // namespace tools
