#pragma once

#include <QByteArrayList>

#include <random>

namespace qm {

/// Spoils files at random, in the same way at every run: a few blows each replace, drop or repeat a few
/// bytes, or put in one of the format's own tokens, which reach further into a reader than noise does.
class Damage {
public:
    explicit Damage(unsigned seed, QByteArrayList tokens = {}) : _random(seed), _tokens(std::move(tokens)) {}

    QByteArray operator()(QByteArray bytes) {
        for (qsizetype blows = 1 + below(3); blows > 0 && !bytes.isEmpty(); --blows) {
            const qsizetype at = below(bytes.size());
            const qsizetype length = std::min(below(4), bytes.size() - at);
            const QByteArray noise(1, static_cast<char>(_random()));
            const QByteArray choices[] = {{},
                                          noise,
                                          bytes.mid(below(bytes.size()), 60),
                                          _tokens.isEmpty() ? noise : _tokens[below(_tokens.size())]};
            bytes.replace(at, length, choices[below(4)]);
        }
        return bytes;
    }

    qsizetype below(qsizetype limit) {
        return static_cast<qsizetype>(_random() % std::max<qsizetype>(1, limit));
    }

private:
    std::mt19937 _random;
    QByteArrayList _tokens;
};

} // namespace qm
