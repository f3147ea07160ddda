// Saving, loading and describing a project of many photos, at growing sizes.
//
// A project of N photos in N / 100 albums is saved to (and loaded from) a
// file in a temporary folder, and its gallery descriptor text is formed. All
// three should grow linearly with N: the report's complexity line (BigO, RMS)
// says how well time / N fits the runs.

#include "AlbumManager.h"
#include "GalleryDescriptor.h"
#include "ProjectFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int PhotosPerAlbum = 100;

std::string ProjectFileName()
{
    return (std::filesystem::temp_directory_path() / ("pictavo-project-bench-" + std::to_string(getpid()) + ".pvj"))
        .string();
}

TAlbumManager ProjectOf(int photos)
{
    TAlbumManager albums;
    int32_t album = 0;
    for (int i = 0; i < photos; ++i) {
        if (i % PhotosPerAlbum == 0)
            album = albums.AddAlbum();
        auto photo = std::make_unique<TPhotoInfo>();
        photo->Id = i + 1;
        photo->AlbumId = album;
        photo->FileName = "/photos/2006/holiday/IMG_" + std::to_string(i) + ".jpg";
        photo->Title = "Photo " + std::to_string(i);
        albums.AppendPhoto(std::move(photo));
    }
    return albums;
}

const TBuildSettings Settings{"Holiday", "/galleries/", false};

void SaveProject(benchmark::State& state)
{
    const TAlbumManager albums = ProjectOf(static_cast<int>(state.range(0)));
    const std::string fileName = ProjectFileName();
    for (auto _ : state)
        SaveProjectFile(fileName, albums, Settings);
    std::filesystem::remove(fileName);
    state.SetComplexityN(state.range(0));
}

void LoadProject(benchmark::State& state)
{
    const std::string fileName = ProjectFileName();
    SaveProjectFile(fileName, ProjectOf(static_cast<int>(state.range(0))), Settings);
    for (auto _ : state) {
        TAlbumManager albums;
        TBuildSettings settings;
        LoadProjectFile(fileName, albums, settings);
        benchmark::DoNotOptimize(albums.NextPhotoId());
    }
    std::filesystem::remove(fileName);
    state.SetComplexityN(state.range(0));
}

void DescribeProject(benchmark::State& state)
{
    const TAlbumManager albums = ProjectOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(GalleryDescriptorText(albums, DefaultThemeInfo()));
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(SaveProject)->Arg(10000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(LoadProject)->Arg(10000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

BENCHMARK(DescribeProject)->Arg(10000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

BENCHMARK_MAIN();
