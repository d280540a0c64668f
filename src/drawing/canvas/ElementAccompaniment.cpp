#include "drawing/canvas/ElementAccompaniment.h"

#include "soundTools/SoundEffect.h"

namespace qm::ElementAccompaniment {

void pause(std::span<const DrawImagePtr> reached) {
    for (const DrawImagePtr& element : reached) {
        if (const auto& effect = element->properties()->soundEffect)
            effect->pause();
        if (ElementContent* content = element->content(); content != nullptr && element != reached.back())
            content->pauseInBackground();
    }
}

void resume(std::span<const DrawImagePtr> reached) {
    for (const DrawImagePtr& element : reached) {
        if (const auto& effect = element->properties()->soundEffect)
            effect->resume();
        if (ElementContent* content = element->content(); content != nullptr && element != reached.back())
            content->resumeInBackground();
    }
}

void skipAhead(std::span<const DrawImagePtr> reached) {
    double sinceStart = 0;
    for (auto element = reached.rbegin(); element != reached.rend(); ++element) {
        const ElementProperties& record = *(*element)->properties();
        sinceStart += record.playTimes().total();
        const auto& effect = record.soundEffect;
        if (!effect)
            continue;
        // Paused first, so that an effect stopped here still knows where it stood.
        effect->pause();
        if (sinceStart < effect->lengthInSec() * 1000)
            effect->resume(sinceStart);
        else
            effect->stop(false, true);
    }
}

void silence(const DrawImage& element) {
    if (const auto& effect = element.properties()->soundEffect) {
        effect->stop(false, true);
        effect->setPausePosition(-1);
    }
}

} // namespace qm::ElementAccompaniment
