// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <optional>

namespace files {

// Why a file could not be opened or read. Each caller words it for its own readers.
struct FileError {
    enum class Kind {
        None,
        Missing,    // no such file
        NotRegular, // a folder, a FIFO, a device...: refused before a byte is read
        CannotOpen, // the system would not open it; code says why
        TooLarge,   // more bytes than the read's limit (see Limit)
        CutOff,     // it ended before the size it had when it was opened
        CannotRead, // a read failed; code says why
    };

    Kind kind = Kind::None;
    int code = 0; // the system's error number, for Missing, CannotOpen and CannotRead

    // The system's words for code, as Qt gives them.
    QString systemText() const;
};

// What a read takes of a file that holds more than its limit, or changes while read.
enum class Limit {
    // The first limit bytes, or fewer when the file ends first; the rest is never read.
    // A caller that must know whether the file went on asks for one byte more.
    Prefix,
    // The whole file, or TooLarge when it holds more than limit bytes: when it is
    // opened or, having grown since, when it is read.
    Whole,
    // The bytes the file held when it was opened, none it gains after: TooLarge when
    // those are more than limit, CutOff when it ends before them.
    AsOpened,
};

// A file opened for reading only when it is a regular file. Anything else fails at
// once and the open itself never waits: not for a FIFO's writer, nor on a device, so
// no file a user can name holds the program up before a byte is read.
class RegularFile {
public:
    // The file at nativePath, the bytes the file system knows it by.
    explicit RegularFile(const QByteArray &nativePath);
    // The file called name in the open folder, never through a symbolic link: a name
    // the program made there itself.
    RegularFile(int folder, const QByteArray &name);
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // Why opening or the last read failed.
    FileError error() const { return m_error; }

    // Reads on from where the file stands (its start, once opened), within limit as kind
    // says; nothing, with error() set, when the file is not open or the read fails.
    // Prefix and Whole end where the reads end, not at the size the file states: a
    // file in /proc states 0.
    std::optional<QByteArray> read(qsizetype limit, Limit kind);

    // A QFile that owns the descriptor, for a reader that streams the file; nothing
    // when the file is not open.
    std::unique_ptr<QFile> toQFile();

private:
    void adopt(int fd);
    std::optional<QByteArray> failed(FileError::Kind kind, int code = 0);

    int m_fd = -1;
    qint64 m_openedSize = 0;
    FileError m_error;
};

// The regular file at path as a QFile open for reading, or nothing (see RegularFile).
std::unique_ptr<QFile> openRegularFile(const QString &path);

} // namespace files
