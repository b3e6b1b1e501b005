// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/mediaplayer.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

MediaPlayer::MediaPlayer(QObject *parent)
    : QObject(parent)
{}

bool MediaPlayer::open()
{
    close();
    const QFileInfo file(m_fileName);
    if (!file.isFile() || !file.isReadable())
        return false;
    if (!m_effect)
        m_effect = new QSoundEffect(this);
    m_effect->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    m_open = true;
    return true;
}

bool MediaPlayer::play()
{
    if (!m_open)
        return false;
    // Queued until the sample has loaded; an unplayable file ends in an error status
    // that nobody waits for.
    m_effect->play();
    return true;
}

void MediaPlayer::close()
{
    if (m_effect)
        m_effect->stop();
    m_open = false;
}
