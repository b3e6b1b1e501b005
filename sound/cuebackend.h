// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtPlugin>

// What the cue player asks of the sound back-end, which lives in a plugin so that the
// program starts without loading the sound libraries.
class CueBackend {
public:
    virtual ~CueBackend() = default;

    // Starts the wave file from its beginning and returns at once; the cue still
    // sounding is cut off. Failures only mean that nothing is heard.
    virtual void play(const QString &file) = 0;
    // Cuts off the cue still sounding, if any.
    virtual void stop() = 0;
};

#define CueBackend_iid "io.github.quadrelle.CueBackend/1"
Q_DECLARE_INTERFACE(CueBackend, CueBackend_iid)
