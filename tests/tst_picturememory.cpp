// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturesets/photoloader.h"

#include <QByteArrayList>
#include <QTest>

#include <memory>
#include <thread>

#include <malloc.h>

namespace {

// What the allocator holds from the system, in arenas and in mappings of their own.
qint64 heldBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<qint64>(info.arena + info.hblkhd);
}

struct Blocks {
    int size = 0;
    int count = 0;
    qint64 bytes() const { return qint64{size} * count; }
};

QByteArrayList allocate(Blocks blocks, char fill)
{
    QByteArrayList made;
    for (int i = 0; i < blocks.count; ++i)
        made.append(QByteArray(blocks.size, fill));
    return made;
}

// Reads on a thread of its own as a reader does: the picture's blocks, then the ones
// it hands on (tiles cut from it), and frees the picture there. Returns those handed on.
QByteArrayList readOnAThread(Blocks picture, Blocks handedOn)
{
    QByteArrayList kept;
    std::thread reader([picture, handedOn, &kept] {
        QByteArrayList decoded = allocate(picture, 'p');
        kept = allocate(handedOn, 't');
        decoded.clear();
    });
    reader.join();
    return kept;
}

} // namespace

Q_DECLARE_METATYPE(Blocks)

// Memory that a reading thread frees goes back to the system, however large the blocks
// freed before: no thread's arena keeps a picture it has let go of.
class TestPictureMemory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer's allocator stands in for glibc's");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        QSKIP("the address sanitizer's allocator stands in for glibc's");
#endif
#endif
        // a large picture freed, as at a photo's load: glibc raises its thresholds
        QByteArray(24 << 20, 'p').clear();
        // the window's photo loader, made before any photo is read, sets the allocator
        m_loader = std::make_unique<PhotoLoader>();
    }

    void freedBlocksGoBack_data()
    {
        QTest::addColumn<Blocks>("picture");
        QTest::addColumn<Blocks>("handedOn");
        // its sixteen tiles lie above it in the arena, so it is not at the arena's top
        QTest::newRow("a photo, its tiles kept") << Blocks{8 << 20, 1} << Blocks{100 << 10, 16};
        QTest::newRow("sixteen tile pictures") << Blocks{1 << 20, 16} << Blocks{};
        QTest::newRow("rows under the mapping size") << Blocks{64 << 10, 64} << Blocks{};
    }

    void freedBlocksGoBack()
    {
        QFETCH(Blocks, picture);
        QFETCH(Blocks, handedOn);
        const qint64 before = heldBytes();
        const QByteArrayList kept = readOnAThread(picture, handedOn);
        const qint64 held = heldBytes() - before - handedOn.bytes();
        QCOMPARE_LT(held, qint64{64 << 10});
    }

private:
    std::unique_ptr<PhotoLoader> m_loader;
};

QTEST_GUILESS_MAIN(TestPictureMemory)
#include "tst_picturememory.moc"
