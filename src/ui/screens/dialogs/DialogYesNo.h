#pragma once

#include "ui/screens/dialogs/DialogBase.h"

namespace qm {

class QuestionCard;

/// A question. Each answer tells its message; a press beside the box tells nothing.
class DialogYesNo : public DialogBase {
public:
    DialogYesNo(const QString& question, PendingMessage messageOnYes, PendingMessage messageOnNo = {});

protected:
    DialogYesNo(std::shared_ptr<QuestionCard> box, PendingMessage messageOnYes, PendingMessage messageOnNo);

    std::shared_ptr<QuestionCard> _dialogCircle;
};

/// A question with a bin as its third answer. Without a message the bin does nothing.
class DialogYesNoDelete : public DialogYesNo {
public:
    DialogYesNoDelete(const QString& question, PendingMessage messageOnYes, PendingMessage messageOnDelete,
                      PendingMessage messageOnNo = {});
};

} // namespace qm
