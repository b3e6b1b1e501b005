// SPDX-License-Identifier: GPL-3.0-or-later
// Adds won games to the records in a folder, as a game that ends does: one write each.
// recordwriter FOLDER PICTURE COUNT [SIDE]: COUNT wins on the pictures PICTURE-0,
// PICTURE-1, ... in 60 s and 10 moves, on boards of SIDE (4 unless given), each with its
// solve of twelve moves (solvelogs::walkedBack seeded with the win's number). Exits 1
// with the failure on standard error.
#include "fixtures/solvelogs.h"
#include "records/recordstore.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: recordwriter FOLDER PICTURE COUNT [SIDE]\n");
        return 2;
    }
    records::RecordStore store(QString::fromLocal8Bit(argv[1]));
    const QString picture = QString::fromLocal8Bit(argv[2]);
    const int count = std::atoi(argv[3]);
    const int side = argc == 5 ? std::atoi(argv[4]) : 4;
    const QDateTime date = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("%1-%2").arg(picture).arg(i);
        const records::Win win{name, 60, 10, date, false, false, side};
        const records::SaveResult saved = store.add({name, false, records::Outcome::Won, win, side,
                                                     solvelogs::walkedBack(side, 12, 150, i)});
        if (saved.failure != records::SaveFailure::None) {
            std::fprintf(stderr, "failure %d: %s\n", int(saved.failure),
                         saved.error.toLocal8Bit().constData());
            return 1;
        }
        if (!saved.setAsideAs.isEmpty())
            std::printf("set aside as %s\n", saved.setAsideAs.toLocal8Bit().constData());
    }
    return 0;
}
