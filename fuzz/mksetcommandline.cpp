// SPDX-License-Identifier: GPL-3.0-or-later
// The set maker's command line on any arguments (the input split at NUL bytes): it
// fails with a reason or makes a request whose paths and name are bytes it was given.
#include "check.h"
#include "mkset/commandline.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv); // the help text names the program
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<QByteArray> arguments{QByteArray("quadrelle-mkset")};
    arguments += input.split('\0');
    const mkset::CommandLine line = mkset::parseCommandLine(arguments);

    const auto given = [&](const QByteArray &bytes) {
        return std::any_of(arguments.cbegin() + 1, arguments.cend(),
                           [&](const QByteArray &argument) { return argument.endsWith(bytes); });
    };
    switch (line.action) {
    case mkset::CommandLine::Action::Fail:
        FUZZ_CHECK(!line.text.isEmpty());
        break;
    case mkset::CommandLine::Action::ShowHelp:
        FUZZ_CHECK(line.text.contains(QLatin1String("--tile-size")));
        break;
    case mkset::CommandLine::Action::ShowVersion:
        break;
    case mkset::CommandLine::Action::Make:
        FUZZ_CHECK(arguments.contains(line.request.picturePath));
        FUZZ_CHECK(line.request.picturePath.contains(line.request.name) ||
                   arguments.contains(line.request.name));
        FUZZ_CHECK(line.request.folder == "." || given(line.request.folder));
        break;
    }
    return 0;
}
