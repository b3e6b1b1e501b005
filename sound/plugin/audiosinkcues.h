// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/cuebackend.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QHash>
#include <QObject>

class QAudioSink;
class QBuffer;

// The sound back-end on Qt Multimedia: each cue is read once and kept, and every play
// streams it from its start through a fresh audio output, closing the one before.
class AudioSinkCues : public QObject, public CueBackend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CueBackend_iid)
    Q_INTERFACES(CueBackend)
public:
    explicit AudioSinkCues(QObject *parent = nullptr);

    void play(const QString &file) override;
    void stop() override;

private:
    struct Cue {
        QAudioFormat format;
        QByteArray pcm;
    };

    const Cue *cueFor(const QString &file);

    QHash<QString, Cue> m_cues;
    QAudioSink *m_sink = nullptr;
    QBuffer *m_source = nullptr;
};
