#pragma once
// Checks that a data file is what its name says: a JPEG or BMP picture that decodes, MPEG audio
// or a RIFF WAVE sound. Used by the asset check over the whole data folder.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace varnholt::assets {

// The file names listed in an asset list (one a line, # starts a note), without repeats, in
// order of first appearance. Empty when the list cannot be read.
QStringList ReadAssetList(const QString& path);

// An empty string when `bytes` hold valid content for a file named `name`; otherwise why not.
QString CheckPicture(const QByteArray& bytes, const QString& name);
QString CheckMp3(const QByteArray& bytes);
QString CheckWav(const QByteArray& bytes);

// Dispatches on the extension of `name`; unknown extensions are a failure.
QString CheckContent(const QByteArray& bytes, const QString& name);

}  // namespace varnholt::assets
