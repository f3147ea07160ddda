/*
 * Tests TAlbumManager, which keeps albums and one flat sequence of photos and hands out ids from
 * two counters, one for albums and one for photos. AddAlbum and AddPhoto take the next value of a
 * counter. AppendAlbum and AppendPhoto take records with ids already set and move the counter past
 * those ids. Deleting, clearing and move assignment never lower a counter. Lookups and deletions
 * act on the first record whose id matches, and out-of-range positions or text that is not a
 * number raise EAppError.
 */
#include "AlbumManager.h"
#include "AppError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Builds a record with a chosen id for the Append methods. The title lets tests tell apart records
// that share an id.
std::unique_ptr<TAlbumInfo> Album(int32_t id, const std::string& title = "A")
{
    auto album = std::make_unique<TAlbumInfo>();
    album->Id = id;
    album->Title = title;
    return album;
}

// Builds a photo with a chosen id and album, for the Append methods.
std::unique_ptr<TPhotoInfo> Photo(int32_t id, int32_t albumId, const std::string& file = "f.jpg")
{
    auto photo = std::make_unique<TPhotoInfo>();
    photo->Id = id;
    photo->AlbumId = albumId;
    photo->FileName = file;
    return photo;
}

} // namespace

TEST(AlbumManager, NewRecordsGetTheirDefaults)
{
    TAlbumManager model;
    const TAlbumInfo* album = model.FindAlbumById(model.AddAlbum());
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->Title, "Untitled");
    EXPECT_EQ(album->Description, "");
    EXPECT_EQ(album->PhotoCount, 0);
    EXPECT_EQ(album->Date, 0);
    const TPhotoInfo* photo = model.FindPhotoById(model.AddPhoto(99, "/p/x.jpg"));
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->AlbumId, 99);
    EXPECT_EQ(photo->FileName, "/p/x.jpg");
    EXPECT_EQ(photo->Title, "");
}

// The two counters are separate: the first photo gets id 1 even after two albums. Neither
// DeleteAlbum nor Clear resets them, so after Clear the next ids are album 4 and photo 2.
TEST(AlbumManager, IdsComeFromTwoCountersThatOnlyGrow)
{
    TAlbumManager model;
    EXPECT_EQ(model.AddAlbum(), 1);
    EXPECT_EQ(model.AddAlbum(), 2);
    EXPECT_EQ(model.AddPhoto(2, "a.jpg"), 1);
    model.DeleteAlbum(1);
    EXPECT_EQ(model.AddAlbum(), 3);
    model.Clear();
    EXPECT_EQ(model.AddAlbum(), 4);
    EXPECT_EQ(model.AddPhoto(4, "b.jpg"), 2);
}

// Appending 7 moves the album counter past it. Appending 3 afterwards does not lower it, so
// AddAlbum gives 8. Photo 12 likewise makes the next photo 13. Ids are listed as text, in
// insertion order rather than sorted.
TEST(AlbumManager, AppendedIdsAreNeverHandedOutAgain)
{
    TAlbumManager model;
    model.AppendAlbum(Album(7));
    model.AppendAlbum(Album(3));
    model.AppendPhoto(Photo(12, 7));
    EXPECT_EQ(model.AddAlbum(), 8);
    EXPECT_EQ(model.AddPhoto(7, "c.jpg"), 13);
    EXPECT_THAT(model.GetAlbumIds(), ElementsAre("7", "3", "8"));
}

// Before the move, `open` would hand out album 6 and photo 2, and `loaded` would hand out album 3
// and photo 41. Move assignment takes the records of `loaded`, leaves `loaded` empty, and keeps
// the larger next id of each counter: album 6 and photo 41.
TEST(AlbumManager, TakingOverAnotherModelKeepsTheLargerCounters)
{
    TAlbumManager open;
    for (int i = 0; i < 5; ++i)
        open.AddAlbum();
    open.AddPhoto(1, "old.jpg");
    TAlbumManager loaded;
    loaded.AppendAlbum(Album(2, "loaded"));
    loaded.AppendPhoto(Photo(40, 2, "new.jpg"));

    open = std::move(loaded);

    EXPECT_THAT(open.GetAlbumIds(), ElementsAre("2"));
    EXPECT_THAT(open.GetPhotoFiles(), ElementsAre("new.jpg"));
    EXPECT_THAT(loaded.GetAlbumIds(), IsEmpty());
    EXPECT_EQ(open.AddAlbum(), 6);   // the open model's counter was higher
    EXPECT_EQ(open.AddPhoto(2, "x.jpg"), 41);  // the loaded model's was higher
}

// GetPhotoAlbumId takes a position in the flat sequence, not a photo id. Position 1 is two.jpg,
// which belongs to a2. Each album's list keeps the order of the flat sequence.
TEST(AlbumManager, PhotoSequenceIsFlatAndAlbumListsFollowIt)
{
    TAlbumManager model;
    const int32_t a1 = model.AddAlbum();
    const int32_t a2 = model.AddAlbum();
    model.AddPhoto(a1, "one.jpg");
    model.AddPhoto(a2, "two.jpg");
    model.AddPhoto(a1, "three.jpg");

    EXPECT_THAT(model.GetPhotoIds(), ElementsAre("1", "2", "3"));
    EXPECT_THAT(model.GetPhotoFiles(), ElementsAre("one.jpg", "two.jpg", "three.jpg"));
    EXPECT_THAT(model.GetAlbumPhotoIds(a1), ElementsAre("1", "3"));
    EXPECT_THAT(model.GetAlbumPhotoFiles(a1), ElementsAre("one.jpg", "three.jpg"));
    EXPECT_EQ(model.GetPhotoAlbumId(1), a2);

    model.DeleteAlbum(a1);
    EXPECT_THAT(model.GetPhotoIds(), ElementsAre("2"));
    EXPECT_THAT(model.GetAlbumIds(), ElementsAre("2"));
}

// The photos of album 5 sit at positions 0, 1, 3 and 4. Removing them all, including neighbours,
// leaves only photo 3, which shows no photo is skipped after its neighbour is removed.
TEST(AlbumManager, DeleteAlbumRemovesEveryPhotoOfItEvenAdjacentOnes)
{
    TAlbumManager model;
    for (int32_t albumId : {5, 5, 6, 5, 5})
        model.AddPhoto(albumId, "p.jpg");
    model.DeleteAlbum(5);  // no album 5 exists: its photos go all the same
    EXPECT_THAT(model.GetPhotoIds(), ElementsAre("3"));
    EXPECT_THAT(model.GetAlbumIds(), IsEmpty());
}

// DeleteAlbum removes only the first album with id 1, yet it removes every photo of album 1 even
// though another album 1 remains. Deleting photo 42, which does not exist, changes nothing.
TEST(AlbumManager, DeleteTakesOnlyTheFirstMatchAndMissingIdsChangeNothing)
{
    TAlbumManager model;
    model.AppendAlbum(Album(1, "first"));
    model.AppendAlbum(Album(1, "second"));
    model.AddPhoto(1, "a.jpg");
    model.DeletePhoto(42);
    EXPECT_THAT(model.GetPhotoIds(), ElementsAre("1"));
    model.DeleteAlbum(1);
    ASSERT_NE(model.FindAlbumById(1), nullptr);
    EXPECT_EQ(model.FindAlbumById(1)->Title, "second");
    EXPECT_THAT(model.GetPhotoIds(), IsEmpty());
}

TEST(AlbumManager, LookupsFindTheFirstMatchOrNone)
{
    TAlbumManager model;
    EXPECT_EQ(model.FindAlbumById(1), nullptr);
    EXPECT_EQ(model.FindPhotoById(1), nullptr);
    model.AppendPhoto(Photo(4, 1, "first.jpg"));
    model.AppendPhoto(Photo(4, 1, "second.jpg"));
    EXPECT_EQ(model.FindPhotoById(4)->FileName, "first.jpg");
}

TEST(AlbumManager, PhotoOfAMissingAlbumIsListedOnlyInTheFlatSequence)
{
    TAlbumManager model;
    const int32_t album = model.AddAlbum();
    model.AddPhoto(77, "orphan.jpg");
    EXPECT_THAT(model.GetPhotoFiles(), ElementsAre("orphan.jpg"));
    EXPECT_THAT(model.GetAlbumPhotoIds(album), IsEmpty());
    EXPECT_THAT(model.GetAlbumPhotoFiles(album), IsEmpty());
}

// With one photo, 0 is the only valid position. Each bad position is thrown with its value in the
// message.
TEST(AlbumManager, GetPhotoAlbumIdRefusesPositionsOutsideTheSequence)
{
    TAlbumManager model;
    model.AddPhoto(1, "a.jpg");
    for (int position : {-1, 1, 100}) {
        try {
            model.GetPhotoAlbumId(position);
            ADD_FAILURE() << position;
        } catch (const EAppError& error) {
            EXPECT_EQ(std::string(error.what()), "List index out of bounds (" + std::to_string(position) + ")");
        }
    }
}

// GetFirstPhotoId converts the album id text only when there are photos. The first photo in the
// sequence whose album matches gives the result: photos 1 (album 2), 2 (album 1) and 3 (album 1)
// give "2" for album "1". The inner handler checks the message and rethrows, so EXPECT_THROW still
// sees the exception.
TEST(AlbumManager, GetFirstPhotoIdSetsTheTextOnlyWhenAPhotoMatches)
{
    TAlbumManager model;
    std::string photoId = "unchanged";
    model.GetFirstPhotoId("not a number", photoId);  // no photos: no conversion
    EXPECT_EQ(photoId, "unchanged");

    model.AddPhoto(2, "a.jpg");
    model.AddPhoto(1, "b.jpg");
    model.AddPhoto(1, "c.jpg");
    model.GetFirstPhotoId("1", photoId);
    EXPECT_EQ(photoId, "2");
    photoId = "unchanged";
    model.GetFirstPhotoId("3", photoId);
    EXPECT_EQ(photoId, "unchanged");
    EXPECT_THROW(
        {
            try {
                model.GetFirstPhotoId("x1", photoId);
            } catch (const EAppError& error) {
                EXPECT_STREQ(error.what(), "'x1' is not a valid integer value");
                throw;
            }
        },
        EAppError);
}

// A record whose id equals the counter's next value takes that value: the
// counter moves past it, whether the model is new or has handed out ids.
TEST(AlbumManager, AnAppendedIdEqualToTheNextOneIsNotHandedOutAgain)
{
    // A new model would hand out 1 next. Appending id 1 makes it hand out 2 instead.
    TAlbumManager fresh;
    fresh.AppendAlbum(Album(1));
    fresh.AppendPhoto(Photo(1, 1));
    EXPECT_EQ(fresh.AddAlbum(), 2);
    EXPECT_EQ(fresh.AddPhoto(1, "new.jpg"), 2);

    // After one AddAlbum and one AddPhoto, both counters would give 2 next. Appending records with
    // id 2 moves both on to 3.
    TAlbumManager used;
    used.AddAlbum();
    used.AddPhoto(1, "old.jpg");
    used.AppendAlbum(Album(2));
    used.AppendPhoto(Photo(2, 2));
    EXPECT_EQ(used.AddAlbum(), 3);
    EXPECT_EQ(used.AddPhoto(2, "new.jpg"), 3);
    EXPECT_THAT(used.GetAlbumIds(), ElementsAre("1", "2", "3"));
    EXPECT_THAT(used.GetPhotoIds(), ElementsAre("1", "2", "3"));
}
