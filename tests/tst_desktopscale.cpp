// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's scale turned into whole device pixels: which variables the program
// sets before Qt starts, for what the user and the desktop have set.
#include "startup/desktopscale.h"

#include <QTest>

using desktopscale::Environment;
using desktopscale::Settings;

namespace {

using Optional = std::optional<QByteArray>;

Optional unset()
{
    return std::nullopt;
}

} // namespace

Q_DECLARE_METATYPE(Optional)

class TestDesktopScale : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void integerSettings_data();
    void integerSettings();
};

void TestDesktopScale::integerSettings_data()
{
    QTest::addColumn<Optional>("qtScaleFactor");
    QTest::addColumn<Optional>("gdkScale");
    QTest::addColumn<Optional>("enableHighDpiScaling");
    QTest::addColumn<Optional>("setScaleFactor");
    QTest::addColumn<Optional>("setEnableHighDpiScaling");

    // Nothing set: the screen's own factor (rounded down by Qt) decides.
    QTest::newRow("nothing set") << unset() << unset() << unset() << unset() << unset();
    QTest::newRow("user turns scaling off")
        << unset() << unset() << Optional("0") << unset() << unset();
    // QT_SCALE_FACTOR, rounded down to a whole factor of at least 1.
    QTest::newRow("Qt factor 2") << Optional("2") << unset() << unset() << Optional("2") << unset();
    QTest::newRow("Qt factor 1.5")
        << Optional("1.5") << unset() << unset() << Optional("1") << unset();
    QTest::newRow("Qt factor 2.99")
        << Optional(" 2.99 ") << unset() << unset() << Optional("2") << unset();
    QTest::newRow("Qt factor 0.5")
        << Optional("0.5") << unset() << unset() << Optional("1") << unset();
    QTest::newRow("Qt factor not a number")
        << Optional("big") << Optional("2") << unset() << unset() << unset();
    // Qt's own factor wins over GTK's.
    QTest::newRow("Qt and GDK factors")
        << Optional("1.5") << Optional("3") << unset() << Optional("1") << unset();
    // GDK_SCALE stands in for the screen's density, which is then not counted again,
    // unless the user said otherwise.
    QTest::newRow("GDK factor 2") << unset() << Optional("2") << unset() << Optional("2")
                                  << Optional("0");
    QTest::newRow("GDK factor, user scaling on")
        << unset() << Optional("2") << Optional("1") << Optional("2") << unset();
    QTest::newRow("GDK factor not a number")
        << unset() << Optional("x") << unset() << unset() << unset();
}

void TestDesktopScale::integerSettings()
{
    QFETCH(Optional, qtScaleFactor);
    QFETCH(Optional, gdkScale);
    QFETCH(Optional, enableHighDpiScaling);
    QFETCH(Optional, setScaleFactor);
    QFETCH(Optional, setEnableHighDpiScaling);

    const Settings settings =
        desktopscale::integerSettings(Environment{qtScaleFactor, gdkScale, enableHighDpiScaling});
    QCOMPARE(settings.qtScaleFactor, setScaleFactor);
    QCOMPARE(settings.enableHighDpiScaling, setEnableHighDpiScaling);
}

QTEST_APPLESS_MAIN(TestDesktopScale)
#include "tst_desktopscale.moc"
