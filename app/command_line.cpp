// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "app/command_line.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>
#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

#include "core/version.h"

namespace dravik {

namespace {

enum ExitCode : int { kExitSuccess = 0, kExitNoDisplay = 1, kExitUsage = 2 };

// The toolkit's own options, which QApplication takes out of the arguments itself; listed so
// that they are not refused, hidden so that --help shows only the program's.
struct ToolkitOption {
    const char *name;
    bool takesValue;
};
constexpr ToolkitOption kToolkitOptions[] = {
    {"style", true},         {"stylesheet", true},      {"widgetcount", false},       {"reverse", false},
    {"qmljsdebugger", true}, {"platform", true},        {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},        {"qwindowgeometry", true}, {"qwindowicon", true},        {"qwindowtitle", true},
    {"session", true},       {"display", true},         {"geometry", true},           {"dialogs", true},
    {"fontengine", true},
};

void Print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

bool RunsAsRoot()
{
#if defined(Q_OS_UNIX)
    return geteuid() == 0;
#else
    return false;
#endif
}

// Where the toolkit would look for a display and find none, it aborts with an advice to
// reinstall; say what is really missing instead.
bool HasNoDisplay(bool platformChosen)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (platformChosen || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return false;
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    Q_UNUSED(platformChosen)
    return false;
#endif
}

int NoDisplay()
{
    Print(stderr,
          QStringLiteral(
              "Dravik needs a graphical display (X11 or Wayland); without one, run it on a "
              "virtual display: install the xvfb and xauth packages (%1apt-get update && %1apt-get install xvfb "
              "xauth), then: "
              "xvfb-run dravik\n")
              .arg(RunsAsRoot() ? QString() : QStringLiteral("sudo ")));
    return kExitNoDisplay;
}

} // namespace

std::optional<int> HandleCommandLine(int argc, char **argv)
{
    // The usual start, from a desktop: no arguments, nothing to parse.
    if (argc <= 1) {
        if (HasNoDisplay(false))
            return NoDisplay();
        return std::nullopt;
    }
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Finds the code that lights a seven-segment LED digit: click its segments in the window\n"
                       "and read the number in decimal, hexadecimal and binary. The toolkit's own options\n"
                       "(-platform, -style ...) are accepted too. See man dravik."));
    // The toolkit's options are single-dash words ("-platform offscreen").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    for (const ToolkitOption &toolkit : kToolkitOptions) {
        QCommandLineOption option(QString::fromLatin1(toolkit.name));
        if (toolkit.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QString program = QStringLiteral("dravik");
    if (!parser.parse(arguments)) {
        // The parser names an unknown option without its dashes: name it as it was typed.
        QString error = parser.errorText();
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString &name = unknown.front();
            QString typed = QStringLiteral("--") + name;
            for (const QString &argument : arguments.mid(1))
                if (argument.section(QLatin1Char('='), 0, 0) == QStringLiteral("-") + name ||
                    argument.section(QLatin1Char('='), 0, 0) == QStringLiteral("--") + name)
                    typed = argument.section(QLatin1Char('='), 0, 0);
            error = QStringLiteral("Unknown option '%1'.").arg(typed);
        }
        Print(stderr, program + QStringLiteral(": ") + error + QStringLiteral(" (dravik --help lists the options)\n"));
        return kExitUsage;
    }
    if (parser.isSet(help)) {
        // Without an application object the parser cannot know the program's name.
        Print(stdout, parser.helpText().replace(QStringLiteral("<executable_name>"), program));
        return kExitSuccess;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("Dravik %1\n").arg(QLatin1String(Version)));
        return kExitSuccess;
    }
    if (!parser.positionalArguments().isEmpty()) {
        Print(stderr, program + QStringLiteral(": unexpected argument '") + parser.positionalArguments().first() +
                          QStringLiteral("': the window opens no file (dravik --help lists the options)\n"));
        return kExitUsage;
    }
    // A display named on the command line is one too.
    if (HasNoDisplay(parser.isSet(QStringLiteral("platform")) || parser.isSet(QStringLiteral("display"))))
        return NoDisplay();
    return std::nullopt;
}

} // namespace dravik
