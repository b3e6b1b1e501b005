#pragma once

#include <QColor>
#include <QDir>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

class Image;

// A folder of tile pictures for the tests, made the current directory while the
// fixture lives, as the game looks its pictures up there.
class PictureSetFixture {
public:
    PictureSetFixture();
    ~PictureSetFixture();
    PictureSetFixture(const PictureSetFixture &) = delete;
    PictureSetFixture &operator=(const PictureSetFixture &) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // A one-colour picture of the given size for tile t of set base.
    void writeTile(const QString &base, int tile, const QColor &colour, QSize size = QSize(40, 30));
    void writeSet(const QString &base, int hueOffset = 0);
    void writeFile(const QString &name, const QByteArray &bytes);

    // The colour tile t shows for set base.
    static QColor tileColour(int tile, int hueOffset = 0);
    // The colour in the middle of the picture a tile shows.
    static QColor centreColour(const Image *image);

private:
    QTemporaryDir m_dir;
    QString m_previousCurrent;
};
