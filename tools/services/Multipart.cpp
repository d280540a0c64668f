#include "Multipart.h"

#include <QRegularExpression>

namespace qm::services {

std::optional<QByteArray> multipartField(const QByteArray& contentType, const QByteArray& body,
                                         const QByteArray& name) {
    static const QRegularExpression boundaryParameter(R"(^multipart/.*;\s*boundary="?([^";]+))");
    const auto boundary = boundaryParameter.match(QString::fromLatin1(contentType));
    if (!boundary.hasMatch())
        return std::nullopt;

    const QByteArray delimiter = "--" + boundary.captured(1).toLatin1();
    const QByteArray blankLine = "\r\n\r\n";
    for (qsizetype part = body.indexOf(delimiter); part >= 0;) {
        const qsizetype headEnd = body.indexOf(blankLine, part);
        if (headEnd < 0)
            break;
        const qsizetype content = headEnd + blankLine.size();
        const qsizetype end = body.indexOf("\r\n" + delimiter, content);
        if (end >= 0 && body.sliced(part, headEnd - part).contains("; name=\"" + name + '"'))
            return body.sliced(content, end - content);
        part = end;
    }
    return std::nullopt;
}

} // namespace qm::services
