#pragma once

#include "harness/Harness.h"

#include <QJsonObject>
#include <QStringList>

#include <map>
#include <optional>
#include <stdexcept>

/// What the commands of qm-probe share.
namespace qm::probe {

/// Input that the probe cannot use. It ends the program with one line on stderr and status 2.
class BadInput : public std::runtime_error {
public:
    explicit BadInput(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// A command line, already checked against the command's operands and options.
struct Arguments {
    QStringList operands;
    std::map<QString, QString> options;

    std::optional<QString> option(const QString& name) const;
    /// An option's value as a whole number of at least 1.
    int count(const QString& name, int fallback) const;
};

/// A command of the probe. Defining one at namespace scope adds it to the program.
struct Command {
    using Action = void (*)(const Arguments&, Harness&);

    /// `usage` also says what is accepted: "svg IN.svg OUT.png [--size N]".
    Command(const char* usage, Action action);
};

/// Prints one line of JSON.
void print(const QJsonObject& line);

} // namespace qm::probe
