// Program entry: the single-instance guard, then the main window and the
// message loop until it closes.
#include "app/Main_Form.h"
#include "app/lesson_families.h"
#include "app/sound_safety.h"
#include "platform/audio_device.h"
#include "platform/picture_cache.h"
#include "platform/single_instance.h"
#include "platform/sound_files.h"
#include "platform/widgets.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // A termination signal at any moment ends the program with an exit
    // status, never by the signal.
    platform::catchTerminationSignals();
    // The font configuration and the first frame's pictures are read on
    // threads of their own while the application object connects to the
    // display.
    platform::prepareFontsInBackground();
    platform::prefetchPictures(TMainForm::FirstFramePictures());
    QApplication app(argc, argv);
    platform::installTerminationHandler(nullptr);
    platform::installFontSubstitutions();
    platform::prepareTextInBackground(TMainForm::FirstFrameFamilies());
    const int code = platform::RunSingleInstance([&app] {
        frame::RegisterAllLessons();
        auto* MainForm = new TMainForm;
        // The sound card's libraries load once the menu is on screen; the
        // welcome sound waits for them.
        platform::openAudioAfterFirstFrame(MainForm);
        app::PrepareSounds();
        MainForm->Create();
        MainForm->show();
        const int code = app.exec();
        delete MainForm;
        return code;
    });
    // The sound ends before the application object and the libraries'
    // static objects go: its threads would otherwise still be talking to
    // the audio server under them.
    platform::shutdownAudio();
    return code;
}
