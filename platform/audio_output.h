// The sound card as the audio thread drives it: a stream to the desktop's
// audio server, fed from the mixer, and a decoder for sounds that are not
// WAV. It is written on libpulse (which PipeWire desktops serve too) and
// libsndfile in a module of its own (kAudioOutputModule, beside the
// program), loaded on the audio thread, so that the program starts without
// loading them and runs silent without the module.
#pragma once

#include "platform/media_control.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    struct Format {
        int rate = 0;
        int channels = 0;
        bool isFloat = false;
    };
    // The samples start() takes; the server converts them for its device.
    virtual Format format() const = 0;
    // Connects to the audio server and starts a stream on its default
    // output, with a buffer of bufferUs, empty; false when there is no
    // server, it refused, or it did not answer within a second.
    virtual bool start(int bufferUs) = 0;
    // Ends the stream and the connection; the next start() connects anew,
    // to whichever server and default output are there then.
    virtual void stop() = 0;
    // The server went away, or dropped the stream, since start().
    virtual bool lost() const = 0;
    // Room in the stream's buffer, in bytes (0 without a stream).
    virtual int64_t bytesFree() = 0;
    virtual void write(const char* data, int64_t size) = 0;
    // Any thread: a start() waiting for the server gives up at once, and so
    // does every later one (the program is ending).
    virtual void interrupt() = 0;
    // Decodes a file's bytes to 16-bit samples at the file's own rate, at
    // most kMaxSoundSeconds of them; null on an error or an overlong sound.
    virtual std::shared_ptr<const Pcm> decode(const std::string& bytes) = 0;
};

inline constexpr const char* kAudioOutputModule = "libqh_audio_output.so";
// The module's one entry point: extern "C" AudioOutput* qh_make_audio_output().
inline constexpr const char* kAudioOutputEntry = "qh_make_audio_output";
using MakeAudioOutput = AudioOutput* (*)();

}  // namespace platform
