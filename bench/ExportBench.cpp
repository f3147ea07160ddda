// Photo export against its floor, a bare full-size decode of the same file.
//
// Synthetic photos of 4, 12 and 24 megapixels (baseline and progressive) are
// written into a temporary folder. ExportVsBareDecode runs, in every
// iteration, a bare decode that streams the rows and drops them (as djpeg
// does) and the export of the same photo (both pictures written), in turns
// first, timing each by the thread's CPU clock; pairing them in one iteration
// and taking the least time of each over the iterations keeps other load on a
// shared machine out of the ratio (other processes add cache misses and
// stretch times; they never remove work). FullDecode, which also keeps the
// whole picture, is there for comparison. After the runs the program prints
// per photo the time ratio and the peak memory of decode and export, each
// measured in a fresh child process.
// ExportVsPlainExport pairs, in the same way, the export of a 24-megapixel
// photo stored turned (EXIF orientation 6) or carrying a Display P3 profile
// with the export of the same pixels without either, and gives the ratio;
// both also get the rows above, so the turned photo's peak memory is measured.
// ResizeBitmap's throughput is reported in source megapixels per second.

#include "IccProfiles.h"
#include "JpegCodec.h"
#include "MarkedJpeg.h"
#include "PeakMemory.h"
#include "PhotoExport.h"
#include "RecordingReporter.h"
#include "ResizeBitmap.h"
#include "SyntheticPhoto.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

struct TPhoto {
    std::string name;
    int width;
    int height;
    bool progressive;
    std::string file;
    TPhotoMarkers markers;
};

std::filesystem::path WorkFolder()
{
    return std::filesystem::temp_directory_path() / ("pictavo-bench-" + std::to_string(getpid()));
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
    } else if (operation == "export") { // in a child process: a folder of its own
        const std::filesystem::path images = std::filesystem::path(file).parent_path() / ("images-" + std::to_string(getpid()));
        std::filesystem::create_directory(images);
        ExportPhoto(file, 0, images.string() + "/");
        std::filesystem::remove_all(images);
    }
}

double ThreadCpuMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

template <typename TAction>
double CpuMillisecondsOf(const TAction& action)
{
    const double start = ThreadCpuMilliseconds();
    action();
    return ThreadCpuMilliseconds() - start;
}

void RegisterPhoto(const TPhoto& photo, const std::string& imagesFolder)
{
    benchmark::RegisterBenchmark(("ExportVsBareDecode/" + photo.name).c_str(), [file = photo.file, imagesFolder](benchmark::State& state) {
        std::vector<double> decode, exported;
        for (auto _ : state) {
            // Alternate which goes first, so that neither always finds the caches warm.
            const bool exportFirst = decode.size() % 2 == 1;
            double exportMs = 0;
            if (exportFirst)
                exportMs = CpuMillisecondsOf([&] { ExportPhoto(file, 0, imagesFolder); });
            const double decodeMs = CpuMillisecondsOf([&] { RunOperation("bare", file); });
            if (!exportFirst)
                exportMs = CpuMillisecondsOf([&] { ExportPhoto(file, 0, imagesFolder); });
            decode.push_back(decodeMs);
            exported.push_back(exportMs);
        }
        state.counters["decode ms"] = Least(decode);
        state.counters["export ms"] = Least(exported);
        state.counters["export/decode"] = Least(exported) / Least(decode);
    })->Unit(benchmark::kMillisecond)->MinTime(3.0);
    benchmark::RegisterBenchmark(("FullDecode/" + photo.name).c_str(), [file = photo.file](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(DecodeJpegFile(file));
    })->Unit(benchmark::kMillisecond);
}

void RegisterVariant(const TPhoto& plain, const TPhoto& variant, const std::string& imagesFolder)
{
    benchmark::RegisterBenchmark(("ExportVsPlainExport/" + variant.name).c_str(), [plain = plain.file, file = variant.file, imagesFolder](benchmark::State& state) {
        std::vector<double> plainMs, variantMs;
        for (auto _ : state) {
            const bool variantFirst = plainMs.size() % 2 == 1;
            double variantTime = 0;
            if (variantFirst)
                variantTime = CpuMillisecondsOf([&] { ExportPhoto(file, 0, imagesFolder); });
            const double plainTime = CpuMillisecondsOf([&] { ExportPhoto(plain, 0, imagesFolder); });
            if (!variantFirst)
                variantTime = CpuMillisecondsOf([&] { ExportPhoto(file, 0, imagesFolder); });
            plainMs.push_back(plainTime);
            variantMs.push_back(variantTime);
        }
        state.counters["plain ms"] = Least(plainMs);
        state.counters["variant ms"] = Least(variantMs);
        state.counters["variant/plain"] = Least(variantMs) / Least(plainMs);
    })->Unit(benchmark::kMillisecond)->MinTime(3.0);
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
    })->Unit(benchmark::kMillisecond);
}

void PrintRatios(const std::vector<TPhoto>& photos, const TRecordingReporter& reporter)
{
    const long baseline = MeasurePeakKiB("none", "-");
    std::printf("\nExport / bare decode: least CPU time over paired iterations; peak memory of one\n"
                "operation in a fresh process (getrusage ru_maxrss; the program alone: %.1f MB)\n", baseline / 1024.0);
    std::printf("%-18s %8s %10s %10s %8s %10s %10s %10s %7s\n", "photo", "file MB", "decode ms", "export ms", "time x",
        "decode MB", "full MB", "export MB", "mem x");
    for (const TPhoto& photo : photos) {
        const auto found = reporter.counters.find("ExportVsBareDecode/" + photo.name);
        if (found == reporter.counters.end())
            continue;
        const benchmark::UserCounters& counters = found->second;
        const long bareKiB = MeasurePeakKiB("bare", photo.file);
        const long fullKiB = MeasurePeakKiB("full", photo.file);
        const long exportKiB = MeasurePeakKiB("export", photo.file);
        std::printf("%-18s %8.1f %10.1f %10.1f %8.3f %10.1f %10.1f %10.1f %7.3f\n", photo.name.c_str(),
            static_cast<double>(std::filesystem::file_size(photo.file)) / 1048576.0, counters.at("decode ms").value,
            counters.at("export ms").value, counters.at("export/decode").value, bareKiB / 1024.0, fullKiB / 1024.0,
            exportKiB / 1024.0, static_cast<double>(exportKiB) / static_cast<double>(bareKiB));
    }
    std::printf("\nExport of a turned or P3 photo / export of the same pixels without: least CPU time\n");
    for (const TPhoto& photo : photos) {
        const auto found = reporter.counters.find("ExportVsPlainExport/" + photo.name);
        if (found != reporter.counters.end())
            std::printf("%-18s %10.1f %10.1f %8.3f\n", photo.name.c_str(), found->second.at("plain ms").value,
                found->second.at("variant ms").value, found->second.at("variant/plain").value);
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
        { "4MP-baseline", 2304, 1728, false, "", {} },
        { "12MP-baseline", 4000, 3000, false, "", {} },
        { "12MP-progressive", 4000, 3000, true, "", {} },
        { "24MP-baseline", 6000, 4000, false, "", {} },
        { "24MP-progressive", 6000, 4000, true, "", {} },
        { "24MP-turned", 6000, 4000, false, "", { ExifBlock(6), {} } },
        { "24MP-P3", 6000, 4000, false, "", { {}, DisplayP3Profile() } },
    };
    const std::string images = (folder / "images").string() + "/";
    for (TPhoto& photo : photos) {
        photo.file = (folder / (photo.name + ".jpg")).string();
        WriteSyntheticPhoto(photo.file, photo.width, photo.height, photo.progressive, photo.markers);
        RegisterPhoto(photo, images);
    }
    for (const std::size_t variant : { 5u, 6u })
        RegisterVariant(photos[3], photos[variant], images);
    RegisterResize(4000, 3000);
    RegisterResize(6000, 4000);

    TRecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(photos, reporter);
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
