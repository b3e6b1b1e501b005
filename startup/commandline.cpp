// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/commandline.h"

#include "config-quadrelle.h"

namespace commandline {

QString usage()
{
    return QStringLiteral(
        "Usage: quadrelle [-h | --help] [-v | --version]\n"
        "The 15 puzzle with pictures. It starts with the picture set \"hi\" of the folder\n"
        "it is started in; the menu entry starts it in the folder of the bundled set.\n"
        "\n"
        "Options:\n"
        "  -h, --help     Show this help and exit.\n"
        "  -v, --version  Show the version and exit.\n"
        "Qt's own options, such as -platform or -display, are understood as well.\n");
}

QString versionText()
{
    return QStringLiteral("quadrelle %1\n").arg(QLatin1StringView(config::Version));
}

std::optional<QString> earlyAnswer(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help"))
            return usage();
        if (argument == QLatin1String("-v") || argument == QLatin1String("--version"))
            return versionText();
    }
    return std::nullopt;
}

std::optional<QString> leftOverError(const QStringList &arguments)
{
    if (arguments.size() <= 1)
        return std::nullopt;
    const QString &first = arguments.at(1);
    const QString reason = first.startsWith(u'-')
                               ? QStringLiteral("quadrelle: unknown option '%1'\n").arg(first)
                               : QStringLiteral("quadrelle: unexpected argument '%1'\n").arg(first);
    return reason + usage();
}

} // namespace commandline
