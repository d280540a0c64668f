#include "runtime/audio/DeviceMicrophone.h"

#include "runtime/Turn.h"
#include "runtime/audio/Resampler.h"

#include <QAudioSource>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>

namespace qm {
namespace {

constexpr double NEUTRAL_GAIN = 50;
/// Qt does not always signal that a device has left its list.
constexpr int CHECK_INTERVAL_MS = 200;
/// A device that gives nothing for this long is gone. A wireless headset needs seconds to wake.
constexpr int STALL_MS = 5000;

class DeviceMicrophone : public Microphone {
public:
    DeviceMicrophone(const QAudioDevice& device, const MicrophoneSettings& settings)
        : _device(device), _format(device.preferredFormat()),
          _gain(static_cast<float>(settings.gain / NEUTRAL_GAIN)),
          _resampler(_format.sampleRate(), settings.sampleRate),
          _source(new QAudioSource(device, _format, QCoreApplication::instance())) {}

    ~DeviceMicrophone() override {
        // The source's destructor runs the event loop, so it must not be reached from inside a turn, and
        // it crashes on a pending read unless the source was stopped.
        _source->stop();
        _source->deleteLater();
    }

    bool start() {
        _stream = _source->start();
        if (!_stream || _source->error() != QAudio::NoError)
            return false;

        // Queued, because a listener may destroy this, and the source must not be in a signal then.
        const auto connect = [this](auto* sender, auto signal, void (DeviceMicrophone::*handler)()) {
            QObject::connect(
                sender, signal, &_connections, [this, handler] { Turn::run([&] { (this->*handler)(); }); },
                Qt::QueuedConnection);
        };
        connect(_stream.data(), &QIODevice::readyRead, &DeviceMicrophone::readSamples);
        connect(&_watchdog, &QTimer::timeout, &DeviceMicrophone::checkDevice);
        _watchdog.start(CHECK_INTERVAL_MS);
        return true;
    }

private:
    void readSamples() {
        if (!_stream)
            return;
        _unread += _stream->readAll();
        const std::vector<float> mono = takeMonoFrames();
        if (!mono.empty())
            _silentChecks = 0;
        deliverSamples(_resampler.process(mono));
    }

    std::vector<float> takeMonoFrames() {
        std::vector<float> mono(_unread.size() / _format.bytesPerFrame());
        const float weight = _gain / static_cast<float>(_format.channelCount());
        const char* next = _unread.constData();
        for (float& sample : mono) {
            for (int channel = 0; channel < _format.channelCount(); ++channel) {
                sample += _format.normalizedSampleValue(next) * weight;
                next += _format.bytesPerSample();
            }
        }
        _unread.remove(0, next - _unread.constData());
        return mono;
    }

    void checkDevice() {
        // A sound server moves the stream of an unplugged device to another one without a word.
        if (_source->state() == QAudio::StoppedState || !QMediaDevices::audioInputs().contains(_device))
            fail("the device is gone");
        else if (++_silentChecks * CHECK_INTERVAL_MS > STALL_MS)
            fail("the device gives no samples");
    }

    void fail(const QString& reason) {
        if (!_watchdog.isActive())
            return;
        _watchdog.stop();
        _stream = nullptr;
        dispatch(FAILED, reason);
    }

    QAudioDevice _device;
    QAudioFormat _format;
    float _gain;
    Resampler _resampler;
    QAudioSource* _source;
    QPointer<QIODevice> _stream;
    /// Less than one frame, between reads.
    QByteArray _unread;
    /// Counted in checks, so that a time in which the app itself stood still is not held against the device.
    int _silentChecks = 0;
    QTimer _watchdog;
    /// Last, so that it is disconnected before anything else goes.
    QObject _connections;
};

} // namespace

Microphone::Opened openDeviceMicrophone(const MicrophoneSettings& settings) {
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull() || !device.preferredFormat().isValid())
        return Error{"there is no input device"};
    const auto microphone = std::make_shared<DeviceMicrophone>(device, settings);
    if (!microphone->start())
        return Error{device.description() + " could not be started"};
    return {microphone};
}

} // namespace qm
