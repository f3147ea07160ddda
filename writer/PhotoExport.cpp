/*
 * Decodes a photo once, through an sRGB-converting sink, into TExportSink, which hands each row to
 * two area scalers. ExportPhoto then encodes both results as JPEG files named by the photo's
 * position. Start reads the orientation when it builds the scalers, so Traits must come before
 * Start, and Start before any Row.
 */
#include "PhotoExport.h"

#include "AreaScaler.h"
#include "ColourSink.h"
#include "Convert.h"
#include "JpegCodec.h"
#include "Orientation.h"
#include "PictureDecoding.h"
#include "RowSink.h"

#include <optional>

namespace {

// Scales the decoded rows into the display picture and the thumbnail at once,
// both turned upright; the box is chosen by the upright picture's shape.
class TExportSink : public TRowSink {
public:
    void Traits(const TPictureTraits& traits) override { FOrientation = traits.Orientation; }
    void Start(int width, int height) override
    {
        // The box follows the upright shape. With a side-swapping orientation, a 3000 x 4000
        // stored picture counts as wide and gets 480 x 360; a square gives false and so 360 x 480.
        const bool wide = SwapsSides(FOrientation) ? height > width : width > height;
        FDisplay.emplace(width, height, wide ? 480 : 360, wide ? 360 : 480, true, FOrientation);
        FThumbnail.emplace(width, height, 70, 70, false, FOrientation);
    }
    void Row(const uint8_t* pixels) override
    {
        FDisplay->AddRow(pixels);
        FThumbnail->AddRow(pixels);
    }
    TBitmap TakeDisplay() { return FDisplay->TakeResult(); }
    TBitmap TakeThumbnail() { return FThumbnail->TakeResult(); }

private:
    // Stays 1 when Traits is never called, so the picture is taken as stored.
    int FOrientation = 1;
    std::optional<TAreaScaler> FDisplay;
    std::optional<TAreaScaler> FThumbnail;
};

} // namespace

void ExportPhoto(const std::string& fileName, int position, const std::string& imagesFolder)
{
    TExportSink sink;
    TSrgbConvertingSink converting(sink);
    DecodePictureRows(fileName, converting);
    const std::string base = imagesFolder + IntToStr(position);
    EncodeJpegFile(sink.TakeDisplay(), base + ".jpg");
    EncodeJpegFile(sink.TakeThumbnail(), base + "_s.jpg");
}

void ExportPhotos(const std::vector<std::string>& fileNames, const std::string& imagesFolder,
    const std::function<void(int position, int count)>& progress)
{
    const int count = static_cast<int>(fileNames.size());
    for (int k = 0; k < count; ++k) {
        if (progress)
            progress(k + 1, count);
        ExportPhoto(fileNames[static_cast<std::size_t>(k)], k, imagesFolder);
    }
}
