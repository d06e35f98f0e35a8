// Runs the real program as a script would: given arguments, a clean environment without a
// display, no terminal on standard input, and its output and exit status collected.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>

namespace vellorin::testing {

struct ProgramRun {
    int exitCode = -1;
    bool exitedNormally = false;
    std::string out;  // standard output
    std::string err;  // standard error
};

// `extraEnvironment` holds NAME=value entries added to a minimal environment (PATH, HOME in the
// test's home, LC_ALL=C.UTF-8); DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are never set.
inline ProgramRun runProgram(const QStringList& arguments, const QStringList& extraEnvironment = {},
                             const QByteArray& input = {}) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("HOME"), qEnvironmentVariable("HOME"));
    for (const QString& entry : extraEnvironment)
        environment.insert(entry.section(QLatin1Char('='), 0, 0),
                           entry.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELLORIN_PROGRAM), arguments);
    ProgramRun run;
    if (!process.waitForStarted(10000))
        return run;
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    run.exitedNormally = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

}  // namespace vellorin::testing
