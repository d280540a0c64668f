#pragma once

#include "ui/screens/dialogs/DialogBase.h"

namespace qm {

/// Shows the countdown and the running time of a take. Only a press closes it, and that ends the take.
class DialogRecording : public DialogBase {
public:
    DialogRecording();

protected:
    void kill() override;

private:
    Subscription _onTimerText;
};

} // namespace qm
