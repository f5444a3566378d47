// A private PulseAudio server for the tests where sound must really reach
// one: a null sink "speakers" in a runtime folder of the test's own, killed
// and started again at will on the same socket, and asked what streams it
// plays with pactl.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testing_support {

class PulseServer {
public:
    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // pulseaudio and pactl are installed.
    static bool available();

    // Starts a new server process on the socket and waits until it answers.
    bool start();
    // Ends the server as a crash does (SIGKILL): its clients lose it at once.
    void kill();
    bool running() const { return server_.state() != QProcess::NotRunning; }

    // The environment in which a client finds this server and no other:
    // XDG_RUNTIME_DIR (its socket is pulse/native there) and HOME.
    QProcessEnvironment clientEnvironment() const;
    // The runtime folder; its pulse/native is the socket.
    QString runtimeFolder() const { return runtime_.path(); }

    // pactl with these arguments; its output, or a null string when it failed.
    QString pactl(const QStringList& args) const;
    // The sink each playback stream plays on, by name, one per stream.
    QStringList streamSinks() const;
    // Waits until a playback stream plays (on `sink`, when given); the
    // milliseconds that took, or -1 when none came within `ms`.
    int waitForStream(int ms, const QString& sink = QString()) const;
    // Adds a null sink; makes a sink the default output.
    bool addSink(const QString& name) const;
    bool setDefaultSink(const QString& name) const;

private:
    QTemporaryDir runtime_, home_;
    QProcess server_;
};

}  // namespace testing_support
