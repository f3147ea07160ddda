#include "JpegCodec.h"

#include "AppError.h"
#include "Orientation.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace {

enum class TJpegFailure { None, Fatal, Damaged, TooManyScans };

// libjpeg reports through these callbacks. A failure is recorded and control
// jumps back to the setjmp in RunGuarded, whose frame and the libjpeg frames
// above it own no C++ objects; the exception is thrown only after that.
struct TJpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    TJpegFailure failure = TJpegFailure::None;
    int code = 0;
    int systemError = 0;
};

TJpegErrorManager& ErrorManagerOf(j_common_ptr cinfo)
{
    return *reinterpret_cast<TJpegErrorManager*>(cinfo->err);
}

[[noreturn]] void Fail(j_common_ptr cinfo, TJpegFailure failure)
{
    TJpegErrorManager& err = ErrorManagerOf(cinfo);
    err.failure = failure;
    err.code = err.pub.msg_code;
    std::longjmp(err.jump, 1);
}

void OnFatalError(j_common_ptr cinfo)
{
    ErrorManagerOf(cinfo).systemError = errno;
    Fail(cinfo, TJpegFailure::Fatal);
}

// Warnings that mean part of the picture is missing or could not be decoded.
bool MeansDamagedData(int code)
{
    switch (code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
        return true;
    default:
        return false;
    }
}

// level -1 is a warning; other levels are trace output, which stays silent.
void OnMessage(j_common_ptr cinfo, int level)
{
    if (level < 0 && MeansDamagedData(cinfo->err->msg_code))
        Fail(cinfo, TJpegFailure::Damaged);
}

void OnProgress(j_common_ptr cinfo)
{
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > MaxJpegScans)
        Fail(cinfo, TJpegFailure::TooManyScans);
}

void InstallErrorManager(TJpegErrorManager& err)
{
    jpeg_std_error(&err.pub);
    err.pub.error_exit = OnFatalError;
    err.pub.emit_message = OnMessage;
}

// Runs one libjpeg step. Returns false when libjpeg failed inside it.
template <typename TStep>
bool RunGuarded(TJpegErrorManager& err, const TStep& step)
{
    if (setjmp(err.jump))
        return false;
    step();
    return true;
}

std::string SystemReason(int error)
{
    return std::strerror(error);
}

std::string FailureMessage(const TJpegErrorManager& err)
{
    switch (err.failure) {
    case TJpegFailure::Damaged:
        return FormatMessage("JPEG data is damaged (JPEG error #%d)", err.code);
    case TJpegFailure::TooManyScans:
        return FormatMessage("JPEG file has too many scans (more than %d)", MaxJpegScans);
    default:
        return FormatMessage("JPEG error #%d", err.code);
    }
}

// An open JPEG file with its decompressor; both are released on every path.
class TJpegReader {
public:
    explicit TJpegReader(const std::string& fileName)
    {
        FFile = std::fopen(fileName.c_str(), "rb");
        if (!FFile)
            throw EAppError(FormatMessage("Cannot open file \"%s\". %s", fileName.c_str(), SystemReason(errno).c_str()));
        std::memset(&FInfo, 0, sizeof FInfo);
        InstallErrorManager(FError);
        FInfo.err = &FError.pub;
        FProgress.progress_monitor = OnProgress;
        const bool created = RunGuarded(FError, [this] {
            jpeg_create_decompress(&FInfo);
            FInfo.progress = &FProgress;
            jpeg_stdio_src(&FInfo, FFile);
        });
        if (!created) {
            std::fclose(FFile);
            throw EAppError(FailureMessage(FError));
        }
    }
    ~TJpegReader()
    {
        jpeg_destroy_decompress(&FInfo);
        std::fclose(FFile);
    }
    TJpegReader(const TJpegReader&) = delete;
    TJpegReader& operator=(const TJpegReader&) = delete;

    template <typename TStep>
    void Run(const TStep& step)
    {
        if (!RunGuarded(FError, step))
            throw EAppError(FailureMessage(FError));
    }

    jpeg_decompress_struct& Info() { return FInfo; }

private:
    FILE* FFile = nullptr;
    jpeg_decompress_struct FInfo;
    TJpegErrorManager FError;
    jpeg_progress_mgr FProgress {};
};

bool IsCmyk(J_COLOR_SPACE space)
{
    return space == JCS_CMYK || space == JCS_YCCK;
}

// Adobe's CMYK files store the inks inverted (0 is full ink); others store
// them plainly. Each channel is the paper's white reduced by its ink and black.
void CmykToRgb(const uint8_t* cmyk, uint8_t* rgb, int width, bool inverted)
{
    for (int x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        const unsigned k = inverted ? cmyk[3] : 255u - cmyk[3];
        for (int c = 0; c < 3; ++c) {
            const unsigned ink = inverted ? cmyk[c] : 255u - cmyk[c];
            rgb[c] = static_cast<uint8_t>((ink * k + 127) / 255);
        }
    }
}

constexpr int ExifMarker = JPEG_APP0 + 1;
constexpr int IccMarker = JPEG_APP0 + 2;

// Reads the header, keeping the APP1 segments, where EXIF data lies, and the
// APP2 segments, which carry the ICC profile in chunks.
void ReadHeader(TJpegReader& reader)
{
    jpeg_decompress_struct& info = reader.Info();
    reader.Run([&info] {
        jpeg_save_markers(&info, ExifMarker, 0xFFFF);
        jpeg_save_markers(&info, IccMarker, 0xFFFF);
        jpeg_read_header(&info, TRUE);
    });
    CheckPictureSize(info.image_width, info.image_height);
}

// The ICC profile joined from its APP2 chunks; empty when there is none or
// its chunks do not fit together (libjpeg only warns then).
std::vector<uint8_t> IccProfileOf(TJpegReader& reader)
{
    JOCTET* data = nullptr;
    unsigned int length = 0;
    jpeg_decompress_struct& info = reader.Info();
    reader.Run([&] {
        if (!jpeg_read_icc_profile(&info, &data, &length))
            data = nullptr;
    });
    std::vector<uint8_t> profile;
    if (data)
        profile.assign(data, data + length);
    std::free(data);
    return profile;
}

// The orientation of the first APP1 segment that holds EXIF data.
int OrientationOf(const jpeg_decompress_struct& info)
{
    static constexpr char ExifHeader[] = "Exif";
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next)
        if (marker->marker == ExifMarker && marker->data_length >= sizeof ExifHeader
            && std::memcmp(marker->data, ExifHeader, sizeof ExifHeader) == 0)
            return ExifOrientation(marker->data, marker->data_length);
    return 1;
}

TPictureTraits TraitsOf(TJpegReader& reader)
{
    TPictureTraits traits;
    traits.Orientation = OrientationOf(reader.Info());
    traits.IccProfile = IccProfileOf(reader);
    return traits;
}

void DecodeJpeg(const std::string& fileName, int scaleDenom, TRowSink& sink)
{
    if (scaleDenom != 1 && scaleDenom != 2 && scaleDenom != 4 && scaleDenom != 8)
        throw EAppError(FormatMessage("JPEG scale 1/%d is not supported", scaleDenom));
    TJpegReader reader(fileName);
    jpeg_decompress_struct& info = reader.Info();
    ReadHeader(reader);
    sink.Traits(TraitsOf(reader));

    const bool cmyk = IsCmyk(info.jpeg_color_space);
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    info.dct_method = JDCT_ISLOW;
    info.scale_num = 1;
    info.scale_denom = static_cast<unsigned>(scaleDenom);
    reader.Run([&info] { jpeg_start_decompress(&info); });

    const int width = static_cast<int>(info.output_width);
    sink.Start(width, static_cast<int>(info.output_height));
    std::vector<uint8_t> decoded(static_cast<std::size_t>(width) * static_cast<std::size_t>(info.output_components));
    std::vector<uint8_t> converted(cmyk ? static_cast<std::size_t>(width) * 3 : 0);
    JSAMPROW row = decoded.data();
    while (info.output_scanline < info.output_height) {
        reader.Run([&info, &row] { jpeg_read_scanlines(&info, &row, 1); });
        if (cmyk) {
            CmykToRgb(decoded.data(), converted.data(), width, info.saw_Adobe_marker);
            sink.Row(converted.data());
        } else {
            sink.Row(decoded.data());
        }
    }
    reader.Run([&info] { jpeg_finish_decompress(&info); });
}

// A JPEG file being written with its compressor. Unless Commit succeeds, the
// destructor removes the partly written file.
class TJpegWriter {
public:
    explicit TJpegWriter(const std::string& fileName) : FFileName(fileName)
    {
        FFile = std::fopen(fileName.c_str(), "wb");
        if (!FFile)
            throw CreateError(errno);
        std::memset(&FInfo, 0, sizeof FInfo);
        InstallErrorManager(FError);
        FInfo.err = &FError.pub;
        const bool created = RunGuarded(FError, [this] {
            jpeg_create_compress(&FInfo);
            jpeg_stdio_dest(&FInfo, FFile);
        });
        if (!created) {
            std::fclose(FFile);
            std::remove(FFileName.c_str());
            throw EAppError(FailureMessage(FError));
        }
    }
    ~TJpegWriter()
    {
        jpeg_destroy_compress(&FInfo);
        if (FFile) {
            std::fclose(FFile);
            std::remove(FFileName.c_str());
        }
    }
    TJpegWriter(const TJpegWriter&) = delete;
    TJpegWriter& operator=(const TJpegWriter&) = delete;

    template <typename TStep>
    void Run(const TStep& step)
    {
        if (RunGuarded(FError, step))
            return;
        if (FError.code == JERR_FILE_WRITE)
            throw CreateError(FError.systemError);
        throw EAppError(FailureMessage(FError));
    }

    // Closes the file; a failure to flush it is reported, and the file removed.
    void Commit()
    {
        FILE* file = FFile;
        FFile = nullptr;
        if (std::fclose(file) != 0) {
            const int error = errno;
            std::remove(FFileName.c_str());
            throw CreateError(error);
        }
    }

    jpeg_compress_struct& Info() { return FInfo; }

private:
    EAppError CreateError(int error) const
    {
        return EAppError(FormatMessage("Cannot create file \"%s\". %s", FFileName.c_str(), SystemReason(error).c_str()));
    }

    std::string FFileName;
    FILE* FFile = nullptr;
    jpeg_compress_struct FInfo;
    TJpegErrorManager FError;
};

} // namespace

TBitmap DecodeJpegFile(const std::string& fileName, int scaleDenom)
{
    TBitmap bitmap;
    TBitmapSink sink(bitmap);
    DecodeJpeg(fileName, scaleDenom, sink);
    return bitmap;
}

void DecodeJpegRows(const std::string& fileName, TRowSink& sink, int scaleDenom)
{
    DecodeJpeg(fileName, scaleDenom, sink);
}

TJpegHeader ReadJpegHeader(const std::string& fileName)
{
    TJpegReader reader(fileName);
    ReadHeader(reader);
    const jpeg_decompress_struct& info = reader.Info();
    return { static_cast<int>(info.image_width), static_cast<int>(info.image_height), TraitsOf(reader) };
}

void EncodeJpegFile(const TBitmap& bitmap, const std::string& fileName)
{
    TJpegWriter writer(fileName);
    jpeg_compress_struct& info = writer.Info();
    info.image_width = static_cast<JDIMENSION>(bitmap.Width());
    info.image_height = static_cast<JDIMENSION>(bitmap.Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    writer.Run([&info] {
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, 90, TRUE);
        jpeg_start_compress(&info, TRUE);
    });
    for (int y = 0; y < bitmap.Height(); ++y) {
        JSAMPROW row = const_cast<uint8_t*>(bitmap.Row(y));
        writer.Run([&info, &row] { jpeg_write_scanlines(&info, &row, 1); });
    }
    writer.Run([&info] { jpeg_finish_compress(&info); });
    writer.Commit();
}
