/*
 * Reads the list of asset names and tests whether a file's bytes are what its extension promises.
 * CheckContent picks the check for pictures, MP3 or WAV by the ending of the name. The checks
 * share one convention: an empty string means that the file passed, other text describes the
 * problem.
 */
#include "asset_checks.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTextStream>
#include <array>

namespace varnholt::assets {

// An unreadable file and a file without names both give an empty list. Names keep their order, and
// repeated ones are dropped.
QStringList ReadAssetList(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList names;
    QSet<QString> seen;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // A '#' starts a comment only at the beginning of a line; later in the line it belongs to
        // the name.
        if (line.isEmpty() || line.startsWith('#') || seen.contains(line)) continue;
        seen.insert(line);
        names << line;
    }
    return names;
}

// Expects a name in lower case, as CheckContent passes it, because the endings are compared
// exactly. Names that end in neither .bmp nor .png are taken for JPEG.
QString CheckPicture(const QByteArray& bytes, const QString& name) {
    const QByteArray expected = name.endsWith(QLatin1String(".bmp"))   ? "bmp"
                                : name.endsWith(QLatin1String(".png")) ? "png"
                                                                       : "jpeg";
    // QBuffer works on a QByteArray it can point to and change, hence the local copy, which must
    // outlive the reader.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The reader is given neither file name nor format, so this is what the bytes themselves show.
    const QByteArray format = reader.format();
    if (format != expected) return "expected " + QString(expected) + ", found " + (format.isEmpty() ? QStringLiteral("no picture") : QString(format));
    // A matching format says little about the rest of the data; only decoding reaches the pixels.
    const QImage image = reader.read();
    if (image.isNull()) return "does not decode: " + reader.errorString();
    return {};
}

namespace {

struct MpegFrame {
    bool valid = false;
    int length = 0;  // bytes, header included
};

// Reads the 4-byte MPEG audio frame header at `at` and works out the frame's length.
MpegFrame ReadFrameHeader(const QByteArray& bytes, qsizetype at) {
    if (at + 4 > bytes.size()) return {};
    // The cast matters where char is signed: 0xFF would otherwise read as -1 and never match the
    // sync.
    const auto b = [&](qsizetype i) { return uint8_t(bytes[at + i]); };
    if (b(0) != 0xFF || (b(1) & 0xE0) != 0xE0) return {};  // 11-bit frame sync
    const int version = (b(1) >> 3) & 3;                     // 0: 2.5, 2: 2, 3: 1
    const int layer = (b(1) >> 1) & 3;                       // 1: III, 2: II, 3: I
    const int bitrateIndex = b(2) >> 4, rateIndex = (b(2) >> 2) & 3, padding = (b(2) >> 1) & 1;
    // Reserved codes are refused, and so is bitrate index 0, "free" format, whose length can't be
    // worked out from the header. Rate index 3 would also run past the three entries of kRates.
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return {};
    static constexpr std::array<std::array<int, 16>, 5> kBitrates{{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},  // MPEG-1 layer I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},     // MPEG-1 layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},      // MPEG-1 layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},     // MPEG-2/2.5 layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},          // MPEG-2/2.5 layer II, III
    }};
    static constexpr std::array<int, 3> kRates{44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    // MPEG-1 has a row for each layer, so codes 3, 2, 1 map to rows 0, 1, 2. The lower versions
    // share one row for layers II and III.
    const int table = mpeg1 ? 3 - layer : (layer == 3 ? 3 : 4);
    const int bitrate = kBitrates[size_t(table)][size_t(bitrateIndex)] * 1000;
    // MPEG-2 halves the rate and 2.5 quarters it: 44100, 22050, 11025.
    const int rate = kRates[size_t(rateIndex)] >> (mpeg1 ? 0 : (version == 2 ? 1 : 2));
    MpegFrame frame;
    frame.valid = true;
    if (layer == 3) frame.length = (12 * bitrate / rate + padding) * 4;
    else if (layer == 1 && !mpeg1) frame.length = 72 * bitrate / rate + padding;
    else frame.length = 144 * bitrate / rate + padding;
    return frame;
}

}  // namespace

QString CheckMp3(const QByteArray& bytes) {
    qsizetype at = 0;
    if (bytes.startsWith("ID3")) {
        if (bytes.size() < 10) return QStringLiteral("truncated ID3 tag");
        // The tag size is "syncsafe": four 7-bit bytes.
        const qsizetype size = (qsizetype(uint8_t(bytes[6]) & 0x7F) << 21) | (qsizetype(uint8_t(bytes[7]) & 0x7F) << 14) |
                               (qsizetype(uint8_t(bytes[8]) & 0x7F) << 7) | qsizetype(uint8_t(bytes[9]) & 0x7F);
        // The stored size leaves out the 10-byte header and the optional footer, which flag 0x10
        // announces. Size bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the audio starts at 267.
        at = 10 + size + ((uint8_t(bytes[5]) & 0x10) ? 10 : 0);
    }
    // A tag size that points past the end is caught here, as the header reader checks its bounds.
    const MpegFrame first = ReadFrameHeader(bytes, at);
    if (!first.valid) return QStringLiteral("no MPEG audio frame") + (at ? QStringLiteral(" after the ID3 tag") : QString());
    // A real stream goes on: the next frame follows, or the file ends (possibly with an ID3v1 tag).
    const qsizetype next = at + first.length;
    // Looks further only if four more bytes exist. A 417-byte frame in a 417-byte file passes; in
    // a 416-byte file it is reported as truncated below.
    if (next + 4 <= bytes.size() && !ReadFrameHeader(bytes, next).valid && bytes.mid(next, 3) != "TAG")
        return QStringLiteral("the first MPEG frame is not followed by another");
    if (next > bytes.size()) return QStringLiteral("truncated MPEG frame");
    return {};
}

QString CheckWav(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return QStringLiteral("not a RIFF WAVE file");
    // Walk the chunks to find the format description.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = quint32(uint8_t(bytes[at + 4])) | quint32(uint8_t(bytes[at + 5])) << 8 |
                             quint32(uint8_t(bytes[at + 6])) << 16 | quint32(uint8_t(bytes[at + 7])) << 24;
        if (id == "fmt ") return size >= 16 ? QString() : QStringLiteral("format chunk too short");
        // Chunks are padded to an even length that the size doesn't include: size 5 advances 8 + 5
        // + 1 = 14 bytes. The step is at least 8, so the loop ends.
        at += 8 + qsizetype(size) + (size & 1);
    }
    return QStringLiteral("no format chunk");
}

QString CheckContent(const QByteArray& bytes, const QString& name) {
    const QString lower = name.toLower();
    if (lower.endsWith(QLatin1String(".jpg")) || lower.endsWith(QLatin1String(".bmp")) || lower.endsWith(QLatin1String(".png")))
        return CheckPicture(bytes, lower);
    if (lower.endsWith(QLatin1String(".mp3"))) return CheckMp3(bytes);
    if (lower.endsWith(QLatin1String(".wav"))) return CheckWav(bytes);
    // A new kind of asset needs its own check above before its files can pass.
    return QStringLiteral("unknown kind of file");
}

}  // namespace varnholt::assets
