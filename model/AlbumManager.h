#pragma once

#include "appDefine.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

using TStringList = std::vector<std::string>;

// The albums and photos of the open project: two ordered sequences that own
// their records. Enumerations walk a sequence from its first entry; lists
// taken from the same unchanged model correspond position by position.
class TAlbumManager {
public:
    TAlbumManager() = default;
    // A new model that takes the records and the counters of other.
    TAlbumManager(TAlbumManager&& other) = default;
    // Replaces the records with those of other (other is left empty). Each
    // counter becomes the larger of the two, so it never goes down and stays
    // above every id either model has handed out or been given.
    TAlbumManager& operator=(TAlbumManager&& other);

    // New album "Untitled" with the next album id; returns the id.
    int32_t AddAlbum();
    // New photo of albumId (not validated) with the next photo id; returns the id.
    int32_t AddPhoto(int32_t albumId, const std::string& fileName);
    // Appends a record as it is (ids from a project file). The counters are
    // kept above every appended id, so ids handed out later stay unique.
    void AppendAlbum(std::unique_ptr<TAlbumInfo> album);
    void AppendPhoto(std::unique_ptr<TPhotoInfo> photo);
    // Deletes every photo carrying id (last to first), then the first album with id.
    void DeleteAlbum(int32_t id);
    // Deletes the first photo with id; nothing when there is none.
    void DeletePhoto(int32_t id);
    // Deletes every record; the id counters keep their values.
    void Clear();

    // The first record with id, or nullptr. The model keeps ownership.
    TAlbumInfo* FindAlbumById(int32_t id) const;
    TPhotoInfo* FindPhotoById(int32_t id) const;

    // Calls visit(const TAlbumInfo&) / visit(const TPhotoInfo&) for every
    // record in model order: one pass for what writes the whole model, where a
    // look-up by id per record would grow with the square of its size.
    template <typename Visit>
    void ForEachAlbum(Visit visit) const
    {
        for (const auto& album : albums_)
            visit(std::as_const(*album));
    }
    template <typename Visit>
    void ForEachPhoto(Visit visit) const
    {
        for (const auto& photo : photos_)
            visit(std::as_const(*photo));
    }
    // The same walk with records that visit may change, but not their ids.
    template <typename Visit>
    void ForEachPhoto(Visit visit)
    {
        for (const auto& photo : photos_)
            visit(*photo);
    }

    TStringList GetAlbumIds() const;
    TStringList GetPhotoIds() const;
    TStringList GetPhotoFiles() const;
    TStringList GetAlbumPhotoIds(int32_t albumId) const;
    TStringList GetAlbumPhotoFiles(int32_t albumId) const;
    // AlbumId of the photo at position; throws "List index out of bounds (%d)".
    int32_t GetPhotoAlbumId(int position) const;
    // Sets photoId to the id of the first photo of the album that albumIdText
    // denotes; leaves it unchanged when there is none. Throws
    // "'%s' is not a valid integer value" for a bad text when photos exist.
    void GetFirstPhotoId(const std::string& albumIdText, std::string& photoId) const;

    int32_t NextAlbumId() const { return nextAlbumId_; }
    int32_t NextPhotoId() const { return nextPhotoId_; }

private:
    std::vector<std::unique_ptr<TAlbumInfo>> albums_;
    std::vector<std::unique_ptr<TPhotoInfo>> photos_;
    int32_t nextAlbumId_ = 1;
    int32_t nextPhotoId_ = 1;
};
