#pragma once

#include "ui/screens/dialogs/AccountForm.h"

namespace qm {

struct AssetNewAccout;

/// The form that creates an account.
class DialogRegister : public AccountForm {
public:
    DialogRegister();

private:
    std::optional<QString> findError() const override;
    PendingMessage request() const override;

    std::shared_ptr<AssetNewAccout> _visual;
};

} // namespace qm
