#pragma once

#include "runtime/audio/Microphone.h"

namespace qm {

/// The system's default input. It is read in the format that it prefers, and converted here.
Microphone::Opened openDeviceMicrophone(const MicrophoneSettings& settings);

} // namespace qm
