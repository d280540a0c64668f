#include "drawing/canvas/ElementAccompaniment.h"

#include "soundTools/SoundEffect.h"

namespace qm::ElementAccompaniment {
namespace {

/// Takes every sound effect of `reached` one step, and the content of the elements before the current one,
/// which the current element's own controls do not reach.
template <class EffectStep, class ContentStep>
void follow(std::span<const DrawImagePtr> reached, EffectStep effectStep, ContentStep contentStep) {
    for (const DrawImagePtr& element : reached) {
        if (const auto& effect = element->properties()->soundEffect)
            effectStep(*effect);
        if (ElementContent* content = element->content(); content != nullptr && element != reached.back())
            contentStep(*content);
    }
}

} // namespace

void pause(std::span<const DrawImagePtr> reached) {
    follow(
        reached, [](SoundEffect& effect) { effect.pause(); },
        [](ElementContent& content) { content.pauseInBackground(); });
}

void resume(std::span<const DrawImagePtr> reached) {
    follow(
        reached, [](SoundEffect& effect) { effect.resume(); },
        [](ElementContent& content) { content.resumeInBackground(); });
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
