/*
 * Expands a document's internal entities as plain text, before any XML parsing. The declarations
 * after the DOCTYPE are collected by name; then the text behind the last of them is copied to the
 * output, each known reference giving way to its value, which is itself expanded in the same way.
 * One budget for the whole document and a nesting limit end the copying with an error.
 */
#include "runtime/formats/XmlEntities.h"

#include <QHash>
#include <QRegularExpression>

namespace qm {
namespace {

constexpr qsizetype MAX_EXPANSION = 16 << 20;
constexpr int MAX_NESTING = 16;
constexpr qsizetype MAX_NAME = 256;

/// Copies text to its output, putting values in place of references.
struct Expander {
    QHash<QByteArray, QByteArray> entities;
    QByteArray output;
    qsizetype budget = MAX_EXPANSION;

    bool append(const QByteArray& text, qsizetype from, int depth) {
        for (qsizetype start = 0; (start = text.indexOf('&', from)) >= 0;) {
            output.append(text.constData() + from, start - from);
            const QByteArray name = nameAt(text, start + 1);
            const auto entity = entities.constFind(name);
            // Names without a declaration, as amp and lt usually are, keep their ampersand and are
            // left to the parser.
            if (entity == entities.cend()) {
                output.append('&');
                from = start + 1;
                continue;
            }
            // Empty values cost something too, or a bomb of them would cost only time.
            budget -= entity->size() + 8;
            // The budget is never refilled: a value of 92 bytes costs 100, so some 167,000 uses
            // exhaust it. A cycle ends at the nesting limit.
            if (budget < 0 || depth == MAX_NESTING || !append(*entity, 0, depth + 1))
                return false;
            from = start + name.size() + 2;
        }
        output.append(text.constData() + from, text.size() - from);
        return true;
    }

    static QByteArray nameAt(const QByteArray& text, qsizetype start) {
        const QByteArrayView rest =
            QByteArrayView(text).sliced(start, std::min(MAX_NAME, text.size() - start));
        // Without a semicolon in reach the name is empty, which no declaration can match.
        return rest.first(std::max<qsizetype>(rest.indexOf(';'), 0)).toByteArray();
    }
};

} // namespace

Result<QByteArray> expandXmlEntities(const QByteArray& document) {
    const qsizetype doctype = document.indexOf("<!DOCTYPE");
    const qsizetype lastDeclaration = doctype < 0 ? -1 : document.lastIndexOf("<!ENTITY");
    if (lastDeclaration <= doctype)
        return document;

    // Latin-1 maps bytes to characters one to one, so positions carry over.
    static const QRegularExpression declaration(
        R"re(<!ENTITY\s++([^\s%"'<]++)\s++(?|"([^"]*+)"|'([^']*+)'))re");
    Expander expander;
    qsizetype body = doctype;
    for (const auto& match : declaration.globalMatch(QString::fromLatin1(document), doctype)) {
        const QByteArray name = match.capturedView(1).toLatin1();
        // In XML the first declaration of a name is the binding one.
        if (!expander.entities.contains(name))
            expander.entities.insert(name, match.capturedView(2).toLatin1());
        body = match.capturedEnd();
    }

    expander.output = document.first(body);
    if (!expander.append(document, body, 0))
        return Error{"entities expand beyond the limit"};
    return expander.output;
}

} // namespace qm
