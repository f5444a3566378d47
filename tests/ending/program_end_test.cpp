// The program ended every way a desktop ends it, at random moments, many
// times, on a real X server: its main window closed by the window manager
// in its first second, a termination signal at any moment from its start,
// and the X server lost at the menu or under a lesson that plays a sound;
// half with an audio server, half without. Each copy ends with an exit
// status, never by a signal, within seconds, with every sound file under its
// ".dat" name and no warning of an object torn down under another thread.
// Several copies run at once, each in a folder of its own.
#include "tests/ending/ending.h"
#include "tests/support/program_copy.h"
#include "tests/support/pulse_server.h"
#include "tests/support/wav_bytes.h"
#include "tests/support/window_system.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QPoint>
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

using testing_support::PrivateDisplay;
using testing_support::ProgramCopy;
using testing_support::PulseServer;
using testing_support::XClient;

namespace {

const char kMainTitle[] = "青禾幼儿智能早教系统";

// `seconds` of a quiet tone.
QByteArray tone(double seconds)
{
    return QByteArray::fromStdString(testing_support::toneWav(seconds, 330, 3000));
}

enum class Ending { Close, Signal, DisplayLost };

// One start and end of a copy.
struct Life {
    Ending ending = Ending::Close;
    bool withServer = false;
    bool underLesson = false;  // DisplayLost: a lesson is open and playing
    int signo = SIGTERM;
    int delayMs = 0;  // from the first frame (Close, DisplayLost) or the start (Signal)

    std::unique_ptr<ProgramCopy> copy;
    std::unique_ptr<PrivateDisplay> ownDisplay;
    std::unique_ptr<XClient> x;
    enum Stage { Starting, Clicked, Acting, Acted, Done } stage = Starting;
    QElapsedTimer clock;
    qint64 actAt = -1, actedAt = -1;
    uint32_t window = 0;

    // What came of it.
    std::string problem;  // the run could not be made as meant
    bool ended = false, bySignal = false;
    int code = 0;
    QStringList badLines, leftUnderWav;

    std::string describe() const
    {
        const char* how = ending == Ending::Close    ? "WM_DELETE_WINDOW"
                          : ending == Ending::Signal ? "signal"
                          : underLesson              ? "display lost under a lesson"
                                                     : "display lost at the menu";
        return std::string(how) + (ending == Ending::Signal ? " " + std::to_string(signo) : "") + " after " +
               std::to_string(delayMs) + " ms, " + (withServer ? "with" : "without") + " an audio server";
    }
};

// Lines of standard error that tell of a teardown under another thread or
// a library's assertion.
bool isBadLine(const QString& line)
{
    for (const char* mark :
         {"Assertion", "assertion", "QObject:", "QObject::", "QThread:", "QSocketNotifier:", "another thread",
          "Timers cannot", "not created in the main() thread", "destroyed while", "pure virtual", "terminate called"})
        if (line.contains(QLatin1String(mark)))
            return true;
    return false;
}

class ProgramEndTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        display_ = new PrivateDisplay(true);
        if (PulseServer::available()) {
            server_ = new PulseServer;
            if (!server_->start()) {
                delete server_;
                server_ = nullptr;
            }
        }
    }
    static void TearDownTestSuite()
    {
        delete server_;
        server_ = nullptr;
        delete display_;
        display_ = nullptr;
    }
    void SetUp() override
    {
        if (!display_->ready())
            GTEST_SKIP() << display_->problem();
        if (!testing_support::HaveXClient())
            GTEST_SKIP() << "no X client";
    }

    // Starts a run's copy of the program: its sound module and sounds
    // beside it, on the shared display or one of its own.
    void begin(Life& run)
    {
        run.copy = std::make_unique<ProgramCopy>();
        ProgramCopy& copy = *run.copy;
        copy.addSoundModule();
        for (const char* name : {"mainform/kj.dat", "yanse/st.dat"})
            copy.put(name, longTone_);
        for (const char* name : {"mainform/lm.dat", "mainform/re.dat", "mainform/n.dat", "mainform/l.dat"})
            copy.put(name, shortTone_);
        std::string display = display_->name();
        if (run.ending == Ending::DisplayLost) {
            run.ownDisplay = std::make_unique<PrivateDisplay>(false);
            if (!run.ownDisplay->ready()) {
                run.problem = run.ownDisplay->problem();
                run.stage = Life::Done;
                return;
            }
            display = run.ownDisplay->name();
        }
        run.x = std::make_unique<XClient>(display);
        if (!run.x->connected()) {
            run.problem = "no X client on " + display;
            run.stage = Life::Done;
            return;
        }
        QProcessEnvironment env =
            run.withServer && server_ ? server_->clientEnvironment() : copy.process.processEnvironment();
        env.insert("DISPLAY", QString::fromStdString(display));
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        copy.process.setProcessEnvironment(env);
        copy.process.setProcessChannelMode(QProcess::SeparateChannels);
        copy.process.setStandardOutputFile(QProcess::nullDevice());
        run.clock.start();
        if (!copy.start()) {
            run.problem = "did not start";
            run.stage = Life::Done;
            return;
        }
        if (run.ending == Ending::Signal) {
            run.actAt = run.delayMs;
            run.stage = Life::Acting;
        }
    }

    // Moves a run on by what has happened since the last look.
    void step(Life& run)
    {
        ProgramCopy& copy = *run.copy;
        const qint64 now = run.clock.elapsed();
        const bool running = copy.process.state() != QProcess::NotRunning;
        const auto pid = static_cast<pid_t>(copy.process.processId());
        switch (run.stage) {
        case Life::Starting:
            if (!running || now > 20000) {
                run.problem = running ? "its window never showed" : "ended before its window showed";
                finish(run);
                return;
            }
            run.window = run.x->windowOf(pid, kMainTitle);
            if (run.window == 0)
                return;
            if (run.ending == Ending::DisplayLost && run.underLesson) {
                // The first entry of the menu: a lesson that plays "st".
                run.x->click(run.x->screenPosition(run.window) + QPoint(83, 140));
                run.stage = Life::Clicked;
                return;
            }
            run.actAt = now + run.delayMs;
            run.stage = Life::Acting;
            return;
        case Life::Clicked:
            if (!running || now > 20000) {
                run.problem = "the lesson never opened";
                finish(run);
                return;
            }
            if (run.x->windowOf(pid, "", kMainTitle) == 0)
                return;
            run.actAt = now + run.delayMs;
            run.stage = Life::Acting;
            return;
        case Life::Acting:
            if (now < run.actAt && running)
                return;
            if (running) {
                if (run.ending == Ending::Close)
                    run.x->deleteWindow(run.window);
                else if (run.ending == Ending::Signal)
                    ::kill(pid, run.signo);
                else
                    run.ownDisplay->kill();
            }
            run.actedAt = now;
            run.stage = Life::Acted;
            return;
        case Life::Acted:
            if (!running) {
                finish(run);
            } else if (now - run.actedAt > 15000) {
                run.problem = "still running 15 s after";
                finish(run);
            }
            return;
        case Life::Done:
            return;
        }
    }

    void finish(Life& run)
    {
        ProgramCopy& copy = *run.copy;
        if (copy.process.state() != QProcess::NotRunning) {
            copy.process.kill();
            copy.process.waitForFinished(5000);
        } else {
            run.ended = true;
            run.bySignal = copy.process.exitStatus() == QProcess::CrashExit;
            run.code = copy.process.exitCode();
        }
        for (const QString& line : QString::fromLocal8Bit(copy.process.readAllStandardError()).split('\n'))
            if (isBadLine(line))
                run.badLines << line;
        QDirIterator it(copy.folder.path(), {"*.wav"}, QDir::Files | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            run.leftUnderWav << it.next();
        run.stage = Life::Done;
        run.x.reset();
        run.ownDisplay.reset();
        run.copy.reset();
    }

    // Runs every run, `parallel` at a time, and checks each; prints the tally.
    void runAll(std::vector<Life>& runs, size_t parallel, const char* what)
    {
        size_t next = 0;
        std::vector<Life*> live;
        while (next < runs.size() || !live.empty()) {
            while (live.size() < parallel && next < runs.size()) {
                begin(runs[next]);
                if (runs[next].stage != Life::Done)
                    live.push_back(&runs[next]);
                ++next;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            for (Life* run : live)
                step(*run);
            std::erase_if(live, [](const Life* r) { return r->stage == Life::Done; });
            QThread::msleep(2);
        }
        int signalled = 0, hung = 0, failed = 0;
        for (const Life& run : runs) {
            SCOPED_TRACE(run.describe());
            if (!run.ended) {
                ADD_FAILURE() << (run.problem.empty() ? "never ended" : run.problem);
                ++hung;
                continue;
            }
            signalled += run.bySignal ? 1 : 0;
            EXPECT_FALSE(run.bySignal) << "ended by signal " << run.code;
            if (!run.problem.empty()) {
                ADD_FAILURE() << run.problem;
                ++failed;
            }
            if (run.ending != Ending::DisplayLost) {
                EXPECT_EQ(run.code, 0);
            }
            EXPECT_TRUE(run.badLines.isEmpty()) << run.badLines.join("\n").toStdString();
            EXPECT_TRUE(run.leftUnderWav.isEmpty()) << run.leftUnderWav.join(", ").toStdString();
        }
        std::printf("[ figure ] %s: %d of %zu ended by a signal, %d never ended, %d went otherwise wrong\n", what,
                    signalled, runs.size(), hung, failed);
    }

    std::mt19937 random_{25};
    int uniform(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

    const QByteArray longTone_ = tone(3), shortTone_ = tone(0.3);
    static PrivateDisplay* display_;
    static PulseServer* server_;
};

PrivateDisplay* ProgramEndTest::display_ = nullptr;
PulseServer* ProgramEndTest::server_ = nullptr;

TEST_F(ProgramEndTest, TheMainWindowClosedInItsFirstSecond)
{
    std::vector<Life> runs(240);
    for (size_t i = 0; i < runs.size(); ++i) {
        runs[i].ending = Ending::Close;
        runs[i].withServer = i % 2 == 0;
        runs[i].delayMs = uniform(1000);
    }
    runAll(runs, 6, "WM_DELETE_WINDOW in the first second");
}

TEST_F(ProgramEndTest, ATerminationSignalAtAnyMoment)
{
    std::vector<Life> runs(120);
    const int kinds[] = {SIGTERM, SIGINT, SIGHUP};
    for (size_t i = 0; i < runs.size(); ++i) {
        runs[i].ending = Ending::Signal;
        runs[i].withServer = i % 2 == 0;
        runs[i].signo = kinds[(i / 2) % 3];
        runs[i].delayMs = uniform(2500);
    }
    runAll(runs, 6, "termination signals from the start on");
}

TEST_F(ProgramEndTest, TheDisplayLostAtTheMenuOrUnderAPlayingLesson)
{
    std::vector<Life> runs(40);
    for (size_t i = 0; i < runs.size(); ++i) {
        runs[i].ending = Ending::DisplayLost;
        runs[i].withServer = i % 2 == 0;
        runs[i].underLesson = (i / 2) % 2 == 0;
        runs[i].delayMs = uniform(runs[i].underLesson ? 600 : 1500);
    }
    runAll(runs, 4, "the X server lost");
}

}  // namespace
