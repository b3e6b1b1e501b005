// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenreader/screenreadermessages.h"

#include <QtGlobal>

#include <mutex>

namespace screenreadermessages {

namespace {

QtMessageHandler previousHandler = nullptr;

void filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && isLateKeyAnswer(message))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

bool isLateKeyAnswer(const QString &message)
{
    return message.startsWith(u"QSpiApplication::keyEventError") ||
           message.startsWith(
               u"QSpiApplication::notifyKeyboardListenerCallback with no queued key called");
}

void installFilter()
{
    static std::once_flag once;
    std::call_once(once, [] { previousHandler = qInstallMessageHandler(filter); });
}

} // namespace screenreadermessages
