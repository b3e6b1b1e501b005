// SPDX-License-Identifier: GPL-3.0-or-later
// quadrelle-mkset: makes a picture set for the game from any picture.

#include "mkset/commandline.h"
#include "mkset/pictureset.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

int fail(const QString &reason)
{
    QString line = reason;
    line.replace(u'\n', u' ');
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 line.toLocal8Bit().constData());
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char *argv[])
{
    // A core application is enough to read and write pictures: no display needed at build time.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quadrelle-mkset"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUADRELLE_VERSION));

    // argv as it came: arguments() would turn bytes that are not UTF-8 into U+FFFD
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    const mkset::CommandLine commandLine = mkset::parseCommandLine(arguments);
    switch (commandLine.action) {
    case mkset::CommandLine::Action::ShowHelp:
        std::fputs(qPrintable(commandLine.text), stdout);
        return EXIT_SUCCESS;
    case mkset::CommandLine::Action::ShowVersion:
        std::printf("quadrelle-mkset %s\n", QUADRELLE_VERSION);
        return EXIT_SUCCESS;
    case mkset::CommandLine::Action::Fail:
        return fail(commandLine.text);
    case mkset::CommandLine::Action::Make:
        break;
    }
    QString error;
    if (!mkset::makePictureSet(commandLine.request, &error))
        return fail(error);
    return EXIT_SUCCESS;
}
