#include "tests/support/pulse_server.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace testing_support {

PulseServer::PulseServer()
{
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

PulseServer::~PulseServer()
{
    kill();
}

bool PulseServer::available()
{
    return !QStandardPaths::findExecutable("pulseaudio").isEmpty() &&
           !QStandardPaths::findExecutable("pactl").isEmpty();
}

QProcessEnvironment PulseServer::clientEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("PULSE_SERVER");
    env.insert("XDG_RUNTIME_DIR", runtime_.path());
    env.insert("HOME", home_.path());
    return env;
}

bool PulseServer::start()
{
    if (running())
        return true;
    QProcessEnvironment env = clientEnvironment();
    // No display and no session bus to look for: a server started beside an
    // X display would have dbus-launch start a bus.
    env.remove("DISPLAY");
    env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    server_.setProcessEnvironment(env);
    server_.setStandardOutputFile(QProcess::nullDevice());
    server_.setStandardErrorFile(QProcess::nullDevice());
    // The server ends with the test, however the test ends.
    server_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    server_.start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "--use-pid-file=no",
                                 "--load=module-native-protocol-unix", "--load=module-null-sink sink_name=speakers"});
    if (!server_.waitForStarted(5000))
        return false;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000 && running()) {
        if (!pactl({"info"}).isNull())
            return true;
        QThread::msleep(20);
    }
    return false;
}

void PulseServer::kill()
{
    if (!running())
        return;
    server_.kill();
    server_.waitForFinished(5000);
}

QString PulseServer::pactl(const QStringList& args) const
{
    QProcess p;
    p.setProcessEnvironment(clientEnvironment());
    p.start("pactl", args);
    if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    return out.isNull() ? QString("") : out;  // empty, not null: it answered
}

QStringList PulseServer::streamSinks() const
{
    // "index name ..." of the sinks, then "index sink client driver format"
    // of the streams.
    QMap<QString, QString> sinkNames;
    for (const QString& line : pactl({"list", "short", "sinks"}).split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split('\t');
        if (f.size() > 1)
            sinkNames[f[0]] = f[1];
    }
    QStringList sinks;
    for (const QString& line : pactl({"list", "short", "sink-inputs"}).split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split('\t');
        if (f.size() > 1)
            sinks << sinkNames.value(f[1], f[1]);
    }
    return sinks;
}

int PulseServer::waitForStream(int ms, const QString& sink) const
{
    QElapsedTimer t;
    t.start();
    do {
        const QStringList sinks = streamSinks();
        if (sink.isEmpty() ? !sinks.isEmpty() : sinks.contains(sink))
            return static_cast<int>(t.elapsed());
        QThread::msleep(5);
    } while (t.elapsed() < ms);
    return -1;
}

bool PulseServer::addSink(const QString& name) const
{
    return !pactl({"load-module", "module-null-sink", "sink_name=" + name}).isEmpty();
}

bool PulseServer::setDefaultSink(const QString& name) const
{
    return !pactl({"set-default-sink", name}).isNull();
}

}  // namespace testing_support
