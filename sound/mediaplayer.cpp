// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/mediaplayer.h"

#include "sound/cuebackend.h"
#include "sound/messagefilter.h"

#include <QFileInfo>
#include <QPluginLoader>

MediaPlayer::MediaPlayer(QObject *parent)
    : QObject(parent)
{}

bool MediaPlayer::open()
{
    close();
    const QFileInfo file(m_fileName);
    if (!file.isFile() || !file.isReadable())
        return false;
    m_open = true;
    return true;
}

bool MediaPlayer::play()
{
    if (!m_open)
        return false;
    if (m_backend) {
        const soundmessages::BackendCall call;
        m_backend->play(QFileInfo(m_fileName).absoluteFilePath());
    }
    return true;
}

void MediaPlayer::close()
{
    if (m_backend && m_open) {
        const soundmessages::BackendCall call;
        m_backend->stop();
    }
    m_open = false;
}

bool MediaPlayer::loadBackend(const QString &pluginFile)
{
    if (m_backend)
        return true;
    soundmessages::installFilter();
    QPluginLoader loader(QFileInfo(pluginFile).absoluteFilePath());
    QObject *root = nullptr;
    {
        const soundmessages::BackendCall call;
        root = loader.instance();
    }
    m_backend = qobject_cast<CueBackend *>(root);
    if (!m_backend) {
        m_error =
            root ? QStringLiteral("%1 is no cue back-end").arg(pluginFile) : loader.errorString();
        return false;
    }
    m_error.clear();
    return true;
}
