// SPDX-License-Identifier: GPL-3.0-or-later
#include "setformat/regularfile.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Only regular files open; everything else fails at once, without blocking.
class TestRegularFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void regularFileOpensAndReads()
    {
        QTemporaryDir dir;
        QFile out(dir.filePath(QStringLiteral("hi.LST")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("comment\r\n");
        out.close();
        const auto file = openRegularFile(out.fileName());
        QVERIFY(file);
        QCOMPARE(file->readAll(), QByteArray("comment\r\n"));
    }

    // A read stops at its limit, however long the file: a huge file cannot flood memory.
    void readStopsAtItsLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("limit");
        QTest::newRow("shorter than the limit") << 100 << 1000;
        QTest::newRow("exactly the limit") << 1000 << 1000;
        QTest::newRow("one byte over") << 1001 << 1000;
        // more than one read of the loop
        QTest::newRow("far over") << 300'000 << 200'000;
    }

    void readStopsAtItsLimit()
    {
        QFETCH(int, size);
        QFETCH(int, limit);
        QTemporaryDir dir;
        QFile out(dir.filePath(QStringLiteral("hi01.BMP")));
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = char(i * 7);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == size);
        out.close();
        const auto read = readRegularFile(QFile::encodeName(out.fileName()), limit);
        QVERIFY(read);
        QCOMPARE(*read, bytes.left(limit));
    }

    void othersFail_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("fifo") << QStringLiteral("fifo");
        QTest::newRow("device") << QStringLiteral("device");
    }

    void othersFail()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("hi03.BMP"));
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("hi03.BMP")));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("device"))
            path = QStringLiteral("/dev/zero");
        // a FIFO without a writer would block a plain open() here for ever
        QVERIFY(!openRegularFile(path));
    }
};

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
