// What the sharing service answers to a publish.
#pragma once

#include <QString>

namespace qm {

struct PublishLinks {
    /// The video's link; empty when the publish failed.
    QString url;
    QString embedCode;
};

} // namespace qm
