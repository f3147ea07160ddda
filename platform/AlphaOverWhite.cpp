/*
 * Each channel becomes (c·a + 255·(255−a) + 127) / 255: alpha 0 gives white, alpha 255 the colour
 * unchanged.
 */
#include "AlphaOverWhite.h"

void CompositeOverWhite(const uint8_t* rgba, int width, uint8_t* rgb)
{
    for (int x = 0; x < width; ++x, rgba += 4, rgb += 3) {
        const unsigned alpha = rgba[3];
        for (int c = 0; c < 3; ++c)
            rgb[c] = static_cast<uint8_t>((rgba[c] * alpha + 255 * (255 - alpha) + 127) / 255);
    }
}
