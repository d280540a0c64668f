#include "svg/utils/PathParser.h"

#include "svg/utils/NumberScanner.h"

namespace qm {

namespace {

constexpr int VALUES_PER_ARC = 7;
constexpr int LARGE_ARC_PLACE = 3;
constexpr int SWEEP_PLACE = 4;

/// Whether the value at the start of `rest` is an arc flag of one character, which needs no separator after
/// it. Some programs write both flags as decimals ("1.0 0.0"); those are read as numbers.
bool isShortFlag(QStringView rest, int place, QStringView previousValue) {
    if (rest.front() != u'0' && rest.front() != u'1')
        return false;
    if (place == LARGE_ARC_PLACE)
        return !rest.sliced(1).startsWith(u'.');
    return place == SWEEP_PLACE && previousValue.size() == 1;
}

} // namespace

std::vector<QStringView> PathParser::parseSVGPath(QStringView data) {
    data = data.trimmed();
    if (data.isEmpty())
        return {data};

    std::vector<QStringView> tokens;
    tokens.reserve(static_cast<std::size_t>(data.size() / 3));
    bool inArc = false;
    int place = 0;
    for (qsizetype at = 0; at < data.size();) {
        const QChar c = data[at];
        qsizetype end = at + 1;
        if (NumberScanner::startsNumber(c)) {
            if (!inArc || !isShortFlag(data.sliced(at), place, tokens.back()))
                end = NumberScanner::endOfNumber(data, at);
            place = (place + 1) % VALUES_PER_ARC;
            tokens.push_back(data.sliced(at, end - at));
        } else if (c >= u'A' && c <= u'z') {
            inArc = c == u'A' || c == u'a';
            place = 0;
            tokens.push_back(data.sliced(at, 1));
        }
        at = end;
    }
    return tokens;
}

} // namespace qm
