// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>

// Finds cues in a recording of the sound server's output by normalised cross-
// correlation with the start of each cue's wave file (same rate, mono).
class CueMatcher {
public:
    // A cue as the player is asked for it, milliseconds from the first cue.
    struct Planned {
        QString name;
        int offsetMs = 0;
    };
    struct Heard {
        QString name;
        qsizetype at = 0; // first sample
        double score = 0;
    };
    struct Result {
        QList<Heard> heard;
        QString failure; // empty when every planned cue was heard, in order
    };

    CueMatcher(int sampleRate, QHash<QString, QList<qint16>> cues);

    // Each planned cue must start near its planned time after the one before, sound
    // more like itself than like any other cue, and be followed by silence once it
    // has ended (so the cue it cut off does not sound on).
    Result match(const QList<qint16> &recording, const QList<Planned> &plan) const;

private:
    qsizetype samples(int ms) const { return qsizetype(ms) * m_sampleRate / 1000; }
    qsizetype templateLength(const QString &name) const;
    double score(const QString &name, const QList<qint16> &recording, qsizetype at) const;
    qsizetype firstIn(const QString &name, const QList<qint16> &recording, qsizetype from,
                      qsizetype to) const;
    QString bestCueAt(const QList<qint16> &recording, qsizetype at) const;
    QString soundAfter(const QList<qint16> &recording, const Heard &cue, qsizetype until) const;
    double ms(qsizetype at) const { return 1000.0 * double(at) / m_sampleRate; }

    int m_sampleRate;
    QHash<QString, QList<qint16>> m_cues;
};
