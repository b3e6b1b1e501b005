// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/tiledirectory.h"

#include <QTest>

using K = ComponentKind;

class TestTileDirectory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recordsTheFirstSixteenOfEachKind();
    void passesOverOtherComponents();
};

void TestTileDirectory::recordsTheFirstSixteenOfEachKind()
{
    // twenty panels with a label and an image after each of the first sixteen
    std::vector<K> kinds;
    for (int n = 0; n < 16; ++n)
        kinds.insert(kinds.end(), {K::Panel, K::Label, K::Image});
    kinds.insert(kinds.end(), {K::Panel, K::Panel, K::Image, K::Label, K::Panel});
    const TileDirectory d = buildTileDirectory(kinds);
    for (int t = 0; t < 16; ++t) {
        QCOMPARE(d.panels[t], std::uint8_t(3 * t));
        QCOMPARE(d.labels[t], std::uint8_t(3 * t + 1));
        QCOMPARE(d.images[t], std::uint8_t(3 * t + 2));
    }
}

void TestTileDirectory::passesOverOtherComponents()
{
    std::vector<K> kinds = {K::Other, K::Other};
    for (int n = 0; n < 16; ++n)
        kinds.insert(kinds.end(), {K::Image, K::Other, K::Label, K::Panel});
    const TileDirectory d = buildTileDirectory(kinds);
    QCOMPARE(d.images[0], std::uint8_t(2));
    QCOMPARE(d.labels[0], std::uint8_t(4));
    QCOMPARE(d.panels[0], std::uint8_t(5));
    QCOMPARE(d.panels[15], std::uint8_t(2 + 4 * 15 + 3));
}

QTEST_APPLESS_MAIN(TestTileDirectory)
#include "tst_tiledirectory.moc"
