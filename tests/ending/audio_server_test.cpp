// Sound against a real PulseAudio server that goes away and comes back: the
// next sound after its return reaches the new server; while it is away the
// program stays silent, answers at once and warns once an outage; a program
// started before any server plays once one is there; a new default output
// is followed. The player is a child copy of this executable (the sound
// card is once per process), driven line by line on its standard input.
#include "tests/ending/ending.h"
#include "platform/audio_device.h"
#include "platform/platform.h"
#include "tests/support/pulse_server.h"
#include "tests/support/wav_bytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using testing_support::PulseServer;

namespace {

int g_outageWarnings = 0;

}  // namespace

namespace ending_test {

// The child: "play PATH" opens and plays a file as the screens do and says
// how long the window thread took; "warnings" says how many outage
// warnings were written; "quit" ends the sound and the process.
int runPlayer(int argc, char** argv)
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg && text.startsWith("No sound:"))
            ++g_outageWarnings;
        std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QCoreApplication app(argc, argv);
    platform::Platform& p = platform::real();
    platform::systemAudioDevice();
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.rfind("play ", 0) == 0) {
            QElapsedTimer t;
            t.start();
            p.mciSendString("CLOSE x");
            p.mciSendString("OPEN " + line.substr(5) + " TYPE mpegvideo ALIAS x");
            p.mciSendString("PLAY x");
            std::printf("played %lld\n", static_cast<long long>(t.nsecsElapsed() / 1000));
        } else if (line == "warnings") {
            std::printf("warnings %d\n", g_outageWarnings);
        } else if (line == "quit") {
            break;
        }
        std::fflush(stdout);
    }
    platform::shutdownAudio();
    return 0;
}

}  // namespace ending_test

namespace {

// Two and a half seconds of a 440 Hz tone.
QByteArray toneWav()
{
    return QByteArray::fromStdString(testing_support::toneWav(2.5, 440, 8000));
}

class Player {
public:
    explicit Player(const QProcessEnvironment& env)
    {
        QFile f(dir.filePath("tone.wav"));
        f.open(QIODevice::WriteOnly);
        f.write(toneWav());
        f.close();
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(ending_test::self(), {"--child", "player"});
        process.waitForStarted(5000);
    }
    ~Player()
    {
        if (process.state() != QProcess::NotRunning) {
            process.write("quit\n");
            if (!process.waitForFinished(5000))
                process.kill();
        }
    }
    // Sends a line; the child's answer.
    std::string ask(const std::string& line)
    {
        process.write(QByteArray::fromStdString(line + "\n"));
        QElapsedTimer t;
        t.start();
        while (!process.canReadLine() && t.elapsed() < 10000)
            process.waitForReadyRead(100);
        return process.readLine().trimmed().toStdString();
    }
    // Plays a file (the tone unless given); the window thread's time in microseconds, -1: no answer.
    long long play(const QString& file = QString())
    {
        const std::string answer = ask("play " + (file.isEmpty() ? dir.filePath("tone.wav") : file).toStdString());
        return answer.rfind("played ", 0) == 0 ? std::stoll(answer.substr(7)) : -1;
    }
    int warnings()
    {
        const std::string answer = ask("warnings");
        return answer.rfind("warnings ", 0) == 0 ? std::stoi(answer.substr(9)) : -1;
    }
    // The warnings once the sound card has tried the server (on its own
    // thread, after the plays have returned), given a second to reach `n`.
    int warningsReaching(int n)
    {
        QElapsedTimer t;
        t.start();
        int seen = warnings();
        while (seen < n && t.elapsed() < 1000) {
            QThread::msleep(20);
            seen = warnings();
        }
        return seen;
    }
    // Ends the child as the program ends; false when it did not end cleanly in time.
    bool quit()
    {
        process.write("quit\n");
        return process.waitForFinished(5000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    QTemporaryDir dir;
    QProcess process;
};

// A PLAY never waits for the server: far less than a frame even when the
// server is away or does not answer (the bound only catches a wait).
constexpr long long kAnswersAtOnceUs = 50000;

class AudioServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!PulseServer::available())
            GTEST_SKIP() << "no pulseaudio";
    }
    PulseServer server;
};

TEST_F(AudioServerTest, TheNextSoundReachesAServerThatCameBack)
{
    ASSERT_TRUE(server.start());
    Player player(server.clientEnvironment());
    ASSERT_GE(player.play(), 0);
    EXPECT_GE(server.waitForStream(1000), 0) << "the first server never got a stream";
    for (int outage = 1; outage <= 2; ++outage) {
        SCOPED_TRACE(outage);
        server.kill();
        // Away: silence at once, however often the kid clicks.
        for (int i = 0; i < 3; ++i) {
            const long long us = player.play();
            EXPECT_GE(us, 0);
            EXPECT_LT(us, kAnswersAtOnceUs);
        }
        ASSERT_TRUE(server.start());
        EXPECT_TRUE(server.streamSinks().isEmpty());
        ASSERT_GE(player.play(), 0);
        const int ms = server.waitForStream(1000, "speakers");
        EXPECT_GE(ms, 0) << "no stream reached the new server within a second";
        std::printf("[ figure ] outage %d: first sound reached the new server %d ms after the click\n", outage, ms);
        EXPECT_EQ(player.warnings(), outage);
    }
    EXPECT_TRUE(player.quit());
}

TEST_F(AudioServerTest, AProgramStartedWithoutAServerPlaysOnceOneIsThere)
{
    Player player(server.clientEnvironment());
    for (int i = 0; i < 3; ++i) {
        const long long us = player.play();
        EXPECT_GE(us, 0);
        EXPECT_LT(us, kAnswersAtOnceUs);
    }
    EXPECT_EQ(player.warningsReaching(1), 1);
    ASSERT_TRUE(server.start());
    ASSERT_GE(player.play(), 0);
    EXPECT_GE(server.waitForStream(1000), 0);
    EXPECT_EQ(player.warnings(), 1);
    EXPECT_TRUE(player.quit());
}

TEST_F(AudioServerTest, ANewDefaultOutputIsFollowedAtTheNextSound)
{
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(server.addSink("headset"));
    Player player(server.clientEnvironment());
    ASSERT_GE(player.play(), 0);
    EXPECT_GE(server.waitForStream(1000, "speakers"), 0);
    // Plugged in while a sound plays, and again after the stream has ended.
    ASSERT_TRUE(server.setDefaultSink("headset"));
    ASSERT_GE(player.play(), 0);
    EXPECT_GE(server.waitForStream(1000, "headset"), 0) << server.streamSinks().join(",").toStdString();
    QElapsedTimer t;
    t.start();
    while (!server.streamSinks().isEmpty() && t.elapsed() < 8000)
        QThread::msleep(50);
    ASSERT_TRUE(server.streamSinks().isEmpty()) << "the stream did not end after its sound";
    ASSERT_TRUE(server.setDefaultSink("speakers"));
    ASSERT_GE(player.play(), 0);
    EXPECT_GE(server.waitForStream(1000, "speakers"), 0) << server.streamSinks().join(",").toStdString();
    EXPECT_TRUE(player.quit());
}

TEST_F(AudioServerTest, AServerThatNeverAnswersHoldsUpNeitherTheWindowNorTheEnd)
{
    // Something listens on the server's socket and never says a word.
    QDir().mkpath(server.runtimeFolder() + "/pulse");
    const int mute = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(server.runtimeFolder() + "/pulse/native");
    ASSERT_LT(static_cast<size_t>(path.size()), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, path.constData(), static_cast<size_t>(path.size()));
    ASSERT_EQ(::bind(mute, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(mute, 16), 0);
    Player player(server.clientEnvironment());
    for (int i = 0; i < 3; ++i) {
        const long long us = player.play();
        EXPECT_GE(us, 0);
        EXPECT_LT(us, kAnswersAtOnceUs);
    }
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(player.quit());
    EXPECT_LT(t.elapsed(), 3000) << "the end waited for the server";
    ::close(mute);
}

TEST_F(AudioServerTest, OtherFormatsPlayAndABrokenFileIsSilent)
{
    ASSERT_TRUE(server.start());
    Player player(server.clientEnvironment());
    const QString ogg = player.dir.filePath("tone.ogg"), broken = player.dir.filePath("broken.dat");
    QFile f(broken);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray("OggS") + QByteArray(4000, '\x5a'));
    f.close();
    if (QProcess::execute("sox", {"-n", "-r", "22050", "-c", "1", ogg, "synth", "2", "sine", "440"}) != 0)
        GTEST_SKIP() << "no sox to make an OGG file";
    ASSERT_GE(player.play(broken), 0);
    EXPECT_EQ(server.waitForStream(600), -1);
    ASSERT_GE(player.play(ogg), 0);
    EXPECT_GE(server.waitForStream(1000), 0);
    EXPECT_EQ(player.warnings(), 0);
    EXPECT_TRUE(player.quit());
}

}  // namespace
