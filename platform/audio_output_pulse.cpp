// The sound card on libpulse, built as the module the audio thread loads and
// used only on that thread (interrupt() aside). A connection lasts while
// sounds play: each start() connects anew, so a restarted server, or a new
// default output, is found by the next sound. Sounds in other formats than
// WAV are decoded with libsndfile.
#include "platform/audio_output.h"

#include <QtGlobal>

#include <pulse/pulseaudio.h>
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace platform {

namespace {

// How long start() waits for the server: a local one answers in
// milliseconds; one that accepts and never answers is given up on.
constexpr pa_usec_t kAnswerUs = 1000 * 1000;
// What a decoded sound may hold: ten minutes of 48 kHz stereo.
constexpr size_t kMaxDecodedSamples = size_t{kMaxSoundSeconds} * 48000 * 2;

class PulseAudioOutput : public AudioOutput {
public:
    PulseAudioOutput()
    {
        loop_ = pa_threaded_mainloop_new();
        if (loop_) {
            pa_threaded_mainloop_set_name(loop_, "pulse");
            if (pa_threaded_mainloop_start(loop_) < 0) {
                pa_threaded_mainloop_free(loop_);
                loop_ = nullptr;
            }
        }
    }

    ~PulseAudioOutput() override
    {
        stop();
        if (loop_) {
            pa_threaded_mainloop_stop(loop_);
            pa_threaded_mainloop_free(loop_);
        }
    }

    Format format() const override { return {static_cast<int>(kSpec.rate), kSpec.channels, false}; }

    bool start(int bufferUs) override
    {
        stop();
        if (!loop_ || interrupted_)
            return false;
        pa_threaded_mainloop_lock(loop_);
        lost_ = false;
        pa_proplist* props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "青禾幼儿智能早教系统");
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "game");
        context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), nullptr, props);
        pa_proplist_free(props);
        bool ok = false;
        if (context_) {
            pa_context_set_state_callback(context_, &changed<pa_context, pa_context_get_state>, this);
            // Never start a server of its own: a desktop restarting its
            // server would find the socket taken.
            ok = pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
                 waitFor([this] { return pa_context_get_state(context_); }, PA_CONTEXT_READY) && openStream(bufferUs);
        }
        if (!ok)
            lost_ = true;
        pa_threaded_mainloop_unlock(loop_);
        if (!ok)
            stop();
        return ok;
    }

    void stop() override
    {
        if (!loop_)
            return;
        pa_threaded_mainloop_lock(loop_);
        if (stream_) {
            pa_stream_set_state_callback(stream_, nullptr, nullptr);
            pa_stream_disconnect(stream_);
            pa_stream_unref(stream_);
            stream_ = nullptr;
        }
        if (context_) {
            pa_context_set_state_callback(context_, nullptr, nullptr);
            pa_context_disconnect(context_);
            pa_context_unref(context_);
            context_ = nullptr;
        }
        pa_threaded_mainloop_unlock(loop_);
    }

    bool lost() const override { return lost_; }

    int64_t bytesFree() override
    {
        if (!stream_)
            return 0;
        pa_threaded_mainloop_lock(loop_);
        const size_t free = pa_stream_get_state(stream_) == PA_STREAM_READY ? pa_stream_writable_size(stream_) : 0;
        pa_threaded_mainloop_unlock(loop_);
        return free == static_cast<size_t>(-1) ? 0 : static_cast<int64_t>(free);
    }

    void write(const char* data, int64_t size) override
    {
        if (!stream_ || size <= 0)
            return;
        pa_threaded_mainloop_lock(loop_);
        if (pa_stream_write(stream_, data, static_cast<size_t>(size), nullptr, 0, PA_SEEK_RELATIVE) < 0)
            lost_ = true;
        pa_threaded_mainloop_unlock(loop_);
    }

    void interrupt() override
    {
        interrupted_ = true;
        if (!loop_)
            return;
        pa_threaded_mainloop_lock(loop_);
        pa_threaded_mainloop_signal(loop_, 0);
        pa_threaded_mainloop_unlock(loop_);
    }

    std::shared_ptr<const Pcm> decode(const std::string& bytes) override;

private:
    static constexpr pa_sample_spec kSpec{PA_SAMPLE_S16LE, 44100, 2};

    // Under the lock: a stream on the server's default output.
    bool openStream(int bufferUs)
    {
        stream_ = pa_stream_new(context_, "sound", &kSpec, nullptr);
        if (!stream_)
            return false;
        pa_stream_set_state_callback(stream_, &changed<pa_stream, pa_stream_get_state>, this);
        // A small buffer kept topped up: a click is heard at once.
        pa_buffer_attr attr;
        std::memset(&attr, 0xff, sizeof attr);  // the server's choice for the rest
        attr.tlength = static_cast<uint32_t>(pa_usec_to_bytes(static_cast<pa_usec_t>(bufferUs), &kSpec));
        return pa_stream_connect_playback(stream_, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) >= 0 &&
               waitFor([this] { return pa_stream_get_state(stream_); }, PA_STREAM_READY);
    }

    // Under the lock: waits until state() is `ready` (true), fails, or the
    // server has not answered in time or interrupt() was called (false).
    template <typename State, typename Get>
    bool waitFor(Get state, State ready)
    {
        bool late = false;
        pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
        timeval when{};
        pa_timeval_add(pa_gettimeofday(&when), kAnswerUs);
        struct Timeout {
            PulseAudioOutput* self;
            bool* late;
        } timeout{this, &late};
        pa_time_event* timer = api->time_new(
            api, &when,
            [](pa_mainloop_api*, pa_time_event*, const timeval*, void* data) {
                auto* t = static_cast<Timeout*>(data);
                *t->late = true;
                pa_threaded_mainloop_signal(t->self->loop_, 0);
            },
            &timeout);
        State s = state();
        while (s != ready && isGood(s) && !late && !interrupted_) {
            pa_threaded_mainloop_wait(loop_);
            s = state();
        }
        api->time_free(timer);
        return s == ready && !interrupted_;
    }

    static bool isGood(pa_context_state_t s) { return PA_CONTEXT_IS_GOOD(s); }
    static bool isGood(pa_stream_state_t s) { return PA_STREAM_IS_GOOD(s); }

    // The mainloop's thread: the context or the stream changed state.
    template <typename Object, auto stateOf>
    static void changed(Object* object, void* data)
    {
        auto* self = static_cast<PulseAudioOutput*>(data);
        if (!isGood(stateOf(object)))
            self->lost_ = true;
        pa_threaded_mainloop_signal(self->loop_, 0);
    }

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::atomic<bool> lost_{false};
    std::atomic<bool> interrupted_{false};
};

// libsndfile reads the bytes where they lie.
struct MemoryFile {
    const std::string& bytes;
    sf_count_t pos = 0;

    static MemoryFile& of(void* data) { return *static_cast<MemoryFile*>(data); }
    static sf_count_t length(void* data) { return static_cast<sf_count_t>(of(data).bytes.size()); }
    static sf_count_t seek(sf_count_t offset, int whence, void* data)
    {
        MemoryFile& f = of(data);
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f.pos : length(data);
        f.pos = std::clamp<sf_count_t>(base + offset, 0, length(data));
        return f.pos;
    }
    static sf_count_t read(void* out, sf_count_t count, void* data)
    {
        MemoryFile& f = of(data);
        const sf_count_t n = std::clamp<sf_count_t>(count, 0, length(data) - f.pos);
        std::memcpy(out, f.bytes.data() + f.pos, static_cast<size_t>(n));
        f.pos += n;
        return n;
    }
    static sf_count_t write(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t tell(void* data) { return of(data).pos; }
};

std::shared_ptr<const Pcm> PulseAudioOutput::decode(const std::string& bytes)
{
    MemoryFile file{bytes};
    SF_VIRTUAL_IO io{&MemoryFile::length, &MemoryFile::seek, &MemoryFile::read, &MemoryFile::write, &MemoryFile::tell};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sf) {
        qWarning("Sound not played: %s", sf_strerror(nullptr));
        return nullptr;
    }
    auto pcm = std::make_shared<Pcm>();
    bool ok = info.channels >= 1 && info.channels <= 8 && info.samplerate >= 1000 && info.samplerate <= 384000;
    if (ok) {
        pcm->sampleRate = info.samplerate;
        pcm->channels = info.channels;
        // Float files come in at full scale.
        sf_command(sf, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
        const size_t maxFrames = std::min(static_cast<size_t>(info.samplerate) * kMaxSoundSeconds,
                                          kMaxDecodedSamples / static_cast<size_t>(info.channels));
        std::vector<short> chunk(4096 * static_cast<size_t>(info.channels));
        size_t frames = 0;
        for (sf_count_t n; ok && (n = sf_readf_short(sf, chunk.data(), 4096)) > 0;) {
            frames += static_cast<size_t>(n);
            if (frames > maxFrames) {
                qWarning("Sound longer than %d s; not played", kMaxSoundSeconds);
                ok = false;
            } else {
                pcm->samples.insert(pcm->samples.end(), chunk.begin(),
                                    chunk.begin() + static_cast<ptrdiff_t>(n) * info.channels);
            }
        }
    }
    sf_close(sf);
    return ok && !pcm->empty() ? pcm : nullptr;
}

}  // namespace

}  // namespace platform

extern "C" __attribute__((visibility("default"))) platform::AudioOutput* qh_make_audio_output()
{
    return new platform::PulseAudioOutput;
}
