/*
 * Checks MissingGalleryFiles and CheckGalleryComplete against a gallery folder. Each case writes
 * images.xml for a fixed three-album model with WriteGalleryDescriptor, then places files for only
 * the pictures that should exist. The check must list each absent one once, in descriptor order.
 * Further cases pin the message wording with its cut after ten names, and require EAppError when
 * there is no descriptor. A derived fixture runs BuildGallery with an interaction that deletes a
 * written thumbnail during the export, so the build's closing check, not a completion report, is
 * what reaches the caller.
 */
#include "AppError.h"
#include "ByteFile.h"
#include "GalleryBuilder.h"
#include "GalleryCheck.h"
#include "GalleryDescriptor.h"
#include "JpegCodec.h"
#include "TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Album 1 holds the photos at positions 0 and 2, album 2 the one at 1, album 3 none.
TAlbumManager ThreeAlbums()
{
    TAlbumManager albums;
    albums.AddAlbum();
    albums.AddAlbum();
    albums.AddAlbum();
    albums.AddPhoto(1, "a.jpg");
    albums.AddPhoto(2, "b.jpg");
    albums.AddPhoto(1, "c.jpg");
    return albums;
}

// The six files the ThreeAlbums descriptor names, in the order the check reports them: display
// picture, then thumbnail, for each position 0 to 2. The "everything" case expects exactly this
// order back.
const std::vector<std::string> AllPictures {"images/0.jpg", "images/0_s.jpg", "images/1.jpg",
                                            "images/1_s.jpg", "images/2.jpg", "images/2_s.jpg"};

// SetUp creates buildFolder's images subfolder, into which WriteGallery's placeholder files are
// written.
class GalleryCheck : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(buildFolder + "images"); }

    // Writes the descriptor first, then a one-byte file for each listed name. The check accepts
    // such placeholders, so only a file's presence counts, not whether it holds a picture.
    void WriteGallery(const std::vector<std::string>& present)
    {
        WriteGalleryDescriptor(ThreeAlbums(), DefaultThemeInfo(), buildFolder);
        for (const std::string& file : present)
            WriteFileString(buildFolder + file, "x");
    }

    // Declared before buildFolder so it is constructed first. Members initialise in declaration
    // order, and buildFolder's initialiser reads this folder's path.
    TTempFolder folder;
    std::string buildFolder = folder.Path();
};

} // namespace

TEST_F(GalleryCheck, NamesEachMissingFileOnceInDescriptorOrder)
{
    // images/0_s.jpg is both photo 0's thumbnail and album 1's thumbImage, so the third case
    // checks that a file named twice in the descriptor is reported once.
    const struct {
        const char* name;
        std::vector<std::string> absent;
    } cases[] = {
        {"complete", {}},
        {"a display picture", {"images/2.jpg"}},
        {"a thumbnail that is also an album's", {"images/0_s.jpg"}},
        {"everything", AllPictures},
    };
    // Each case starts from an empty images folder, so files written for an earlier case cannot
    // hide one this case leaves out.
    for (const auto& c : cases) {
        std::filesystem::remove_all(buildFolder + "images");
        std::filesystem::create_directory(buildFolder + "images");
        std::vector<std::string> present;
        // present is AllPictures minus the case's absent names, keeping AllPictures' order.
        for (const std::string& file : AllPictures)
            if (std::find(c.absent.begin(), c.absent.end(), file) == c.absent.end())
                present.push_back(file);
        WriteGallery(present);
        // ElementsAreArray checks both the names and their order against the absent list.
        EXPECT_THAT(MissingGalleryFiles(buildFolder), ElementsAreArray(c.absent)) << c.name;
    }
}

TEST_F(GalleryCheck, EmptyAlbumsThumbnailIsNotRequired)
{
    // Album 3 has no photos, so its thumbImage has no position: images/_s.jpg. That file is never
    // written, yet nothing is reported missing and CheckGalleryComplete does not throw.
    WriteGallery(AllPictures);
    EXPECT_FALSE(std::filesystem::exists(buildFolder + "images/_s.jpg"));
    EXPECT_THAT(MissingGalleryFiles(buildFolder), IsEmpty());
    EXPECT_NO_THROW(CheckGalleryComplete(buildFolder));
}

TEST_F(GalleryCheck, MessageNamesTheFirstTenAndCountsTheRest)
{
    TAlbumManager albums;
    albums.AddAlbum();
    // Six photos give twelve files. The message lists the first ten in descriptor order and counts
    // the other two as "and 2 more".
    for (int i = 0; i < 6; ++i)
        albums.AddPhoto(1, "p.jpg");
    // Only the descriptor is written and no picture files, so all twelve are missing.
    WriteGalleryDescriptor(albums, DefaultThemeInfo(), buildFolder);
    try {
        CheckGalleryComplete(buildFolder);
        FAIL() << "a gallery without pictures passed";
    } catch (const EAppError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "The gallery in \"" + buildFolder + "\" is incomplete. Missing: images/0.jpg, images/0_s.jpg, "
                  "images/1.jpg, images/1_s.jpg, images/2.jpg, images/2_s.jpg, images/3.jpg, images/3_s.jpg, "
                  "images/4.jpg, images/4_s.jpg and 2 more");
    }
}

TEST_F(GalleryCheck, MissingDescriptorIsAnError)
{
    // Nothing has been written into buildFolder, so there is no descriptor to check against, and
    // the call throws instead of returning a list.
    EXPECT_THROW(MissingGalleryFiles(buildFolder), EAppError);
}

namespace {

// Answers Yes and records what the build reports; can make a written picture
// vanish while the export goes on, as a full or failing disk would.
class TRecordingInteraction : public TBuildInteraction {
public:
    bool Confirm(const std::string&) override { return true; }
    void ReportRefusal(const std::string& message) override { reports.push_back("refused: " + message); }
    void ReportCompletion(const std::string& message) override { reports.push_back(message); }
    // Removes vanishing when position 2 is shown, after the first photo's pictures are on disk.
    // The loss therefore happens during the export and can only be found by the check that follows
    // it.
    void ShowProgress(int position, int) override
    {
        if (position == 2 && !vanishing.empty())
            std::filesystem::remove(vanishing);
    }
    void HideProgress() override {}
    void OpenPage(const std::string& page) override { reports.push_back("opened " + page); }

    // Collects refusals, completion messages and opened pages. The build test expects none of
    // them, so a failed check must stop the build before any is reported.
    std::vector<std::string> reports;
    std::string vanishing;
};

class BuildCheck : public GalleryCheck {
protected:
    TBuildRequest Request() const
    {
        TBuildRequest request;
        // OutputPath is the parent folder: the gallery goes into a subfolder named after
        // GalleryTitle, which is why the expected message names buildFolder + "Trip/".
        request.OutputPath = buildFolder;
        request.GalleryTitle = "Trip";
        // Preview is on, so a build that claimed success would also open a page and show up in
        // reports.
        request.PreviewAfterBuild = true;
        request.SelectedAlbumPhotoCount = 2;
        request.Theme = DefaultThemeInfo();
        request.ApplicationFolder = PICTAVO_SOURCE_DIR "/resources/";
        return request;
    }

    // Encodes one 90 x 60 JPEG in buildFolder and adds it twice to album 1, giving positions 0 and
    // 1; album 2 stays empty.
    TAlbumManager Photos()
    {
        const std::string photo = buildFolder + "photo.jpg";
        TBitmap bitmap(90, 60);
        EncodeJpegFile(bitmap, photo);
        TAlbumManager albums;
        albums.AddAlbum();
        albums.AddAlbum();
        albums.AddPhoto(1, photo);
        albums.AddPhoto(1, photo);
        return albums;
    }
};

} // namespace

TEST_F(BuildCheck, VanishedPictureIsReportedInsteadOfCompletion)
{
    TRecordingInteraction interaction;
    // Photo 0's thumbnail inside the Trip gallery, deleted by ShowProgress at position 2.
    interaction.vanishing = buildFolder + "Trip/images/0_s.jpg";
    try {
        BuildGallery(Photos(), Request(), interaction);
        FAIL() << "the build claimed success";
    } catch (const EAppError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "The gallery in \"" + buildFolder + "Trip/\" is incomplete. Missing: images/0_s.jpg");
    }
    // Empty reports mean neither ReportCompletion nor OpenPage was reached once the check threw.
    EXPECT_THAT(interaction.reports, IsEmpty());
}
