#include "ColourSink.h"

#include "Bitmap.h"

#include <lcms2.h>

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

bool DescribesSrgb(cmsHPROFILE profile)
{
    if (cmsGetColorSpace(profile) != cmsSigRgbData || !cmsIsMatrixShaper(profile))
        return false;
    const TProfile srgb(cmsCreate_sRGBProfile());
    if (!srgb)
        return false;
    for (const cmsTagSignature tag : { cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag })
        if (!SameColorant(profile, srgb.get(), tag))
            return false;
    for (const cmsTagSignature tag : { cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag })
        if (!SameToneCurve(profile, srgb.get(), tag))
            return false;
    return true;
}

// A transform from the profile to sRGB, or none when the rows may pass as they are.
cmsHTRANSFORM TransformToSrgb(const std::vector<uint8_t>& iccProfile)
{
    const TProfile profile = OpenProfile(iccProfile);
    if (!profile || cmsGetColorSpace(profile.get()) != cmsSigRgbData || DescribesSrgb(profile.get()))
        return nullptr;
    const TProfile srgb(cmsCreate_sRGBProfile());
    if (!srgb)
        return nullptr;
    return cmsCreateTransform(profile.get(), TYPE_RGB_8, srgb.get(), TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0);
}

} // namespace

bool IsSrgbProfile(const std::vector<uint8_t>& iccProfile)
{
    const TProfile profile = OpenProfile(iccProfile);
    return profile && DescribesSrgb(profile.get());
}

void TSrgbConvertingSink::TTransformDeleter::operator()(void* transform) const
{
    cmsDeleteTransform(transform);
}

TSrgbConvertingSink::TSrgbConvertingSink(TRowSink& next) : FNext(next) {}

TSrgbConvertingSink::~TSrgbConvertingSink() = default;

void TSrgbConvertingSink::Traits(const TPictureTraits& traits)
{
    FTransform.reset(TransformToSrgb(traits.IccProfile));
    TPictureTraits passed;
    passed.Orientation = traits.Orientation;
    FNext.Traits(passed);
}

void TSrgbConvertingSink::Start(int width, int height)
{
    FWidth = width;
    if (FTransform) {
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
    if (!FTransform) {
        FNext.Row(pixels);
        return;
    }
    cmsDoTransform(FTransform.get(), pixels, FConverted.data(), static_cast<cmsUInt32Number>(FWidth));
    FNext.Row(FConverted.data());
}
