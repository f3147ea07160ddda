#pragma once

#include "RowSink.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <utility>
#include <vector>

// The largest whole factor by which a picture of pictureSize can be divided
// (each side rounded up) and still be at least twice fitInto on both sides,
// or keep its own side where that is the smaller; 1 when either size is
// empty. Like JpegScaleFor, but with any factor, and leaving the final
// smooth scaling to the cell at least a halving: blocks of whole pixels place
// edges less finely than libjpeg's scaling does, which that halving hides.
int ReductionFactorFor(QSize pictureSize, QSize fitInto);

// Averages the rows it receives into a picture of Format_RGB32 whose sides
// are the picture's divided by the factor ReductionFactorFor chooses once
// Start gives the size (rounded up). Each pixel averages one block of the
// picture; the block edges lie at even fractions of each side (so blocks hold
// the factor's pixels or one less), so that the reduced picture keeps the
// picture's proportions as a smooth scaling to the same size would. Holds one
// row of block sums and the reduced picture, so that memory follows fitInto,
// not the size of the picture decoded; an empty fitInto keeps the picture
// whole. A picture stored turned or mirrored (Traits) is reduced as stored,
// to fitInto turned back into storage orientation, and the reduced picture
// turned upright by TakeResult. Start and TakeResult throw
// ThrowNotEnoughMemory's error when the result cannot be allocated.
class TPictureReducer : public TRowSink {
public:
    explicit TPictureReducer(QSize fitInto) : FFitInto(fitInto) {}

    void Traits(const TPictureTraits& traits) override { FOrientation = traits.Orientation; }
    void Start(int width, int height) override;
    void Row(const uint8_t* pixels) override;
    // The reduced picture, upright, once every row has been received.
    QImage TakeResult();

private:
    // First source row of target row y; Height() for y == Height().
    int BlockTop(int y) const;
    void WriteTargetRow();

    QSize FFitInto;
    int FOrientation = 1;
    int FSourceHeight = 0;
    int FNextSourceRow = 0;
    int FNextTargetRow = 0;
    QImage FTarget;
    std::vector<int> FColumnStarts; // one per target column, and the source width last
    std::vector<uint64_t> FSums;    // red, green and blue per target column
};
