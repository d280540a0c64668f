/*
 * Runs the command whose usage text begins with the first word of the command line. Commands enter
 * a shared table as their objects are constructed, and the usage text that serves as the key is
 * also the rule by which the remaining words are checked. The chosen action gets the checked
 * arguments and a harness made for this run. Exceptions end in main, which turns them into a
 * message on stderr and status 2.
 */
#include "probe/Probe.h"

#include "runtime/Application.h"
#include "runtime/formats/Json.h"

#include <iostream>

namespace qm::probe {
namespace {

/// Actions by their usage texts.
std::map<QString, Command::Action>& commands() {
    // Being local to the function, the table is created on first use, so a Command in another
    // source file can register whatever the order in which the files' globals are initialised.
    static std::map<QString, Command::Action> all;
    return all;
}

Arguments parse(const QString& usage, QStringList words) {
    Arguments arguments;
    while (!words.isEmpty()) {
        const QString word = words.takeFirst();
        // An option is accepted only if the usage has it right after a bracket and followed by a
        // space, as in "[--every N]", and if a word is left to be its value.
        if (!word.startsWith("--"))
            arguments.operands.append(word);
        else if (usage.contains('[' + word + ' ') && !words.isEmpty())
            arguments.options[word] = words.takeFirst();
        else
            throw BadInput("usage: qm-probe " + usage);
    }
    // Each operand follows one space ahead of the first option: "folio IN DIR [--every N]" is cut
    // to "folio IN DIR", which makes 2.
    if (arguments.operands.size() != usage.section(" [", 0, 0).count(' '))
        throw BadInput("usage: qm-probe " + usage);
    return arguments;
}

void run(const QStringList& words) {
    QStringList usages;
    for (const auto& [usage, action] : commands()) {
        if (usage.section(' ', 0, 0) == words.value(0)) {
            const Arguments arguments = parse(usage, words.mid(1));
            Harness harness;
            action(arguments, harness);
            return;
        }
        usages.append(usage);
    }
    throw BadInput("usage: qm-probe " + usages.join(" | "));
}

} // namespace

std::optional<QString> Arguments::option(const QString& name) const {
    const auto found = options.find(name);
    return found == options.end() ? std::nullopt : std::optional(found->second);
}

int Arguments::count(const QString& name, int fallback) const {
    const auto text = option(name);
    // Text that is not a number converts to 0, so the check below refuses it along with zero and
    // negative values.
    const int value = text ? text->toInt() : fallback;
    if (value < 1)
        throw BadInput(name + " takes a whole number of at least 1");
    return value;
}

Command::Command(const char* usage, Action action) {
    commands()[usage] = action;
}

void print(const QJsonObject& line) {
    std::cout << toJson(line).toStdString() << '\n';
}

} // namespace qm::probe

int main(int argc, char** argv) try {
    const qm::Application application(qm::Application::Display::Offscreen);
    qm::probe::run(QStringList(argv + 1, argv + argc));
    return 0;
} catch (const std::exception& error) {
    std::cerr << "qm-probe: " << error.what() << '\n';
    return 2;
}
