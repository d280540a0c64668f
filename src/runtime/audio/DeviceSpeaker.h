#pragma once

#include "runtime/audio/Speaker.h"

#include <QObject>
#include <QThread>

namespace qm {

/// The system's default sound device; silent when there is none. Decoding and feeding happen on a
/// thread of their own, so a slow frame cannot make the voice stutter and fall behind the pictures.
class DeviceSpeaker : public Speaker {
public:
    ~DeviceSpeaker() override;

    std::unique_ptr<Output> play(const Playback& playback) override;

private:
    void startThread();

    QThread _thread;
    /// Lives on the thread, is the parent of the streams there, and deletes itself when the thread ends.
    QObject* _streams = nullptr;
};

} // namespace qm
