// SPDX-License-Identifier: GPL-3.0-or-later
// A test program whose one test lacks what it needs, for tst_skiporfail.sh: skipped
// with the reason, or failed where every test must run.
#include "fixtures/skiporfail.h"

#include <QObject>
#include <QTest>

class SkipOrFailProbe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lacksWhatItNeeds() { SKIP_OR_FAIL("the probe lacks what it needs"); }
};

QTEST_APPLESS_MAIN(SkipOrFailProbe)
#include "skiporfailprobe.moc"
