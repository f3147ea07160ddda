/*
 * Tests for the project file, which holds the open project's albums, photos and build settings.
 * SaveProjectFile writes a TAlbumManager and a TBuildSettings as XML, and LoadProjectFile reads
 * one back into the model and settings it is given. Each test gets a fresh temporary folder, a
 * project file name inside it and an "open" model with its settings, and compares models through
 * Records. A failed load throws EAppError and leaves the open model's records as they were. Bad
 * values may still have changed settings read before them, while files that cannot be parsed
 * change nothing.
 */
#include "AppError.h"
#include "ByteFile.h"
#include "ProjectFile.h"
#include "TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

// Everything a project file carries, as one comparable text per record.
std::vector<std::string> Records(const TAlbumManager& albums)
{
    // Albums come first in GetAlbumIds order, then photos in GetPhotoIds order, so two models
    // compare equal only when ids, order and every field match; for example the worked example's
    // album gives "album 1|Holiday|2|Summer 2006".
    std::vector<std::string> records;
    for (const std::string& id : albums.GetAlbumIds()) {
        // Ids are listed as text, so stoi turns them back into the number the lookup takes; every
        // listed id is expected to be found.
        const TAlbumInfo* a = albums.FindAlbumById(std::stoi(id));
        records.push_back("album " + id + "|" + a->Title + "|" + std::to_string(a->PhotoCount) + "|" + a->Description);
    }
    for (const std::string& id : albums.GetPhotoIds()) {
        const TPhotoInfo* p = albums.FindPhotoById(std::stoi(id));
        records.push_back("photo " + id + "|" + p->Title + "|" + p->FileName + "|" + std::to_string(p->AlbumId));
    }
    return records;
}

// The exact bytes, down to indentation and the final newline, that saving the model built in
// WorkedExampleGivesTheseBytes must give; photo 2's empty title is still written as title="".
const char* const WorkedExample = R"(<?xml version="1.0" encoding="UTF-8"?>
<PictavoBuilder>
  <Project>
    <tabTheme>
      <themeIndex>1</themeIndex>
    </tabTheme>
    <tabBuild>
      <galleryTitle>Holiday 2006</galleryTitle>
      <outputPath>c:\Galleries\</outputPath>
      <previewAfterBuild>True</previewAfterBuild>
    </tabBuild>
    <tabEditAlbums>
      <albums>
        <Album id="1" title="Holiday" amount="2" desc="Summer 2006" />
      </albums>
      <photos>
        <photo id="1" title="Beach" fileName="c:\pics\beach.jpg" albumId="1" />
        <photo id="2" title="" fileName="c:\pics\dunes.jpg" albumId="1" />
      </photos>
    </tabEditAlbums>
  </Project>
</PictavoBuilder>
)";

// Stands for the program with a project open: open and settings are what a load replaces, and
// fileName is where each test writes or saves.
class ProjectFile : public ::testing::Test {
protected:
    // A project whose records and settings differ from everything the tests load.
    void OpenSomeProject()
    {
        // A fresh manager hands out id 1 here, and the photo is then id 1 in album 1, so "album 1"
        // and "photo 1" already exist before any load.
        open.AddAlbum();
        open.AddPhoto(1, "open.jpg");
        // Fields in order are GalleryTitle, OutputPath and PreviewAfterBuild, as the load tests
        // read them back.
        settings = {"open title", "open path", false};
    }

    // Returns the load's error text, or "(loaded)" when it succeeds; only EAppError is caught, so
    // any other exception fails the test.
    std::string LoadError(const std::string& bytes)
    {
        WriteFileString(fileName, bytes);
        try {
            LoadProjectFile(fileName, open, settings);
        } catch (const EAppError& error) {
            return error.what();
        }
        return "(loaded)";
    }

    // Declared before fileName, whose initializer calls folder.File, so the folder exists first.
    TTempFolder folder;
    std::string fileName = folder.File("Holiday.pvj");
    TAlbumManager open;
    TBuildSettings settings;
};

} // namespace

TEST_F(ProjectFile, WorkedExampleGivesTheseBytes)
{
    TAlbumManager albums;
    // AddAlbum returns the new id, which FindAlbumById turns into the record to fill.
    TAlbumInfo* album = albums.FindAlbumById(albums.AddAlbum());
    album->Title = "Holiday";
    album->PhotoCount = 2;
    album->Description = "Summer 2006";
    albums.FindPhotoById(albums.AddPhoto(1, "c:\\pics\\beach.jpg"))->Title = "Beach";
    // This photo's title is left empty, which the worked example writes as title="".
    albums.AddPhoto(1, "c:\\pics\\dunes.jpg");

    SaveProjectFile(fileName, albums, {"Holiday 2006", "c:\\Galleries\\", true});
    EXPECT_EQ(ReadFileString(fileName), WorkedExample);
}

// A load replaces the open model rather than merging: open.jpg and its photo 1 are gone
// afterwards.
TEST_F(ProjectFile, LoadingTheWorkedExampleReplacesModelAndSettings)
{
    OpenSomeProject();
    WriteFileString(fileName, WorkedExample);
    LoadProjectFile(fileName, open, settings);
    EXPECT_EQ(settings.GalleryTitle, "Holiday 2006");
    EXPECT_EQ(settings.OutputPath, "c:\\Galleries\\");
    EXPECT_TRUE(settings.PreviewAfterBuild);
    EXPECT_THAT(Records(open), ElementsAre("album 1|Holiday|2|Summer 2006", "photo 1|Beach|c:\\pics\\beach.jpg|1",
                                           "photo 2||c:\\pics\\dunes.jpg|1"));
    // The open model had handed out album 1 and photo 1; new ids stay unique.
    EXPECT_EQ(open.AddAlbum(), 2);
    // Photo 3, not 2: the loaded photos are 1 and 2, and the next id comes after them.
    EXPECT_EQ(open.AddPhoto(1, "new.jpg"), 3);
}

TEST_F(ProjectFile, SaveThenLoadInAFreshModelGivesTheSameProject)
{
    TAlbumManager albums;
    for (int i = 0; i < 4; ++i)
        albums.AddAlbum();
    // Leaves albums 2, 3 and 4, so the saved ids start at 2.
    albums.DeleteAlbum(1);  // ids need not start at 1 or be contiguous
    // Markup characters, quotes, newlines and multi-byte UTF-8 must come back byte for byte.
    albums.FindAlbumById(2)->Title = "Tom & Jerry's <\"best\">";
    albums.FindAlbumById(2)->Description = "two\nlines, \xC3\xA9t\xC3\xA9";
    albums.FindAlbumById(3)->PhotoCount = 7;
    albums.AddPhoto(3, "/photos/a b/caf\xC3\xA9 #1?.jpg");
    albums.AddPhoto(2, "/photos/<x>&y.bmp");
    albums.AddPhoto(3, "");
    // Photo 4 refers to album 99, which does not exist, and it must still round-trip.
    albums.AddPhoto(99, "/photos/orphan.jpg");  // names no album; kept all the same
    albums.FindPhotoById(2)->Title = "  spaced  ";
    const TBuildSettings saved{"  \xE5\x86\x99 & <co>  ", "/out/a&b/", false};

    SaveProjectFile(fileName, albums, saved);
    TAlbumManager loaded;
    TBuildSettings settings{"x", "y", true};
    LoadProjectFile(fileName, loaded, settings);

    EXPECT_EQ(Records(loaded), Records(albums));
    EXPECT_EQ(settings.GalleryTitle, saved.GalleryTitle);
    EXPECT_EQ(settings.OutputPath, saved.OutputPath);
    EXPECT_FALSE(settings.PreviewAfterBuild);
    // Albums 2 to 4 and photos 1 to 4 were loaded, so both next ids are 5.
    EXPECT_EQ(loaded.AddAlbum(), 5);
    EXPECT_EQ(loaded.AddPhoto(2, "z.jpg"), 5);
}

TEST_F(ProjectFile, EmptySettingsAndNoAlbumsRoundTrip)
{
    SaveProjectFile(fileName, TAlbumManager(), {"", "", false});
    // An empty setting is written as an empty element pair, not as a self-closing tag.
    EXPECT_THAT(ReadFileString(fileName), ::testing::HasSubstr("<galleryTitle></galleryTitle>"));
    OpenSomeProject();
    // Loading a project without records empties the open model that OpenSomeProject had filled.
    LoadProjectFile(fileName, open, settings);
    EXPECT_EQ(settings.GalleryTitle, "");
    EXPECT_EQ(settings.OutputPath, "");
    EXPECT_THAT(open.GetAlbumIds(), IsEmpty());
    EXPECT_THAT(open.GetPhotoIds(), IsEmpty());
}

TEST_F(ProjectFile, ReadsRecordsWhateverTheirElementNamesAndLayout)
{
    OpenSomeProject();
    // Only the nesting matters: the root name, the element names of records, white space and
    // comments are all passed over, and absent attributes load as empty texts.
    EXPECT_EQ(LoadError("<Other><Project><tabBuild><previewAfterBuild>false</previewAfterBuild></tabBuild>"
                        "<tabEditAlbums><albums> <a id='5' amount='0'/><!-- note --><b id='6' amount='1' title='B'/>"
                        "</albums><photos><p id='3' albumId='6'/></photos></tabEditAlbums></Project></Other>"),
              "(loaded)");
    // The missing title, description and file name read as empty, while amount and albumId are
    // given.
    EXPECT_THAT(Records(open), ElementsAre("album 5||0|", "album 6|B|1|", "photo 3|||6"));
}

TEST_F(ProjectFile, BadValuesStopTheLoadAndLeaveTheOpenModel)
{
    const auto project = [](const std::string& preview, const std::string& records) {
        // Settings come before the records, so the expected title and preview below show what was
        // set before a bad value stopped the load.
        return "<PictavoBuilder><Project><tabBuild><galleryTitle>New</galleryTitle><outputPath>/new/</outputPath>"
               "<previewAfterBuild>" + preview + "</previewAfterBuild></tabBuild><tabEditAlbums>" + records +
               "</tabEditAlbums></Project></PictavoBuilder>";
    };
    const std::string goodAlbum = "<albums><Album id='1' amount='0'/></albums>";
    // When the preview itself is bad, title is already "New" and preview keeps OpenSomeProject's
    // false. When a record is bad, preview is already True. The colour file has no galleryTitle,
    // which reads as empty before the preview fails.
    const struct {
        const char* name;
        std::string content;
        std::string message;
        const char* title;  // the gallery title afterwards
        bool preview;       // the preview choice afterwards
    } cases[] = {
        {"preview not Boolean", project("yes", goodAlbum),
         "Could not convert variant of type (String) into type (Boolean)", "New", false},
        {"preview a number", project("1", goodAlbum),
         "Could not convert variant of type (String) into type (Boolean)", "New", false},
        {"preview missing: a colour file", "<theme menuForeColor='0x000000'/>",
         "Could not convert variant of type (String) into type (Boolean)", "", false},
        {"album id not a number", project("True", "<albums><Album id='1' amount='0'/><Album id='x2' amount='0'/></albums>"),
         "'x2' is not a valid integer value", "New", true},
        {"amount missing", project("True", "<albums><Album id='1'/></albums>"),
         "'' is not a valid integer value", "New", true},
        {"photo id beyond 32 bits", project("True", goodAlbum + "<photos><photo id='99999999999' albumId='1'/></photos>"),
         "'99999999999' is not a valid integer value", "New", true},
        {"albumId with blanks", project("True", goodAlbum + "<photos><photo id='1' albumId=' 1'/></photos>"),
         "' 1' is not a valid integer value", "New", true},
    };
    for (const auto& c : cases) {
        // A fresh manager per case, so OpenSomeProject hands out id 1 again and resets the
        // settings.
        open = TAlbumManager();
        OpenSomeProject();
        const auto before = Records(open);
        EXPECT_EQ(LoadError(c.content), c.message) << c.name;
        EXPECT_EQ(Records(open), before) << c.name;
        EXPECT_EQ(settings.GalleryTitle, c.title) << c.name;
        EXPECT_EQ(settings.PreviewAfterBuild, c.preview) << c.name;
    }
}

TEST_F(ProjectFile, UnreadableFilesChangeNothing)
{
    OpenSomeProject();
    const auto before = Records(open);
    const struct {
        const char* name;
        std::string content;
        std::string message;
    } cases[] = {
        {"not well-formed", "<PictavoBuilder>\n<Project>\n</PictavoBuilder>",
         "Start-end tags mismatch, line 3 of \"" + fileName + "\": </PictavoBuilder>"},
        {"invalid UTF-8", "<PictavoBuilder><Project><tabBuild><galleryTitle>Caf\xE9</galleryTitle>",
         "Text is not valid UTF-8 (byte 0xE9), line 1 of \"" + fileName + "\": " +
             "der><Project><tabBuild><galleryTitle>Caf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadError(c.content), c.message) << c.name;
        EXPECT_EQ(Records(open), before) << c.name;
        // Unlike the bad values above, a file that cannot be parsed leaves even the settings
        // untouched.
        EXPECT_EQ(settings.GalleryTitle, "open title") << c.name;
    }
    // A file that does not exist is reported as EAppError too.
    EXPECT_THROW(LoadProjectFile(fileName + ".missing", open, settings), EAppError);
    EXPECT_EQ(Records(open), before);
    EXPECT_EQ(settings.GalleryTitle, "open title");
}

TEST_F(ProjectFile, FailedSaveKeepsTheOldFile)
{
    SaveProjectFile(fileName, TAlbumManager(), {"old", "", false});
    const std::string old = ReadFileString(fileName);
    TAlbumManager albums;
    // A lone 0xE9 byte is not UTF-8, so the save fails while its text is being written.
    albums.FindAlbumById(albums.AddAlbum())->Title = "Caf\xE9";  // not UTF-8: refused
    try {
        SaveProjectFile(fileName, albums, {"new", "", false});
        FAIL() << "saved invalid UTF-8";
    } catch (const EAppError& error) {
        EXPECT_THAT(error.what(), StartsWith("Cannot create file \"" + fileName + "\". Text is not valid UTF-8"));
    }
    // The previous file is byte-identical, so a failing save never truncates or overwrites it.
    EXPECT_EQ(ReadFileString(fileName), old);
}

TEST_F(ProjectFile, ReferencesToWhatIsNoCharacterAreRefusedAtLoad)
{
    const auto project = [](const std::string& title) {
        return "<PictavoBuilder><Project><tabBuild>\n<galleryTitle>" + title +
               "</galleryTitle><previewAfterBuild>True</previewAfterBuild></tabBuild></Project></PictavoBuilder>";
    };
    const struct {
        std::string title;
        std::string reason;
    } cases[] = {
        {"A&#xD800;B", "Text refers to an invalid character (U+D800)"},
        {"&#x110000;", "Text refers to an invalid character (beyond U+10FFFF)"},
        {"A&#0;B", "Text refers to a NUL character"},
    };
    for (const auto& c : cases) {
        open = TAlbumManager();
        OpenSomeProject();
        const auto before = Records(open);
        // The excerpt runs 40 bytes from the reference's '&'; for "A&#0;B" it is
        // "&#0;B</galleryTitle><previewAfterBuild>T".
        const std::string excerpt = (c.title.substr(c.title.find('&')) + "</galleryTitle><previewAfterBuild>True").substr(0, 40);
        EXPECT_EQ(LoadError(project(c.title)), c.reason + ", line 2 of \"" + fileName + "\": " + excerpt) << c.title;
        EXPECT_EQ(Records(open), before) << c.title;
        EXPECT_EQ(settings.GalleryTitle, "open title") << c.title;
    }
}

TEST_F(ProjectFile, ControlCharactersInEveryTextRoundTripExactly)
{
    // Carriage returns, CRLF, a tab and byte 0x01 must survive in every text the save writes,
    // including file names and settings.
    const std::string text = "A\rB\r\nC\tD\nE\x01";
    TAlbumManager albums;
    TAlbumInfo* album = albums.FindAlbumById(albums.AddAlbum());
    album->Title = text;
    album->Description = text;
    TPhotoInfo* photo = albums.FindPhotoById(albums.AddPhoto(album->Id, "/photos/" + text + ".jpg"));
    photo->Title = text;

    SaveProjectFile(fileName, albums, {text, "/out/" + text, false});
    TAlbumManager loaded;
    LoadProjectFile(fileName, loaded, settings);
    EXPECT_EQ(Records(loaded), Records(albums));
    EXPECT_EQ(settings.GalleryTitle, text);
    EXPECT_EQ(settings.OutputPath, "/out/" + text);

    // A title read from a reference is saved so that it reads back the same.
    WriteFileString(fileName, "<PictavoBuilder><Project><tabBuild><galleryTitle>A&#13;B</galleryTitle>"
                              "<previewAfterBuild>False</previewAfterBuild></tabBuild></Project></PictavoBuilder>");
    LoadProjectFile(fileName, loaded, settings);
    SaveProjectFile(fileName, loaded, settings);
    LoadProjectFile(fileName, loaded, settings);
    EXPECT_EQ(settings.GalleryTitle, "A\rB");
}

// Two records of one id would give the gallery one record's texts twice and
// lose the other on the next save; the program never writes such a file.
TEST_F(ProjectFile, ARepeatedIdStopsTheLoadAndLeavesTheOpenModel)
{
    const auto project = [](const std::string& records) {
        return "<PictavoBuilder><Project><tabBuild><galleryTitle>New</galleryTitle>"
               "<previewAfterBuild>True</previewAfterBuild></tabBuild><tabEditAlbums>" + records +
               "</tabEditAlbums></Project></PictavoBuilder>";
    };
    // Two valid albums, 2 and 3, so the photo cases fail on the repeated photo id and nothing
    // else.
    const std::string twoAlbums = "<albums><Album id='2' amount='1'/><Album id='3' amount='1'/></albums>";
    const struct {
        const char* name;
        std::string records;
        const char* message;
    } cases[] = {
        {"album", "<albums><Album id='3' amount='1'/><Album id='1' amount='0'/><Album id='3' amount='1'/></albums>",
         "Album id 3 appears twice in the project file \""},
        {"photo", twoAlbums + "<photos><photo id='7' albumId='2'/><photo id='7' albumId='3'/></photos>",
         "Photo id 7 appears twice in the project file \""},
    };
    for (const auto& c : cases) {
        open = TAlbumManager();
        OpenSomeProject();
        const auto before = Records(open);
        // The message ends with the quoted file name, the same for albums and photos.
        EXPECT_EQ(LoadError(project(c.records)), c.message + fileName + "\"") << c.name;
        EXPECT_EQ(Records(open), before) << c.name;
    }
    // An album and a photo may share an id: they are counted apart.
    EXPECT_EQ(LoadError(project(twoAlbums + "<photos><photo id='2' albumId='2'/><photo id='3' albumId='3'/></photos>")),
              "(loaded)");
}

namespace {

// A project of one album whose photos carry the given file names, as written by hand.
std::string ProjectWithPhotoNames(const std::vector<std::string>& names)
{
    // Ids count up from 1 in the order given. The names go raw into single-quoted attributes, so
    // they must hold no quote or '&'.
    std::string photos;
    for (std::size_t i = 0; i < names.size(); ++i)
        photos += "<photo id='" + std::to_string(i + 1) + "' fileName='" + names[i] + "' albumId='1'/>";
    return "<PictavoBuilder><Project><tabBuild><previewAfterBuild>False</previewAfterBuild></tabBuild>"
           "<tabEditAlbums><albums><Album id='1' amount='0'/></albums><photos>" + photos +
           "</photos></tabEditAlbums></Project></PictavoBuilder>";
}

std::vector<std::string> PhotoFiles(const TAlbumManager& albums)
{
    std::vector<std::string> files;
    // Listed in ForEachPhoto's order; the comparison that follows takes it to match the written
    // order.
    albums.ForEachPhoto([&files](const TPhotoInfo& photo) { files.push_back(photo.FileName); });
    return files;
}

// Makes `folder` the working folder for as long as it lives.
class TWorkingFolder {
public:
    // The old working folder is read before the change so that the destructor can restore it.
    explicit TWorkingFolder(const std::string& folder) : previous_(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~TWorkingFolder() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

} // namespace

TEST_F(ProjectFile, RelativePhotoNamesAreTakenFromTheProjectsFolder)
{
    // folder.Path() ends in '/', so the first parent_path only drops the trailing separator and
    // the second climbs one level; for "/tmp/t1/" it gives "/tmp/".
    const std::string parent = std::filesystem::path(folder.Path()).parent_path().parent_path().string() + "/";
    struct Case {
        std::string written;
        std::string loaded;
    };
    // Relative names are joined to the project's folder, with "." and ".." folded. Absolute names,
    // drive letters, "c:beach.jpg" and "\\\\server" paths stay exactly as written, and an empty
    // name stays empty.
    const Case cases[] = {
        {"photos/a.jpg", folder.Path() + "photos/a.jpg"},
        {"./a.jpg", folder.Path() + "a.jpg"},
        {"photos/../b.jpg", folder.Path() + "b.jpg"},
        {"../x/a.jpg", parent + "x/a.jpg"},
        {"/srv/photos/a.jpg", "/srv/photos/a.jpg"},
        {"/srv/photos/../a.jpg", "/srv/photos/../a.jpg"}, // absolute: as the user chose it
        {"c:\\pics\\beach.jpg", "c:\\pics\\beach.jpg"},
        {"D:/pics/dunes.jpg", "D:/pics/dunes.jpg"},
        {"c:beach.jpg", "c:beach.jpg"},
        {"\\\\server\\share\\a.jpg", "\\\\server\\share\\a.jpg"},
        {"", ""},
    };
    std::vector<std::string> written;
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        written.push_back(c.written);
        expected.push_back(c.loaded);
    }
    EXPECT_EQ(LoadError(ProjectWithPhotoNames(written)), "(loaded)");
    EXPECT_EQ(PhotoFiles(open), expected);
}

// The window and the headless build load the project alike, wherever they were started.
TEST_F(ProjectFile, PhotosBesideTheProjectAreFoundFromAnotherWorkingFolder)
{
    // The project sits in a subfolder, with its photo beside it under photos/.
    const std::string project = folder.File("trip/trip.pvj");
    WriteFileString(folder.File("trip/photos/a.jpg"), "photo");
    WriteFileString(project, ProjectWithPhotoNames({"photos/a.jpg"}));
    TTempFolder elsewhere;
    // Moves the working folder elsewhere, so a name resolved against the working folder instead of
    // the project's folder would miss the photo.
    const TWorkingFolder working(elsewhere.Path());
    // Loads by the absolute name and by a name relative to the new working folder, and both must
    // find the same photo.
    for (const std::string& name : {project, std::filesystem::relative(project).string()}) {
        TAlbumManager albums;
        LoadProjectFile(name, albums, settings);
        const std::vector<std::string> files = PhotoFiles(albums);
        // Stops this name before files[0] is read when the load did not give exactly one photo.
        ASSERT_EQ(files.size(), 1U) << name;
        EXPECT_EQ(ReadFileString(files[0]), "photo") << name << " gave " << files[0];
    }
}
