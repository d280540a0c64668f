// What the login and register dialogs hand to the account client.
#pragma once

#include <QString>

namespace qm {

struct UserCredentials {
    QString email;
    QString password;
};

struct Registration {
    QString firstname;
    QString surname;
    /// The e-mail address.
    QString username;
    QString password;
};

} // namespace qm
