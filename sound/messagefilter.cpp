// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/messagefilter.h"

#include <QString>
#include <QtGlobal>

#include <mutex>
#include <string_view>

namespace soundmessages {

namespace {

QtMessageHandler previousHandler = nullptr;
thread_local int backendCalls = 0;

void filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (backendCalls > 0 || isSoundCategory(context.category))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

bool isSoundCategory(const char *category)
{
    if (!category)
        return false;
    const std::string_view name(category);
    for (const std::string_view prefix : {"qt.multimedia", "qt.audio", "qt.sound", "pulse"}) {
        if (name.starts_with(prefix))
            return true;
    }
    return false;
}

BackendCall::BackendCall()
{
    ++backendCalls;
}

BackendCall::~BackendCall()
{
    --backendCalls;
}

void installFilter()
{
    static std::once_flag once;
    std::call_once(once, [] { previousHandler = qInstallMessageHandler(filter); });
}

} // namespace soundmessages
