// SPDX-License-Identifier: GPL-3.0-or-later
#include "cuerecording.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int TemplateMs = 40;       // long enough to tell the cues apart, shorter than a cut
constexpr double MinScore = 0.9;     // a clean cue scores ~1, one mixed with another far less
constexpr double NearBest = 0.02;    // a clean start scores > 0.97, a sustain ~0.93
constexpr int EarlyMs = 60;          // a cue may start this much before its planned time
constexpr int LateMs = 200;          // ... or this much after it (timers, stream start-up)
constexpr int PeakMs = 5;            // the best match lies this close to the first good one
constexpr int ReleaseMs = 15;        // the sound server's ramp after a cue's last sample
constexpr qint16 SilenceLevel = 200; // about 0.6 % of full scale

} // namespace

CueMatcher::CueMatcher(int sampleRate, QHash<QString, QList<qint16>> cues)
    : m_sampleRate(sampleRate)
    , m_cues(std::move(cues))
{}

qsizetype CueMatcher::templateLength(const QString &name) const
{
    return std::min(m_cues.value(name).size(), samples(TemplateMs));
}

double CueMatcher::score(const QString &name, const QList<qint16> &recording, qsizetype at) const
{
    const QList<qint16> &cue = m_cues[name];
    const qsizetype length = templateLength(name);
    if (at < 0 || at + length > recording.size() || length == 0)
        return 0;
    double dot = 0;
    double cueEnergy = 0;
    double recordedEnergy = 0;
    for (qsizetype i = 0; i < length; ++i) {
        const double c = cue.at(i);
        const double r = recording.at(at + i);
        dot += c * r;
        cueEnergy += c * c;
        recordedEnergy += r * r;
    }
    const double norm = std::sqrt(cueEnergy * recordedEnergy);
    return norm > 0 ? dot / norm : 0;
}

// The first match about as good as the best in the range: a later repetition of the
// cue matches as well but is not this one, and the sustain of a tonal cue that is
// still sounding matches nearly as well as the start of a new one.
qsizetype CueMatcher::firstIn(const QString &name, const QList<qint16> &recording, qsizetype from,
                              qsizetype to) const
{
    from = std::max<qsizetype>(from, 0);
    double best = 0;
    for (qsizetype at = from; at < to; ++at)
        best = std::max(best, score(name, recording, at));
    const double good = std::max(MinScore, best - NearBest);
    for (qsizetype at = from; at < to; ++at) {
        if (score(name, recording, at) < good)
            continue;
        qsizetype peak = at;
        for (qsizetype next = at + 1; next < at + samples(PeakMs); ++next) {
            if (score(name, recording, next) > score(name, recording, peak))
                peak = next;
        }
        return peak;
    }
    return -1;
}

QString CueMatcher::bestCueAt(const QList<qint16> &recording, qsizetype at) const
{
    QString best;
    double bestScore = -1;
    for (auto it = m_cues.cbegin(); it != m_cues.cend(); ++it) {
        const double s = score(it.key(), recording, at);
        if (s > bestScore) {
            best = it.key();
            bestScore = s;
        }
    }
    return best;
}

QString CueMatcher::soundAfter(const QList<qint16> &recording, const Heard &cue,
                               qsizetype until) const
{
    const qsizetype from = cue.at + m_cues.value(cue.name).size() + samples(ReleaseMs);
    for (qsizetype at = from; at < std::min(until, recording.size()); ++at) {
        if (std::abs(recording.at(at)) > SilenceLevel)
            return QStringLiteral("sound at %1 ms, after %2 from %3 ms had ended")
                .arg(ms(at), 0, 'f', 1)
                .arg(cue.name)
                .arg(ms(cue.at), 0, 'f', 1);
    }
    return {};
}

CueMatcher::Result CueMatcher::match(const QList<qint16> &recording,
                                     const QList<Planned> &plan) const
{
    Result result;
    for (qsizetype i = 0; i < plan.size(); ++i) {
        const Planned &cue = plan.at(i);
        qsizetype from = 0;
        qsizetype to = recording.size();
        if (i > 0) {
            const qsizetype expected =
                result.heard.last().at + samples(cue.offsetMs - plan.at(i - 1).offsetMs);
            from = std::max(expected - samples(EarlyMs), result.heard.last().at + 1);
            to = expected + samples(LateMs);
        }
        const qsizetype at = firstIn(cue.name, recording, from, to);
        if (at < 0) {
            result.failure = QStringLiteral("cue %1 (%2) not heard between %3 and %4 ms")
                                 .arg(i + 1)
                                 .arg(cue.name)
                                 .arg(ms(from), 0, 'f', 1)
                                 .arg(ms(to), 0, 'f', 1);
            return result;
        }
        const QString heard = bestCueAt(recording, at);
        if (heard != cue.name) {
            result.failure = QStringLiteral("cue %1: %2 heard at %3 ms, not %4")
                                 .arg(i + 1)
                                 .arg(heard)
                                 .arg(ms(at), 0, 'f', 1)
                                 .arg(cue.name);
            return result;
        }
        if (!result.heard.isEmpty()) {
            result.failure = soundAfter(recording, result.heard.last(), at - samples(2));
            if (!result.failure.isEmpty())
                return result;
        }
        result.heard.append({cue.name, at, score(cue.name, recording, at)});
    }
    if (!result.heard.isEmpty())
        result.failure = soundAfter(recording, result.heard.last(), recording.size());
    return result;
}
