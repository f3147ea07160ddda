#pragma once

#include "RowSink.h"

#include <cstdint>
#include <memory>
#include <vector>

// Passes a picture's rows on to another sink in sRGB. When Traits brings an
// ICC profile, Little CMS converts every row from it to sRGB (relative
// colorimetric: colours that sRGB can show keep their values, others are
// clipped to its nearest; the matrix profiles of cameras and phones offer no
// other intent anyway). Without a profile, with a profile that is sRGB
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
    struct TTransformDeleter {
        void operator()(void* transform) const;
    };

    TRowSink& FNext;
    std::unique_ptr<void, TTransformDeleter> FTransform;
    int FWidth = 0;
    std::vector<uint8_t> FConverted;
};

// Whether an ICC profile describes sRGB: an RGB matrix profile whose colorants
// and tone curves match Little CMS's own sRGB profile closely.
bool IsSrgbProfile(const std::vector<uint8_t>& iccProfile);
