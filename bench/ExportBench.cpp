// Photo export against its floor, a bare full-size decode of the same file.
//
// Synthetic photos of 4, 12 and 24 megapixels (baseline and progressive) are
// written into a temporary folder. For each, in the same run and one after the
// other: BareDecode streams the decoded rows and drops them (as djpeg does),
// FullDecode also keeps the whole picture, Export writes both pictures of the
// photo. After the runs the program prints, per photo, Export / BareDecode in
// time and the peak memory of both (each measured in a fresh child process).
// ResizeBitmap's throughput is reported in source megapixels per second.

#include "JpegCodec.h"
#include "PeakMemory.h"
#include "PhotoExport.h"
#include "ResizeBitmap.h"
#include "SyntheticPhoto.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <unistd.h>
#include <vector>

namespace {

struct TPhoto {
    std::string name;
    int width;
    int height;
    bool progressive;
    std::string file;
};

std::filesystem::path WorkFolder()
{
    return std::filesystem::temp_directory_path() / ("pictavo-bench-" + std::to_string(getpid()));
}

double Least(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

class TDropRows : public TRowSink {
public:
    void Start(int, int) override {}
    void Row(const uint8_t* pixels) override { benchmark::DoNotOptimize(pixels); }
};

void RunOperation(const std::string& operation, const std::string& file)
{
    if (operation == "bare") {
        TDropRows sink;
        DecodeJpegRows(file, sink);
    } else if (operation == "full") {
        benchmark::DoNotOptimize(DecodeJpegFile(file));
    } else if (operation == "export") {
        const std::filesystem::path images = std::filesystem::path(file).parent_path() / ("images-" + std::to_string(getpid()));
        std::filesystem::create_directory(images);
        ExportPhoto(file, 0, images.string() + "/");
        std::filesystem::remove_all(images);
    }
}

void RegisterPhoto(const TPhoto& photo, const std::string& imagesFolder)
{
    benchmark::RegisterBenchmark(("BareDecode/" + photo.name).c_str(), [file = photo.file](benchmark::State& state) {
        for (auto _ : state)
            RunOperation("bare", file);
    })->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Least);
    benchmark::RegisterBenchmark(("FullDecode/" + photo.name).c_str(), [file = photo.file](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(DecodeJpegFile(file));
    })->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Least);
    benchmark::RegisterBenchmark(("Export/" + photo.name).c_str(), [file = photo.file, imagesFolder](benchmark::State& state) {
        for (auto _ : state)
            ExportPhoto(file, 0, imagesFolder);
    })->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Least);
}

void RegisterResize(int width, int height)
{
    const std::string name = "ResizeBitmap/" + std::to_string(width) + "x" + std::to_string(height);
    benchmark::RegisterBenchmark(name.c_str(), [width, height](benchmark::State& state) {
        TBitmap source(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width * 3; ++x)
                source.Row(y)[x] = static_cast<uint8_t>(x ^ y);
        TBitmap display, thumbnail;
        for (auto _ : state) {
            ResizeBitmap(source, display, 480, 360, true);
            ResizeBitmap(source, thumbnail, 70, 70, false);
        }
        state.counters["source MP/s"] = benchmark::Counter(2.0 * width * height / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    })->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Least);
}

// Keeps, beside the usual console output, the least CPU time per iteration of
// every benchmark over its repetitions. CPU time rather than wall time, and
// the least rather than the mean, because the machine may be shared: other
// processes stretch wall time and add noise, never remove work.
class TRecordingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> milliseconds;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "min")
                continue;
            const auto [entry, added] = milliseconds.emplace(run.run_name.function_name, run.GetAdjustedCPUTime());
            if (!added)
                entry->second = std::min(entry->second, run.GetAdjustedCPUTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

void PrintRatios(const std::vector<TPhoto>& photos, const TRecordingReporter& reporter)
{
    const long baseline = MeasurePeakKiB("none", "-");
    std::printf("\nExport / bare decode, same run, least CPU time over repetitions (peak memory in fresh processes; program baseline %.1f MB)\n", baseline / 1024.0);
    std::printf("%-22s %10s %10s %8s %12s %12s %12s %8s\n", "photo", "file MB", "decode ms", "time x", "decode MB", "full MB", "export MB", "mem x");
    for (const TPhoto& photo : photos) {
        const auto time = [&](const char* kind) {
            const auto found = reporter.milliseconds.find(std::string(kind) + "/" + photo.name);
            return found == reporter.milliseconds.end() ? 0.0 : found->second;
        };
        const double bare = time("BareDecode");
        const double exported = time("Export");
        if (bare == 0 || exported == 0)
            continue;
        const long bareKiB = MeasurePeakKiB("bare", photo.file);
        const long fullKiB = MeasurePeakKiB("full", photo.file);
        const long exportKiB = MeasurePeakKiB("export", photo.file);
        std::printf("%-22s %10.1f %10.1f %8.3f %12.1f %12.1f %12.1f %8.3f\n", photo.name.c_str(),
            std::filesystem::file_size(photo.file) / 1048576.0, bare, exported / bare, bareKiB / 1024.0,
            fullKiB / 1024.0, exportKiB / 1024.0, static_cast<double>(exportKiB) / static_cast<double>(bareKiB));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (RunPeakChild(argc, argv, RunOperation))
        return 0;
    benchmark::Initialize(&argc, argv);

    const std::filesystem::path folder = WorkFolder();
    std::filesystem::create_directories(folder / "images");
    std::vector<TPhoto> photos {
        { "4MP-baseline", 2304, 1728, false, "" },
        { "12MP-baseline", 4000, 3000, false, "" },
        { "12MP-progressive", 4000, 3000, true, "" },
        { "24MP-baseline", 6000, 4000, false, "" },
        { "24MP-progressive", 6000, 4000, true, "" },
    };
    for (TPhoto& photo : photos) {
        photo.file = (folder / (photo.name + ".jpg")).string();
        WriteSyntheticPhoto(photo.file, photo.width, photo.height, photo.progressive);
        RegisterPhoto(photo, (folder / "images").string() + "/");
    }
    RegisterResize(4000, 3000);
    RegisterResize(6000, 4000);

    TRecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(photos, reporter);
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
