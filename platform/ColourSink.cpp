#include "ColourSink.h"

#include "Bitmap.h"

#include <lcms2.h>
#include <lcms2_plugin.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <new>

namespace {

// Profiles are closed on every path.
struct TProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using TProfile = std::unique_ptr<void, TProfileCloser>;

TProfile OpenProfile(const std::vector<uint8_t>& iccProfile)
{
    if (iccProfile.empty())
        return nullptr;
    return TProfile(cmsOpenProfileFromMem(iccProfile.data(), static_cast<cmsUInt32Number>(iccProfile.size())));
}

// sRGB's primaries as an ICC profile stores them, adapted to D50; published
// sRGB profiles differ from Little CMS's in the fourth decimal at most.
constexpr double ColorantTolerance = 0.002;
// Tone curves may be tables or formulas; half a step of 8 bits apart is the same curve.
constexpr double ToneTolerance = 0.5 / 255;

bool SameColorant(cmsHPROFILE profile, cmsHPROFILE srgb, cmsTagSignature tag)
{
    const auto* own = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, tag));
    const auto* reference = static_cast<const cmsCIEXYZ*>(cmsReadTag(srgb, tag));
    return own && reference && std::fabs(own->X - reference->X) <= ColorantTolerance
           && std::fabs(own->Y - reference->Y) <= ColorantTolerance && std::fabs(own->Z - reference->Z) <= ColorantTolerance;
}

bool SameToneCurve(cmsHPROFILE profile, cmsHPROFILE srgb, cmsTagSignature tag)
{
    const auto* own = static_cast<const cmsToneCurve*>(cmsReadTag(profile, tag));
    const auto* reference = static_cast<const cmsToneCurve*>(cmsReadTag(srgb, tag));
    if (!own || !reference)
        return false;
    for (int step = 0; step <= 255; ++step) {
        const float x = static_cast<float>(step) / 255.0f;
        if (std::fabs(cmsEvalToneCurveFloat(own, x) - cmsEvalToneCurveFloat(reference, x)) > ToneTolerance)
            return false;
    }
    return true;
}

// srgb: Little CMS's own sRGB profile, the reference.
bool DescribesSrgb(cmsHPROFILE profile, cmsHPROFILE srgb)
{
    if (cmsGetColorSpace(profile) != cmsSigRgbData || !cmsIsMatrixShaper(profile))
        return false;
    for (const cmsTagSignature tag : { cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag })
        if (!SameColorant(profile, srgb, tag))
            return false;
    for (const cmsTagSignature tag : { cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag })
        if (!SameToneCurve(profile, srgb, tag))
            return false;
    return true;
}

// A Little CMS transform, for profiles of every kind.
class TLcmsConversion : public TRowConversion {
public:
    explicit TLcmsConversion(cmsHTRANSFORM transform) : FTransform(transform) {}
    ~TLcmsConversion() override { cmsDeleteTransform(FTransform); }
    TLcmsConversion(const TLcmsConversion&) = delete;
    TLcmsConversion& operator=(const TLcmsConversion&) = delete;

    void Convert(const uint8_t* pixels, uint8_t* converted, int width) const override
    {
        cmsDoTransform(FTransform, pixels, converted, static_cast<cmsUInt32Number>(width));
    }

private:
    cmsHTRANSFORM FTransform;
};

// An RGB matrix profile applied as Little CMS applies it, through tables: each
// channel's tone curve to linear light, the profile's colorants into sRGB's
// (both matrices relate to the same D50 connection space, so relative
// colorimetric is their product), clipping, and sRGB's tone curve back. Little
// CMS's own evaluation of such a profile costs twice a photo's decoding; the
// tables cost a small part of it.
class TMatrixShaperConversion : public TRowConversion {
public:
    // Null when a tag the tables need is missing or the colorants cannot be inverted.
    static std::unique_ptr<TMatrixShaperConversion> Create(cmsHPROFILE profile, cmsHPROFILE srgb)
    {
        auto conversion = std::make_unique<TMatrixShaperConversion>();
        const cmsTagSignature curves[3] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
        for (int channel = 0; channel < 3; ++channel) {
            const auto* curve = static_cast<const cmsToneCurve*>(cmsReadTag(profile, curves[channel]));
            if (!curve)
                return nullptr;
            for (int value = 0; value < 256; ++value)
                conversion->FToLinear[channel][value] = static_cast<int32_t>(
                    std::lround(cmsEvalToneCurveFloat(curve, static_cast<float>(value) / 255.0f) * EncodingSteps));
        }
        cmsMAT3 own, reference, toSrgb;
        if (!ColorantMatrix(profile, own) || !ColorantMatrix(srgb, reference) || !_cmsMAT3inverse(&reference, &toSrgb))
            return nullptr;
        cmsMAT3 product;
        _cmsMAT3per(&product, &toSrgb, &own);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                conversion->FMatrix[row][column] =
                    static_cast<int32_t>(std::lround(product.v[row].n[column] * (1 << MatrixBits)));
        return conversion->FillEncoding(srgb) ? std::move(conversion) : nullptr;
    }

    void Convert(const uint8_t* pixels, uint8_t* converted, int width) const override
    {
        for (int x = 0; x < width; ++x, pixels += 3, converted += 3) {
            const int32_t red = FToLinear[0][pixels[0]];
            const int32_t green = FToLinear[1][pixels[1]];
            const int32_t blue = FToLinear[2][pixels[2]];
            for (int channel = 0; channel < 3; ++channel) {
                const int32_t* m = FMatrix[channel];
                const int32_t linear = (m[0] * red + m[1] * green + m[2] * blue + (1 << (MatrixBits - 1))) >> MatrixBits;
                converted[channel] = FEncoding[static_cast<std::size_t>(std::clamp(linear, 0, EncodingSteps))];
            }
        }
    }

private:
    // Linear light in whole steps: fine enough that the steepest part of
    // sRGB's curve, near black, moves less than a level a step.
    static constexpr int EncodingSteps = 16384;
    // The matrix in fixed point; its sums of three products of linear light
    // stay far inside 32 bits.
    static constexpr int MatrixBits = 12;

    // The columns are the profile's red, green and blue colorants.
    static bool ColorantMatrix(cmsHPROFILE profile, cmsMAT3& matrix)
    {
        const cmsTagSignature tags[3] = {cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag};
        for (int column = 0; column < 3; ++column) {
            const auto* xyz = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, tags[column]));
            if (!xyz)
                return false;
            matrix.v[0].n[column] = xyz->X;
            matrix.v[1].n[column] = xyz->Y;
            matrix.v[2].n[column] = xyz->Z;
        }
        return true;
    }

    bool FillEncoding(cmsHPROFILE srgb)
    {
        const auto* curve = static_cast<const cmsToneCurve*>(cmsReadTag(srgb, cmsSigRedTRCTag));
        cmsToneCurve* inverse = curve ? cmsReverseToneCurve(curve) : nullptr;
        if (!inverse)
            return false;
        for (int step = 0; step <= EncodingSteps; ++step) {
            const float encoded = cmsEvalToneCurveFloat(inverse, static_cast<float>(step) / EncodingSteps);
            FEncoding[static_cast<std::size_t>(step)] =
                static_cast<uint8_t>(std::lround(std::clamp(encoded, 0.0f, 1.0f) * 255.0f));
        }
        cmsFreeToneCurve(inverse);
        return true;
    }

    int32_t FToLinear[3][256] = {};
    int32_t FMatrix[3][3] = {};
    std::array<uint8_t, EncodingSteps + 1> FEncoding = {};
};

} // namespace

bool IsSrgbProfile(const std::vector<uint8_t>& iccProfile)
{
    const TProfile profile = OpenProfile(iccProfile);
    const TProfile srgb(cmsCreate_sRGBProfile());
    return profile && srgb && DescribesSrgb(profile.get(), srgb.get());
}

std::unique_ptr<TRowConversion> ConversionToSrgb(const std::vector<uint8_t>& iccProfile, bool exact)
{
    const TProfile profile = OpenProfile(iccProfile);
    if (!profile || cmsGetColorSpace(profile.get()) != cmsSigRgbData)
        return nullptr;
    const TProfile srgb(cmsCreate_sRGBProfile());
    if (!srgb || DescribesSrgb(profile.get(), srgb.get()))
        return nullptr;
    if (!exact && cmsIsMatrixShaper(profile.get()))
        if (auto tables = TMatrixShaperConversion::Create(profile.get(), srgb.get()))
            return tables;
    cmsHTRANSFORM transform =
        cmsCreateTransform(profile.get(), TYPE_RGB_8, srgb.get(), TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0);
    if (!transform)
        return nullptr;
    return std::make_unique<TLcmsConversion>(transform);
}

TSrgbConvertingSink::TSrgbConvertingSink(TRowSink& next) : FNext(next) {}

TSrgbConvertingSink::~TSrgbConvertingSink() = default;

void TSrgbConvertingSink::Traits(const TPictureTraits& traits)
{
    FConversion = ConversionToSrgb(traits.IccProfile);
    TPictureTraits passed;
    passed.Orientation = traits.Orientation;
    FNext.Traits(passed);
}

void TSrgbConvertingSink::Start(int width, int height)
{
    FWidth = width;
    if (FConversion) {
        try {
            FConverted.resize(static_cast<std::size_t>(width) * 3);
        } catch (const std::bad_alloc&) {
            ThrowNotEnoughMemory(static_cast<uint64_t>(width), static_cast<uint64_t>(height));
        }
    }
    FNext.Start(width, height);
}

void TSrgbConvertingSink::Row(const uint8_t* pixels)
{
    if (!FConversion) {
        FNext.Row(pixels);
        return;
    }
    FConversion->Convert(pixels, FConverted.data(), FWidth);
    FNext.Row(FConverted.data());
}
