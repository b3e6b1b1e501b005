// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class CueBackend;

// Plays one wave file at a time in the background. Opening a new file closes the one
// left open, which cuts off a cue that is still sounding.
//
// Until a back-end has been loaded the player is a silent stand-in: it opens and
// "plays" files as usual, but nothing is heard.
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

    // Loads the sound back-end from the plugin file and keeps the sound libraries'
    // messages off the terminal from then on. False, and still silent, when the
    // plugin cannot be loaded; the reason is in errorString().
    bool loadBackend(const QString &pluginFile);
    bool hasBackend() const { return m_backend != nullptr; }
    QString errorString() const { return m_error; }

private:
    QString m_fileName;
    QString m_error;
    CueBackend *m_backend = nullptr; // owned by the plugin loader's root object
    bool m_open = false;
};
