/*
 * Stateless helpers that look up headers, encode forms and put a reply's failure into words.
 */
#include "runtime/net/HttpMessage.h"

#include <QByteArrayList>

namespace qm {

std::optional<QByteArray> findHeader(const HttpHeaders& headers, const QByteArray& name) {
    for (const HttpHeader& header : headers)
        if (header.name.compare(name, Qt::CaseInsensitive) == 0)
            return header.value;
    return std::nullopt;
}

bool isSafeHeaderText(const QByteArray& text) {
    return !text.contains('\r') && !text.contains('\n') && !text.contains('\0');
}

QByteArray encodeForm(const FormFields& fields) {
    QByteArrayList pairs;
    // Both halves are encoded before they are joined, so a "&" inside a value travels as %26 and
    // separates nothing.
    for (const auto& [name, value] : fields)
        pairs.append(name.toUtf8().toPercentEncoding() + '=' + value.toUtf8().toPercentEncoding());
    return pairs.join('&');
}

std::optional<QString> HttpReply::failure() const {
    // A transfer error outranks the status, as a transfer can still break off after a 200.
    if (transferError || status == 200)
        return transferError;
    return QString("HTTP status %1").arg(status);
}

} // namespace qm
