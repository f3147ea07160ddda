#pragma once

#include <lcms2.h>

#include <cstdint>
#include <vector>

// The bytes of an ICC profile Little CMS made; the profile is closed.
inline std::vector<uint8_t> SavedProfile(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    std::vector<uint8_t> bytes(size);
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

// Display P3 as phones and cameras embed it: P3 primaries, D65 white, sRGB's tone curve.
inline cmsHPROFILE CreateDisplayP3Profile()
{
    const cmsCIExyY d65 { 0.3127, 0.3290, 1.0 };
    const cmsCIExyYTRIPLE primaries { { 0.680, 0.320, 1.0 }, { 0.265, 0.690, 1.0 }, { 0.150, 0.060, 1.0 } };
    const cmsFloat64Number srgbCurve[5] = { 2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045 };
    cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, srgbCurve);
    cmsToneCurve* curves[3] = { curve, curve, curve };
    cmsHPROFILE profile = cmsCreateRGBProfile(&d65, &primaries, curves);
    cmsFreeToneCurve(curve);
    return profile;
}

inline std::vector<uint8_t> DisplayP3Profile()
{
    return SavedProfile(CreateDisplayP3Profile());
}

inline std::vector<uint8_t> SrgbProfile()
{
    return SavedProfile(cmsCreate_sRGBProfile());
}
