/* The floor for a whole-process chart render: a bare C program that fills
 * the rectangles of a full bar chart (six sets of sixty values, the values
 * of the full benchmark charts) on a 640 x 350 surface of colour numbers and
 * writes it as a PNG with libpng's defaults (8-bit palette, zlib's default
 * level and libpng's default filters).
 *   bare_png OUT.png */
#include <png.h>
#include <stdio.h>
#include <string.h>

enum { kWidth = 640, kHeight = 350, kSets = 6, kValues = 60 };

static unsigned char pixels[kHeight][kWidth];

static void Fill(int x1, int y1, int x2, int y2, unsigned char colour) {
  for (int y = y1; y <= y2; ++y) memset(&pixels[y][x1], colour, (size_t)(x2 - x1 + 1));
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: bare_png OUT.png\n");
    return 2;
  }
  /* The plot area, its frame and axes, and one bar per value. */
  const int left = 60, right = 600, top = 40, bottom = 300;
  Fill(0, 0, kWidth - 1, kHeight - 1, 1);
  Fill(left, top, right, bottom, 0);
  Fill(left, bottom, right, bottom, 15);
  Fill(left, top, left, bottom, 15);
  const int group = (right - left) / kValues;
  for (int i = 0; i < kValues; ++i) {
    for (int s = 0; s < kSets; ++s) {
      const int value = ((s + 1) * 37 + (i + 1) * 11) % 97;
      const int x = left + 1 + i * group + s * group / kSets;
      const int h = value * (bottom - top - 1) / 97;
      Fill(x, bottom - 1 - h, x + group / kSets - 1, bottom - 1, (unsigned char)(9 + s));
    }
  }

  FILE* out = fopen(argv[1], "wb");
  if (out == NULL) {
    perror(argv[1]);
    return 1;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
  png_infop info = png == NULL ? NULL : png_create_info_struct(png);
  if (info == NULL || setjmp(png_jmpbuf(png))) {
    fprintf(stderr, "bare_png: libpng failed\n");
    return 1;
  }
  static const png_color kEga[16] = {
      {0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
      {170, 0, 0},     {170, 0, 170},   {170, 85, 0},    {170, 170, 170},
      {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
      {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255}};
  png_init_io(png, out);
  png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_set_PLTE(png, info, kEga, 16);
  png_write_info(png, info);
  for (int y = 0; y < kHeight; ++y) png_write_row(png, pixels[y]);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return fclose(out) == 0 ? 0 : 1;
}
