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

#include "JpegCodec.h"
#include "PeakMemory.h"
#include "PhotoThumbPanel.h"
#include "RecordingReporter.h"
#include "SyntheticPhoto.h"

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

// Operations measured for peak memory in a child process; folder holds the photos.
void RunOperation(const std::string& operation, const std::string& folder)
{
    if (operation == "decode")
        DecodeAtOneEighth(PhotosIn(folder));
    else if (operation == "grid")
        FillGrid(PhotosIn(folder), PhotosPerRun);
    else if (operation == "large-grid")
        FillGrid(PhotosIn(folder), PhotosInLargeGrid);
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

void PrintRatios(const std::string& folder, const TRecordingReporter& reporter)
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

    const auto megabytes = [&folder](const char* operation) { return MeasurePeakKiB(operation, folder) / 1024.0; };
    std::printf("Peak memory (RSS) in fresh processes: program with Qt %.1f MB, decoding %d photos at 1/8 %.1f MB, "
                "grid of %d photos %.1f MB, grid of %d photos %.1f MB\n",
                megabytes("none"), PhotosPerRun, megabytes("decode"), PhotosPerRun, megabytes("grid"),
                PhotosInLargeGrid, megabytes("large-grid"));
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
    std::filesystem::create_directories(photos);
    const std::filesystem::path original = folder / "original.jpg";
    WriteSyntheticPhoto(original.string(), 6000, 4000, false);
    for (int i = 0; i < PhotosPerRun; ++i)
        std::filesystem::copy_file(original, photos / ("photo" + std::to_string(100 + i) + ".jpg"));
    RegisterBenchmarks(PhotosIn(photos.string()));

    TRecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(photos.string(), reporter);
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
