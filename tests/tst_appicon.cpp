// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon built into the program is the drawing scaled the way the icon
// theme's pictures are, at every size desktops ask for.
#include "resources/iconsizes.h"
#include "resources/pictures.h"
#include "startup/startup.h"

#include <QIcon>
#include <QImage>
#include <QTest>

class TestAppIcon : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void prebuiltIconIsTheScaledDrawing_data();
    void prebuiltIconIsTheScaledDrawing();
};

void TestAppIcon::prebuiltIconIsTheScaledDrawing_data()
{
    QTest::addColumn<int>("size");
    for (const int size : IconSizes::Sizes)
        QTest::addRow("%d", size) << size;
}

void TestAppIcon::prebuiltIconIsTheScaledDrawing()
{
    QFETCH(int, size);
    const QIcon icon = startup::applicationIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage built = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage drawing(QString::fromLatin1(Pictures::MainIcon));
    QCOMPARE(built, IconSizes::scaled(drawing, size));
}

QTEST_MAIN(TestAppIcon)
#include "tst_appicon.moc"
