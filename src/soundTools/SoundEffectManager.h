#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

namespace qm {

class SoundEffect;

/// Lists at most one sound effect for each element. It does not own them: an effect that is destroyed
/// leaves the list.
class SoundEffectManager {
public:
    /// The first effect registered for an element stays.
    static void addSoundEffect(SoundEffect& effect);
    /// Removes whichever effect is listed for the element that owns `effect`.
    static void removeSoundEffect(const SoundEffect& effect);
    static void stopSoundEffects(bool immediate, bool noFade);
    /// Empties the list, and stops nothing.
    static void clearAll();

    /// Nothing before the first registration.
    static const std::optional<std::vector<SoundEffect*>>& soundEffects() { return _soundEffects; }
    static bool hasSoundEffects() { return numberOfSoundEffects() > 0; }
    static int numberOfSoundEffects() { return _soundEffects ? static_cast<int>(_soundEffects->size()) : 0; }

private:
    friend class SoundEffect;

    /// Removes this very effect, and no other of the same element.
    static void forget(SoundEffect& effect);
    /// -1 when the element has none.
    static int findFirstEffect(quint32 elementID);

    static inline std::optional<std::vector<SoundEffect*>> _soundEffects;
};

} // namespace qm
