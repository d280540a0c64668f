/*
 * Plays each sound through its own `Stream` on one shared sound thread, while the caller steers it
 * through a `DeviceOutput`. Volume and the stop order cross the threads as atomics in a
 * `Controls`. `play` posts the stream's creation to the thread; from then on a timer there reads
 * float samples, scales them, converts them to 16 bits and writes them to the sink, until the tail
 * of silence is out or the output is dropped.
 */
#include "runtime/audio/DeviceSpeaker.h"

#include "runtime/audio/Pcm.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <atomic>

namespace qm {
namespace {

constexpr int FEED_INTERVAL_MS = 10;
/// Also the longest that a change of volume takes to be heard.
constexpr int BUFFER_MS = 80;
/// The device reports itself idle before the sound is out, so silence pushes the end through instead.
constexpr int TAIL_MS = 400;

/// All that the app's thread and the sound thread share.
struct Controls {
    std::atomic<float> volume = 1;
    std::atomic<bool> stopped = false;
};

class DeviceOutput : public Speaker::Output {
public:
    explicit DeviceOutput(std::shared_ptr<Controls> controls) : _controls(std::move(controls)) {}
    // Dropping the output cuts the sound off at the next feed, unless `playOut` was called first:
    // then the stream runs on to its own end.
    ~DeviceOutput() override { _controls->stopped = !_playingOut; }

    void setVolume(double volume) override { _controls->volume = static_cast<float>(volume); }
    void playOut() override { _playingOut = true; }

private:
    std::shared_ptr<Controls> _controls;
    bool _playingOut = false;
};

QAudioFormat deviceFormat(SoundData::Format sound) {
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(sound.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

/// Feeds one playback to the device, on the sound thread, and deletes itself afterwards.
class Stream : public QObject {
public:
    // `passes` counts the whole run, and the first reader covers one of them: 3 passes leave 2
    // rewinds. The gain begins at the present volume, so nothing slides at the start.
    Stream(const QAudioDevice& device, const Playback& playback, std::shared_ptr<Controls> controls,
           QObject* parent)
        : QObject(parent), _data(playback.data), _reader(_data->readFrom(playback.startMs)),
          _passesLeft(playback.passes - 1), _controls(std::move(controls)), _gain(_controls->volume),
          _format(deviceFormat(_data->format())), _sink(device, _format) {
        _sink.setBufferSize(_format.bytesForDuration(qint64{BUFFER_MS} * 1000));
        _input = _sink.start();
        connect(&_timer, &QTimer::timeout, this, &Stream::feed);
        _timer.setTimerType(Qt::PreciseTimer);
        _timer.start(FEED_INTERVAL_MS);
        feed();
    }

    // Closing the sink runs the event loop, from which neither the parent nor a pending `deleteLater` may
    // delete this stream a second time.
    ~Stream() override {
        setParent(nullptr);
        QCoreApplication::removePostedEvents(this);
    }

private:
    void feed() {
        const bool tailIsOut = _format.durationForFrames(_tailFrames) >= qint64{TAIL_MS} * 1000;
        if (!_input || _sink.state() == QAudio::StoppedState || _controls->stopped || tailIsOut) {
            _timer.stop();
            _sink.reset();
            deleteLater();
            return;
        }
        if (_pending.isEmpty())
            _pending = nextBytes(_format.framesForBytes(static_cast<qint32>(_sink.bytesFree())));
        // The sink may take less than it is offered. The rest stays in `_pending` and goes first
        // next time; a failed write of -1 counts as nothing taken.
        if (!_pending.isEmpty())
            _pending.remove(0, std::max<qint64>(_input->write(_pending), 0));
    }

    QByteArray nextBytes(int frames) {
        std::vector<float> samples(static_cast<std::size_t>(frames) * _format.channelCount());
        std::size_t filled = _reader->read(samples);
        // One block may need several passes of a short sound. With one rewind left, a mono sound
        // of 100 frames fills 200 of a block of 250; the other 50 stay zero and count toward the
        // tail.
        for (; filled < samples.size() && _passesLeft > 0; --_passesLeft) {
            _reader = _data->readFrom(0);
            filled += _reader->read(std::span(samples).subspan(filled));
        }
        _tailFrames += static_cast<int>(samples.size() - filled) / _format.channelCount();
        return withVolume(samples);
    }

    // The gain slides to the new volume across the block: a step would click.
    QByteArray withVolume(std::span<const float> samples) {
        std::vector<qint16> values;
        values.reserve(samples.size());
        // Read once, so the whole block heads for one volume. From 1 to 0.5 over 1,000 samples,
        // each step is -0.0005.
        const float change = _controls->volume - _gain;
        for (const float sample : samples) {
            _gain += change / static_cast<float>(samples.size());
            values.push_back(pcm::toInt16(sample * _gain));
        }
        return {reinterpret_cast<const char*>(values.data()), std::ssize(values) * qsizetype{sizeof(qint16)}};
    }

    SoundDataPtr _data;
    std::unique_ptr<SampleReader> _reader;
    int _passesLeft;
    std::shared_ptr<Controls> _controls;
    float _gain;
    QAudioFormat _format;
    QAudioSink _sink;
    QIODevice* _input = nullptr;
    QByteArray _pending;
    int _tailFrames = 0;
    QTimer _timer;
};

} // namespace

DeviceSpeaker::~DeviceSpeaker() {
    // A running `QThread` must not be destroyed, so this waits for it to end; `_streams` and the
    // streams under it are deleted on the way out.
    _thread.quit();
    _thread.wait();
}

std::unique_ptr<Speaker::Output> DeviceSpeaker::play(const Playback& playback) {
    auto controls = std::make_shared<Controls>();
    controls->volume = static_cast<float>(playback.volume);
    if (const QAudioDevice device = QMediaDevices::defaultAudioOutput(); !device.isNull()) {
        if (!_streams)
            startThread();
        // Queued to the thread that `_streams` lives on, so that the stream, its timer and its
        // sink belong there. The output may be gone before this runs, hence the check of
        // `stopped`.
        QMetaObject::invokeMethod(_streams, [device, playback, controls, parent = _streams] {
            if (!controls->stopped)
                new Stream(device, playback, controls, parent);
        });
    }
    return std::make_unique<DeviceOutput>(controls);
}

void DeviceSpeaker::startThread() {
    _streams = new QObject;
    _streams->moveToThread(&_thread);
    QObject::connect(&_thread, &QThread::finished, _streams, &QObject::deleteLater);
    _thread.start();
}

} // namespace qm
