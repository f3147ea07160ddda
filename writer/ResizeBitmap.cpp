/*
 * Feeds every source row, top to bottom, to one TAreaScaler and moves its result into target,
 * replacing target's previous contents.
 */
#include "ResizeBitmap.h"

#include "AreaScaler.h"

void ResizeBitmap(const TBitmap& source, TBitmap& target, uint16_t boxWidth, uint16_t boxHeight, bool keepAspect)
{
    TAreaScaler scaler(source.Width(), source.Height(), boxWidth, boxHeight, keepAspect);
    for (int y = 0; y < source.Height(); ++y)
        scaler.AddRow(source.Row(y));
    target = scaler.TakeResult();
}
