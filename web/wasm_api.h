// The C interface of the page's WebAssembly module (wasm_api.cpp): a file's bytes drawn into a
// 640 x 350 RGBA picture, whole or up to a byte budget, with its mouse regions and SAUCE credits.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

struct ScenovaWeb;

ScenovaWeb* scenova_web_new();
void scenova_web_free(ScenovaWeb* web);

// Draws a file's bytes as a run of the program over that one file does (DOS text reading, a fresh
// session, $DATE$/$TIME$ from `modified` in seconds, negative when unknown), in the extended mode
// when `extended` is not 0. A budget of 0 or more stops after the command during which that many
// bytes were read (playback). Returns 1 when the whole file was drawn, 0 when the budget stopped it.
int scenova_web_render(ScenovaWeb* web, const uint8_t* bytes, std::size_t size, int extended, double budget,
                       double modified);

// The last picture: 640 x 350 pixels of R, G, B, 255, row by row from the top.
const uint8_t* scenova_web_rgba(const ScenovaWeb* web);
// The last picture's mouse regions as JSON: [{"left","top","right","bottom","invert","text"}, ...].
const char* scenova_web_regions(const ScenovaWeb* web);
// The bytes (after DOS text reading) the last drawing read.
double scenova_web_taken(const ScenovaWeb* web);
// The SAUCE title and author of a file as JSON ({} without a record).
const char* scenova_web_sauce(ScenovaWeb* web, const uint8_t* bytes, std::size_t size);

}  // extern "C"
