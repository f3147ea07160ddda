#pragma once

#include "RowSink.h"

#include <cstdint>
#include <memory>
#include <vector>

// Converts a row of 8-bit RGB pixels from one colour space to sRGB.
class TRowConversion {
public:
    virtual ~TRowConversion() = default;
    virtual void Convert(const uint8_t* pixels, uint8_t* converted, int width) const = 0;
};

// Passes a picture's rows on to another sink in sRGB. When Traits brings an
// ICC profile, every row is converted from it to sRGB (relative
// colorimetric: colours that sRGB can show keep their values, others are
// clipped to its nearest; the matrix profiles of cameras and phones offer no
// other intent anyway). Little CMS reads the profile; an RGB matrix profile
// (colorants and tone curves, as phones and cameras embed) is then applied
// through tables built from it, a profile of any other kind through a Little
// CMS transform. Without a profile, with a profile that is sRGB
// itself, or with one that cannot be used (unreadable, not RGB, no transform
// to be made) the rows pass on untouched and uncopied, the picture read as
// sRGB. The traits are passed on without the profile.
class TSrgbConvertingSink : public TRowSink {
public:
    explicit TSrgbConvertingSink(TRowSink& next);
    ~TSrgbConvertingSink() override;

    void Traits(const TPictureTraits& traits) override;
    void Start(int width, int height) override;
    void Row(const uint8_t* pixels) override;

private:
    TRowSink& FNext;
    std::unique_ptr<TRowConversion> FConversion;
    int FWidth = 0;
    std::vector<uint8_t> FConverted;
};

// The conversion of rows from an ICC profile to sRGB, or none when the rows
// may pass as they are (no profile, sRGB itself, or one that cannot be used).
// exact: always through a Little CMS transform, never through the tables.
std::unique_ptr<TRowConversion> ConversionToSrgb(const std::vector<uint8_t>& iccProfile, bool exact = false);

// Whether an ICC profile describes sRGB: an RGB matrix profile whose colorants
// and tone curves match Little CMS's own sRGB profile closely.
bool IsSrgbProfile(const std::vector<uint8_t>& iccProfile);
