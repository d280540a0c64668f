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
        if (!record.soundEffect)
            continue;
        if (sinceStart < record.soundEffect->lengthInSec() * 1000)
            record.soundEffect->resume(sinceStart);
        else
            silence(**element);
    }
}

void silence(const DrawImage& element) {
    if (const auto& effect = element.properties()->soundEffect) {
        effect->stop(false, true);
        effect->setPausePosition(-1);
    }
}

} // namespace qm::ElementAccompaniment
