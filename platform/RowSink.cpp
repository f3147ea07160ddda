/*
 * Copies each received row, width times three bytes, into the bitmap, top row first.
 */
#include "RowSink.h"

#include <cstring>

void TBitmapSink::Start(int width, int height)
{
    FBitmap.SetSize(width, height);
    FNextRow = 0;
}

void TBitmapSink::Row(const uint8_t* pixels)
{
    std::memcpy(FBitmap.Row(FNextRow++), pixels, static_cast<std::size_t>(FBitmap.Width()) * 3);
}
