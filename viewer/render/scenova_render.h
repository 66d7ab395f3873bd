/* The front door for C callers (the browser build): a script's bytes in, its 640 x 350 picture out
   as RGBA, whole or cut after its first N bytes for playback. */
#ifndef SCENOVA_RENDER_H
#define SCENOVA_RENDER_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { SCENOVA_WIDTH = 640, SCENOVA_HEIGHT = 350 };
enum { SCENOVA_DEFAULT = 0, SCENOVA_EXTENDED = 1 };
#define SCENOVA_WHOLE_TEXT UINT64_MAX

/* Draws the script's bytes (as a file stores them) in the mode given, at most `budget` bytes of its
   text (SCENOVA_WHOLE_TEXT: all), icons looked up in `icon_folder` (NULL: the current folder), and
   writes the picture to `rgba`: SCENOVA_WIDTH x SCENOVA_HEIGHT pixels of 4 bytes (R, G, B, 255),
   row by row from the top. Returns the bytes of text drawn: below the budget when the whole text was. */
uint64_t scenova_render_rgba(const uint8_t* bytes, size_t size, int mode, uint64_t budget, const char* icon_folder,
                             uint8_t* rgba);

#ifdef __cplusplus
}
#endif

#endif
