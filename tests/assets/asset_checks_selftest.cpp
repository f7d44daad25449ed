// The asset check must tell good files from bad ones: each case is a file's bytes, its name and
// whether the check should accept it. A check that accepted everything would pass the asset
// test on a broken data folder, so the bad cases matter most here.

#include "asset_checks.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryFile>
#include <cstdio>
#include <functional>
#include <vector>

using namespace varnholt::assets;

namespace {

QByteArray Picture(const char* format) {
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(QColor(120, 40, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// One MPEG-1 layer III frame at 128 kbit/s, 44.1 kHz: 417 bytes.
QByteArray Mp3Frame() {
    QByteArray frame(417, '\0');
    frame[0] = char(0xFF);
    frame[1] = char(0xFB);
    frame[2] = char(0x90);
    frame[3] = char(0x00);
    return frame;
}

QByteArray Id3Tag(int payload) {
    QByteArray tag("ID3\x03\x00\x00", 6);
    tag += char((payload >> 21) & 0x7F);
    tag += char((payload >> 14) & 0x7F);
    tag += char((payload >> 7) & 0x7F);
    tag += char(payload & 0x7F);
    return tag + QByteArray(payload, '\0');
}

QByteArray LittleEndian32(quint32 v) {
    QByteArray out;
    for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
    return out;
}

QByteArray Wav(const QByteArray& form, bool withFormat) {
    QByteArray body = form;
    if (withFormat) body += "fmt " + LittleEndian32(16) + QByteArray(16, '\1');
    body += "data" + LittleEndian32(4) + QByteArray(4, '\0');
    return "RIFF" + LittleEndian32(quint32(body.size())) + body;
}

struct Case {
    const char* what;
    QByteArray bytes;
    const char* name;
    bool accepted;
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QByteArray jpeg = Picture("JPEG"), bmp = Picture("BMP"), png = Picture("PNG");
    const std::vector<Case> cases{
        {"a JPEG named .jpg", jpeg, "a.jpg", true},
        {"a BMP named .bmp", bmp, "a.bmp", true},
        {"a JPEG named .bmp", jpeg, "a.bmp", false},
        {"a BMP named .jpg", bmp, "a.jpg", false},
        {"a PNG named .png", png, "a.png", true},
        {"a JPEG named .png", jpeg, "a.png", false},
        {"only the start of a JPEG", jpeg.left(20), "a.jpg", false},
        {"text named .jpg", "not a picture", "a.jpg", false},
        {"two MPEG frames", Mp3Frame() + Mp3Frame(), "a.mp3", true},
        {"an ID3 tag and frames", Id3Tag(300) + Mp3Frame() + Mp3Frame(), "a.mp3", true},
        {"a frame and an ID3v1 tag", Mp3Frame() + "TAG" + QByteArray(125, ' '), "a.mp3", true},
        {"an ID3 tag without frames", Id3Tag(300) + QByteArray(500, 'x'), "a.mp3", false},
        {"a frame sync followed by noise", Mp3Frame() + QByteArray(500, 'x'), "a.mp3", false},
        {"a truncated frame", Mp3Frame().left(100), "a.mp3", false},
        {"a WAV file", Wav("WAVE", true), "a.wav", true},
        {"RIFF that is not WAVE", Wav("AVI ", true), "a.wav", false},
        {"WAVE without a format chunk", Wav("WAVE", false), "a.wav", false},
        {"a WAV named .mp3", Wav("WAVE", true), "a.mp3", false},
        {"an unknown extension", jpeg, "a.gif", false},
    };
    int failures = 0;
    for (const Case& c : cases) {
        const QString problem = CheckContent(c.bytes, QString::fromLatin1(c.name));
        if (problem.isEmpty() != c.accepted) {
            std::printf("FAIL %s: expected %s, got \"%s\"\n", c.what, c.accepted ? "accepted" : "rejected",
                        problem.isEmpty() ? "accepted" : qPrintable(problem));
            ++failures;
        }
    }

    // The list reader skips notes and blank lines and counts a repeated name once.
    QTemporaryFile list;
    list.open();
    list.write("# note\nHealth0.jpg\n\nbutton.wav\nHealth0.jpg\n  # indented note\n");
    list.flush();
    const QStringList names = ReadAssetList(list.fileName());
    if (names != QStringList{"Health0.jpg", "button.wav"}) {
        std::printf("FAIL asset list: got %s\n", qPrintable(names.join(',')));
        ++failures;
    }
    if (!ReadAssetList(QStringLiteral("/nonexistent/assets.txt")).isEmpty()) {
        std::printf("FAIL a missing list must read as empty\n");
        ++failures;
    }
    std::printf("%d checks failed\n", failures);
    return failures == 0 ? 0 : 1;
}
