// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// A RIFF/WAVE file's format and its sample data, as stored.
struct WaveFile {
    int format = 0; // 1 for PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArray data;

    // The data as 16-bit samples; empty unless the file holds 16-bit PCM.
    QList<qint16> samples() const;
};

// Reads a RIFF/WAVE file; nothing if its chunk structure is broken or has no
// format or data chunk.
std::optional<WaveFile> readWave(const QByteArray &bytes);
