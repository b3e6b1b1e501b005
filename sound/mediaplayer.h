// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QSoundEffect;

// Plays one wave file at a time in the background. Opening a new file closes the one
// left open, which cuts off a cue that is still sounding.
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit MediaPlayer(QObject *parent = nullptr);

    void setFileName(const QString &fileName) { m_fileName = fileName; }
    QString fileName() const { return m_fileName; }

    // False when the file is missing or unreadable; the player then holds nothing.
    bool open();
    // Starts playback from the beginning and returns at once.
    bool play();
    void close();
    bool isOpen() const { return m_open; }

private:
    QString m_fileName;
    QSoundEffect *m_effect = nullptr; // made at the first cue, not at start-up
    bool m_open = false;
};
