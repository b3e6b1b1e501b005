// SPDX-License-Identifier: GPL-3.0-or-later
// quadrelle-mkset: makes a picture set for the game from any picture.

#include "mkset/commandline.h"
#include "mkset/pictureset.h"

#include "config-quadrelle.h"

#include <QGuiApplication>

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
    // argv as it came, before the application takes Qt's own options out of it:
    // arguments() would turn bytes that are not UTF-8 into U+FFFD
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    // A GUI application, for the fonts an SVG's text is drawn in, on the platform that
    // needs no display: the tool runs at build time and over ssh as well. Setting up a
    // platform that shows nothing has nothing to tell the user (Qt would only note that
    // XDG_RUNTIME_DIR is unset, a folder the tool never uses), so its notes are dropped.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(previous);
    QCoreApplication::setApplicationName(QStringLiteral("quadrelle-mkset"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(config::Version));

    const mkset::CommandLine commandLine = mkset::parseCommandLine(arguments);
    switch (commandLine.action) {
    case mkset::CommandLine::Action::ShowHelp:
        std::fputs(qPrintable(commandLine.text), stdout);
        return EXIT_SUCCESS;
    case mkset::CommandLine::Action::ShowVersion:
        std::printf("quadrelle-mkset %s\n", config::Version);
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
