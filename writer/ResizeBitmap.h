#pragma once

#include "Bitmap.h"

#include <cstdint>

// Scales source into target by area averaging with sharpening (see
// TAreaScaler): into the box keeping the aspect, or stretched to exactly the
// box. A source inside the box is copied unchanged, never enlarged; an empty
// source gives an empty target.
void ResizeBitmap(const TBitmap& source, TBitmap& target, uint16_t boxWidth, uint16_t boxHeight, bool keepAspect);
