/*
 * Keeps one shared list of plain pointers to the registered effects, so that they can be stopped
 * together. Effects join from their constructor and leave through forget in their destructor,
 * which keeps the pointers valid.
 */
#include "soundTools/SoundEffectManager.h"

#include "soundTools/SoundEffect.h"

namespace qm {

void SoundEffectManager::addSoundEffect(SoundEffect& effect) {
    if (!_soundEffects)
        _soundEffects.emplace();
    if (findFirstEffect(effect.ownerElementID()) < 0)
        _soundEffects->push_back(&effect);
}

void SoundEffectManager::removeSoundEffect(const SoundEffect& effect) {
    if (_soundEffects) {
        // Matches by element id, so the effect removed may be a different object from the one
        // passed in.
        std::erase_if(*_soundEffects, [id = effect.ownerElementID()](const SoundEffect* listed) {
            return listed->ownerElementID() == id;
        });
    }
}

void SoundEffectManager::stopSoundEffects(bool immediate, bool noFade) {
    if (!_soundEffects)
        return;
    // The loop runs over the live list, so stop must not add or remove effects.
    for (SoundEffect* effect : *_soundEffects)
        effect->stop(immediate, noFade);
}

void SoundEffectManager::clearAll() {
    if (_soundEffects)
        _soundEffects->clear();
}

void SoundEffectManager::forget(SoundEffect& effect) {
    if (_soundEffects)
        std::erase(*_soundEffects, &effect);
}

int SoundEffectManager::findFirstEffect(quint32 elementID) {
    for (int index = 0; _soundEffects && index < numberOfSoundEffects(); ++index)
        if ((*_soundEffects)[index]->ownerElementID() == elementID)
            return index;
    return -1;
}

} // namespace qm
