// A project file loaded into the album model, saved, and loaded again:
// whatever a load accepts must be written back and read again unchanged.
#include "AppError.h"
#include "FuzzInput.h"
#include "ProjectFile.h"

#include <cstdlib>
#include <string>

namespace {

// Walks only a's ids, so extra records in b are caught by the list comparisons in SameProject;
// first cannot be null because each id comes from a's own records.
bool SameRecords(const TAlbumManager& a, const TAlbumManager& b)
{
    for (const std::string& id : a.GetAlbumIds()) {
        const TAlbumInfo* first = a.FindAlbumById(std::stoi(id));
        const TAlbumInfo* second = b.FindAlbumById(std::stoi(id));
        if (!second || first->Title != second->Title || first->Description != second->Description
            || first->PhotoCount != second->PhotoCount)
            return false;
    }
    for (const std::string& id : a.GetPhotoIds()) {
        const TPhotoInfo* first = a.FindPhotoById(std::stoi(id));
        const TPhotoInfo* second = b.FindPhotoById(std::stoi(id));
        if (!second || first->Title != second->Title || first->AlbumId != second->AlbumId)
            return false;
    }
    return true;
}

bool SameProject(const TAlbumManager& a, const TBuildSettings& aSettings, const TAlbumManager& b,
    const TBuildSettings& bSettings)
{
    // Lists compare position by position, so a save that reorders records, not just one that
    // changes them, fails the check.
    return aSettings.GalleryTitle == bSettings.GalleryTitle && aSettings.OutputPath == bSettings.OutputPath
        && aSettings.PreviewAfterBuild == bSettings.PreviewAfterBuild && a.GetAlbumIds() == b.GetAlbumIds()
        && a.GetPhotoIds() == b.GetPhotoIds() && a.GetPhotoFiles() == b.GetPhotoFiles() && SameRecords(a, b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string file = WriteFuzzInput(data, size, "input.pvj");
    TAlbumManager albums;
    TBuildSettings settings;
    try {
        LoadProjectFile(file, albums, settings);
    } catch (const EAppError&) {
        // An input the load rejects ends here; only accepted projects must survive the round trip.
        return 0;
    }
    const std::string saved = FuzzFolder() + "saved.pvj";
    // Saving and reloading are not wrapped in try, so an exception from them on an accepted
    // project escapes and is reported as a crash.
    SaveProjectFile(saved, albums, settings);
    TAlbumManager reloaded;
    TBuildSettings reloadedSettings;
    LoadProjectFile(saved, reloaded, reloadedSettings);
    // abort makes the fuzzer keep this input as a failure.
    if (!SameProject(albums, settings, reloaded, reloadedSettings))
        std::abort();
    return 0;
}
