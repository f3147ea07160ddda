// Filling the photo grid against its floor, decoding the same photos at 1/8 scale.
//
// A synthetic 24-megapixel baseline photo is written into a temporary folder
// and copied to 10 files. In the same run, one after the other: Decode1of8
// decodes the 10 files at libjpeg's 1/8 scale and drops them (the least work
// any display of them needs), FillGrid fills a photo grid of the main window
// (cells of 70 x 70) with them and arranges it. After the runs the program
// prints FillGrid / Decode1of8 in CPU time and the peak memory of filling grids
// of 10 and of 200 such photos, each measured in a fresh process.
//
// Time grows linearly with the number of photos on both sides (every photo is
// decoded once, and nothing else in the grid grows faster), so the ratio for
// 200 photos is the ratio printed here, at twenty times the time. Memory is
// measured at 200 photos directly, the 10 files loaded twenty times each; that
// child process takes most of the program's run of about a minute.
//
// The same is done for selecting an album in the main window: 10 copies of a
// 12-megapixel photo form one album, and SelectAlbum assigns the album grid's
// selection, which runs the window's own handler (album pictures, fields,
// photo grid, the first photo's preview and file size). Its floor,
// Decode1of8_12MP, decodes the same files at 1/8. The handler adds to the
// per-photo decoding only a fixed amount (two album pictures and one preview),
// so the ratio printed for 10 photos is an upper bound of the ratio for 200.
// The peak memory of selecting an album of 200 such photos is measured in a
// fresh process. The program lies in the build folder, the application folder,
// since the window reads its album pictures from there.

#include "AlbumManager.h"
#include "JpegCodec.h"
#include "PeakMemory.h"
#include "PhotoThumbPanel.h"
#include "RecordingReporter.h"
#include "SyntheticPhoto.h"
#include "appDefine.h"
#include "AlbumsPage.h"
#include "mainUnit.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const int PhotosPerRun = 10;
const int PhotosInLargeGrid = 200;

std::filesystem::path WorkFolder()
{
    return std::filesystem::temp_directory_path() / ("pictavo-grid-bench-" + std::to_string(getpid()));
}

std::vector<std::string> PhotosIn(const std::string& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// The photo grid of the main window's album page.
void FillGrid(const std::vector<std::string>& files, int count)
{
    TPhotoThumbPanel grid;
    grid.resize(426, 208);
    grid.SetHorizontalGap(15);
    grid.SetVerticalGap(20);
    grid.SetCellWidth(70);
    grid.SetCellHeight(70);
    grid.SetWrap(true);
    for (int i = 0; i < count; ++i)
        grid.ThumbItems().Add().SetFileName(files[static_cast<size_t>(i) % files.size()]);
    grid.ArrangeThumbs();
    benchmark::DoNotOptimize(grid.height());
}

void DecodeAtOneEighth(const std::vector<std::string>& files)
{
    for (const std::string& file : files)
        benchmark::DoNotOptimize(DecodeJpegFile(file, 8));
}

// The main window with one album of count photos, the files taken in turn.
class TAlbumWindow {
public:
    TAlbumWindow(const std::vector<std::string>& files, int count)
    {
        form.AlbumsPage->actAddAlbumExecute();
        const int32_t album = form.AlbumsPage->thumbAlbum->ThumbItems().Items(0).RecordId;
        for (int i = 0; i < count; ++i)
            albums.AddPhoto(album, files[static_cast<size_t>(i) % files.size()]);
    }

    // Selects the album as a click on its thumbnail does.
    void SelectAlbum()
    {
        form.AlbumsPage->thumbAlbum->SetSelectedIndex(0);
        benchmark::DoNotOptimize(form.AlbumsPage->thumbImages->ThumbItems().Count());
    }

private:
    TAlbumManager albums;
    TApplicationInfo applicationInfo;
    TMainForm form{albums, applicationInfo};
};

// Operations measured for peak memory in a child process; folder holds the photos.
void RunOperation(const std::string& operation, const std::string& folder)
{
    if (operation == "decode")
        DecodeAtOneEighth(PhotosIn(folder));
    else if (operation == "grid")
        FillGrid(PhotosIn(folder), PhotosPerRun);
    else if (operation == "large-grid")
        FillGrid(PhotosIn(folder), PhotosInLargeGrid);
    else if (operation == "large-album")
        TAlbumWindow(PhotosIn(folder), PhotosInLargeGrid).SelectAlbum();
}

void RegisterAlbumBenchmarks(const std::vector<std::string>& files)
{
    const std::string photos = "/" + std::to_string(files.size()) + "photos";
    benchmark::RegisterBenchmark(("Decode1of8_12MP" + photos).c_str(), [files](benchmark::State& state) {
        for (auto _ : state)
            DecodeAtOneEighth(files);
    })->Unit(benchmark::kMillisecond)->Repetitions(2)->ComputeStatistics("min", Least);
    benchmark::RegisterBenchmark(("SelectAlbum_12MP" + photos).c_str(), [files](benchmark::State& state) {
        TAlbumWindow window(files, static_cast<int>(files.size()));
        for (auto _ : state)
            window.SelectAlbum();
    })->Unit(benchmark::kMillisecond)->Repetitions(2)->ComputeStatistics("min", Least);
}

void RegisterBenchmarks(const std::vector<std::string>& files)
{
    const std::string photos = "/" + std::to_string(files.size()) + "photos";
    benchmark::RegisterBenchmark(("Decode1of8" + photos).c_str(), [files](benchmark::State& state) {
        for (auto _ : state)
            DecodeAtOneEighth(files);
    })->Unit(benchmark::kMillisecond)->Repetitions(2)->ComputeStatistics("min", Least);
    benchmark::RegisterBenchmark(("FillGrid" + photos).c_str(), [files](benchmark::State& state) {
        for (auto _ : state)
            FillGrid(files, static_cast<int>(files.size()));
    })->Unit(benchmark::kMillisecond)->Repetitions(2)->ComputeStatistics("min", Least);
}

void PrintRatios(const std::string& folder, const std::string& folder12, const TRecordingReporter& reporter)
{
    const auto time = [&reporter](const char* name) {
        const auto found = reporter.milliseconds.find(std::string(name) + "/" + std::to_string(PhotosPerRun) + "photos");
        return found == reporter.milliseconds.end() ? 0.0 : found->second;
    };
    const double floor = time("Decode1of8");
    const double fill = time("FillGrid");
    if (floor > 0 && fill > 0)
        std::printf("\nFillGrid / Decode1of8, %d photos of 24 MP, least CPU time over repetitions: %.1f ms / %.1f ms = %.3f\n",
                    PhotosPerRun, fill, floor, fill / floor);

    const double albumFloor = time("Decode1of8_12MP");
    const double select = time("SelectAlbum_12MP");
    if (albumFloor > 0 && select > 0)
        std::printf("SelectAlbum / Decode1of8, %d photos of 12 MP, least CPU time over repetitions: %.1f ms / %.1f ms = %.3f\n",
                    PhotosPerRun, select, albumFloor, select / albumFloor);

    const auto megabytes = [](const char* operation, const std::string& photos) {
        return MeasurePeakKiB(operation, photos) / 1024.0;
    };
    std::printf("Peak memory (RSS) in fresh processes: program with Qt %.1f MB, decoding %d photos at 1/8 %.1f MB, "
                "grid of %d photos %.1f MB, grid of %d photos %.1f MB\n",
                megabytes("none", folder), PhotosPerRun, megabytes("decode", folder), PhotosPerRun,
                megabytes("grid", folder), PhotosInLargeGrid, megabytes("large-grid", folder));
    std::printf("Peak memory (RSS) of selecting an album of %d photos of 12 MP in the main window: %.1f MB\n",
                PhotosInLargeGrid, megabytes("large-album", folder12));
}

// count copies of one synthetic photo of width x height in folder.
void WriteCopies(const std::filesystem::path& folder, int width, int height, int count)
{
    std::filesystem::create_directories(folder);
    const std::filesystem::path original = folder.parent_path() / (folder.filename().string() + "-original.jpg");
    WriteSyntheticPhoto(original.string(), width, height, false);
    for (int i = 0; i < count; ++i)
        std::filesystem::copy_file(original, folder / ("photo" + std::to_string(100 + i) + ".jpg"));
}

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    if (RunPeakChild(argc, argv, RunOperation))
        return 0;
    benchmark::Initialize(&argc, argv);

    const std::filesystem::path folder = WorkFolder();
    const std::filesystem::path photos = folder / "photos";
    const std::filesystem::path photos12 = folder / "photos12";
    WriteCopies(photos, 6000, 4000, PhotosPerRun);
    WriteCopies(photos12, 4000, 3000, PhotosPerRun);
    RegisterBenchmarks(PhotosIn(photos.string()));
    RegisterAlbumBenchmarks(PhotosIn(photos12.string()));

    TRecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(photos.string(), photos12.string(), reporter);
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
