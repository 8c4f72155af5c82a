/* The limit of a whole-process chart render: a static C program that only
 * writes PNG files it holds in memory, the pictures bench/render_process.sh
 * had quorva make (compiled in from limit_pictures.h, which the script
 * writes). What it takes is the start of a process and the writing of the
 * file, which no program that renders can go below.
 *   limit_png TYPE OUT.png     the picture of chart type TYPE (A..M)
 *   limit_png DIR/ COUNT       COUNT files DIR/C0000.png .., the types in
 *                              turn, as `quorva --render=DIR/` writes them */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "limit_pictures.h" /* kPictures[13], kPictureSizes[13] */

static int Write(const char* path, int type) {
  FILE* out = fopen(path, "wb");
  if (out == NULL) {
    perror(path);
    return 1;
  }
  const size_t size = kPictureSizes[type];
  const int ok = fwrite(kPictures[type], 1, size, out) == size;
  return fclose(out) == 0 && ok ? 0 : 1;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: limit_png TYPE OUT.png | limit_png DIR/ COUNT\n");
    return 2;
  }
  const size_t length = strlen(argv[1]);
  if (length > 0 && argv[1][length - 1] == '/') {
    const long count = strtol(argv[2], NULL, 10);
    char path[4096];
    for (long i = 0; i < count; ++i) {
      snprintf(path, sizeof path, "%sC%04ld.png", argv[1], i);
      if (Write(path, (int)(i % 13)) != 0) return 1;
    }
    return 0;
  }
  if (length != 1 || argv[1][0] < 'A' || argv[1][0] > 'M') {
    fprintf(stderr, "limit_png: no chart type %s\n", argv[1]);
    return 2;
  }
  return Write(argv[2], argv[1][0] - 'A');
}
