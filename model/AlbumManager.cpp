/*
 * Keeps albums and photos in two vectors of owned records, found by a linear search on Id that
 * returns the first match. New records take ids from two counters that only grow; records appended
 * from a project keep their ids and push the counters past them, so later ids do not collide with
 * them. The enumerations copy ids or file names into string lists in vector order.
 */
#include "AlbumManager.h"

#include "AppError.h"
#include "Convert.h"

#include <algorithm>
#include <limits>

namespace {

// Returns the counter and advances it, e.g. 5 returns 5 and leaves 6; at INT32_MAX it throws
// instead, so the increment never overflows.
int32_t TakeNextId(int32_t& counter, const char* what)
{
    if (counter == std::numeric_limits<int32_t>::max())
        throw EAppError(FormatMessage("No more %s ids are available", what));
    return counter++;
}

// Only an id at or above the counter moves it, to id + 1, so appended ids in any order leave it
// past the largest: counter 3 with id 7 gives 8, with id 2 stays 3. An id of INT32_MAX pins it
// there, and the next TakeNextId throws.
void KeepCounterAbove(int32_t& counter, int32_t id)
{
    if (id >= counter)
        counter = id == std::numeric_limits<int32_t>::max() ? id : id + 1;
}

template <typename Record>
Record* FindById(const std::vector<std::unique_ptr<Record>>& records, int32_t id)
{
    const auto found = std::find_if(records.begin(), records.end(), [id](const auto& r) { return r->Id == id; });
    return found == records.end() ? nullptr : found->get();
}

} // namespace

TAlbumManager& TAlbumManager::operator=(TAlbumManager&& other)
{
    // Without the guard a self-move would empty the model.
    if (this == &other)
        return *this;
    albums_ = std::move(other.albums_);
    photos_ = std::move(other.photos_);
    // Cleared explicitly: a moved-from vector is valid but in an unspecified state.
    other.albums_.clear();
    other.photos_.clear();
    // The larger counters survive, so ids handed out before the assignment are not reused.
    nextAlbumId_ = std::max(nextAlbumId_, other.nextAlbumId_);
    nextPhotoId_ = std::max(nextPhotoId_, other.nextPhotoId_);
    return *this;
}

int32_t TAlbumManager::AddAlbum()
{
    auto album = std::make_unique<TAlbumInfo>();
    album->Id = TakeNextId(nextAlbumId_, "album");
    album->Title = "Untitled";
    albums_.push_back(std::move(album));
    return albums_.back()->Id;
}

int32_t TAlbumManager::AddPhoto(int32_t albumId, const std::string& fileName)
{
    auto photo = std::make_unique<TPhotoInfo>();
    photo->AlbumId = albumId;
    photo->FileName = fileName;
    photo->Id = TakeNextId(nextPhotoId_, "photo");
    photos_.push_back(std::move(photo));
    return photos_.back()->Id;
}

void TAlbumManager::AppendAlbum(std::unique_ptr<TAlbumInfo> album)
{
    KeepCounterAbove(nextAlbumId_, album->Id);
    albums_.push_back(std::move(album));
}

void TAlbumManager::AppendPhoto(std::unique_ptr<TPhotoInfo> photo)
{
    KeepCounterAbove(nextPhotoId_, photo->Id);
    photos_.push_back(std::move(photo));
}

void TAlbumManager::DeleteAlbum(int32_t id)
{
    // Backward, so an erase at i does not shift the entries still to be visited.
    for (size_t i = photos_.size(); i-- > 0;)
        if (photos_[i]->AlbumId == id)
            photos_.erase(photos_.begin() + static_cast<std::ptrdiff_t>(i));
    const auto found = std::find_if(albums_.begin(), albums_.end(), [id](const auto& a) { return a->Id == id; });
    if (found != albums_.end())
        albums_.erase(found);
}

void TAlbumManager::DeletePhoto(int32_t id)
{
    const auto found = std::find_if(photos_.begin(), photos_.end(), [id](const auto& p) { return p->Id == id; });
    if (found != photos_.end())
        photos_.erase(found);
}

void TAlbumManager::Clear()
{
    albums_.clear();
    photos_.clear();
}

TAlbumInfo* TAlbumManager::FindAlbumById(int32_t id) const
{
    return FindById(albums_, id);
}

TPhotoInfo* TAlbumManager::FindPhotoById(int32_t id) const
{
    return FindById(photos_, id);
}

TStringList TAlbumManager::GetAlbumIds() const
{
    TStringList ids;
    for (const auto& album : albums_)
        ids.push_back(IntToStr(album->Id));
    return ids;
}

TStringList TAlbumManager::GetPhotoIds() const
{
    TStringList ids;
    for (const auto& photo : photos_)
        ids.push_back(IntToStr(photo->Id));
    return ids;
}

TStringList TAlbumManager::GetPhotoFiles() const
{
    TStringList files;
    for (const auto& photo : photos_)
        files.push_back(photo->FileName);
    return files;
}

TStringList TAlbumManager::GetAlbumPhotoIds(int32_t albumId) const
{
    TStringList ids;
    for (const auto& photo : photos_)
        if (photo->AlbumId == albumId)
            ids.push_back(IntToStr(photo->Id));
    return ids;
}

TStringList TAlbumManager::GetAlbumPhotoFiles(int32_t albumId) const
{
    TStringList files;
    for (const auto& photo : photos_)
        if (photo->AlbumId == albumId)
            files.push_back(photo->FileName);
    return files;
}

int32_t TAlbumManager::GetPhotoAlbumId(int position) const
{
    if (position < 0 || static_cast<size_t>(position) >= photos_.size())
        throw EAppError(FormatMessage("List index out of bounds (%d)", position));
    return photos_[static_cast<size_t>(position)]->AlbumId;
}

void TAlbumManager::GetFirstPhotoId(const std::string& albumIdText, std::string& photoId) const
{
    for (const auto& photo : photos_) {
        // The text is parsed anew for each photo, so a bad text throws at the first photo.
        if (photo->AlbumId == StrToInt(albumIdText)) {
            photoId = IntToStr(photo->Id);
            return;
        }
    }
}
