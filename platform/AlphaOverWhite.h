#pragma once

#include <cstdint>

// Composites width pixels of red, green, blue and straight (not premultiplied)
// alpha over a white background into red, green and blue, with rounding: the
// colours a transparent picture shows on a white page.
void CompositeOverWhite(const uint8_t* rgba, int width, uint8_t* rgb);
