#pragma once

#include "ui/screens/dialogs/AccountForm.h"

namespace qm {

struct AssetExistingAccount;

/// The login form, filled in with the details last tried.
class DialogLogin : public AccountForm {
public:
    DialogLogin();

private:
    std::optional<QString> findError() const override;
    PendingMessage request() const override;

    std::shared_ptr<AssetExistingAccount> _visual;
};

} // namespace qm
