/*
 * Serializes an element tree by recursion into one string, which `toString` returns as it is and
 * `toAscii` narrows to bytes. An element writes its attributes and then its nodes in order; their
 * values and texts pass through `escape`, which copies plain stretches whole and hands other
 * characters to `appendSpecial`. The indentation depth travels down the recursion and is dropped
 * at an element that holds text.
 */
#include "runtime/formats/Xml.h"

namespace qm {
namespace {

/// Turns an element tree into markup.
class XmlWriter {
public:
    explicit XmlWriter(bool asciiOnly) : _asciiOnly(asciiOnly) {}

    QString markupOf(const XmlElement& root) {
        if (root)
            write(root, 0);
        return std::move(_out);
    }

private:
    /// Without a depth nothing is indented, since inside text the added blanks would count.
    void write(const XmlElement& element, std::optional<int> depth) {
        _out.append('<').append(element.name());
        for (const auto& [name, value] : element.attributes()) {
            _out.append(' ').append(name).append(u"=\"");
            escape(value, true);
            _out.append('"');
        }
        if (element.nodes().empty()) {
            _out.append(u"/>");
            return;
        }

        _out.append('>');
        // One run of text turns off line breaks for the whole subtree and for the element's own
        // closing tag. Without text, the children of the root each start after a line break and
        // two blanks.
        if (std::ranges::any_of(element.nodes(), [](const auto& node) { return node.index() == 1; }))
            depth.reset();
        const auto inner = depth ? std::optional(*depth + 1) : std::nullopt;
        for (const XmlElement::Node& node : element.nodes()) {
            breakLine(inner);
            if (const auto* child = std::get_if<XmlElement>(&node))
                write(*child, inner);
            else
                escape(std::get<QString>(node), false);
        }
        breakLine(depth);
        _out.append(u"</").append(element.name()).append('>');
    }

    void breakLine(std::optional<int> depth) {
        // The argument is evaluated after the append, so the size already counts the line break.
        if (depth)
            _out.append('\n').resize(_out.size() + 2 * *depth, ' ');
    }

    void escape(QStringView text, bool inAttribute) {
        qsizetype plainFrom = 0;
        for (qsizetype at = 0; at < text.size(); ++at) {
            char32_t code = text[at].unicode();
            if (code >= ' ' && code < 0x7F && code != '&' && code != '<' && code != '>' && code != '"')
                continue;
            _out.append(text.sliced(plainFrom, at - plainFrom));
            // A surrogate pair is one character: D83D DE00 becomes 1F600 and takes two steps. A
            // lone half keeps its code, and `appendSpecial` drops it.
            if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
                code = QChar::surrogateToUcs4(code, text[++at].unicode());
            appendSpecial(code, inAttribute);
            plainFrom = at + 1;
        }
        _out.append(text.sliced(plainFrom));
    }

    // A parser would turn a bare carriage return into a line feed, and tabs and line feeds in an
    // attribute into blanks, so these are written as references.
    void appendSpecial(char32_t code, bool inAttribute) {
        const bool space = code == '\t' || code == '\n' || code == '\r';
        // Comes first, since XML does not allow these characters even as references.
        if ((code < ' ' && !space) || QChar::isSurrogate(code) || code == 0xFFFE || code == 0xFFFF)
            return;
        if (code == '&')
            _out.append(u"&amp;");
        else if (code == '<')
            _out.append(u"&lt;");
        else if (code == '>')
            _out.append(u"&gt;");
        else if (code == '"' && inAttribute)
            _out.append(u"&quot;");
        else if (code == '\r' || (space && inAttribute) || (code > 0x7E && _asciiOnly))
            _out.append("&#x" + QString::number(code, 16).toUpper() + ';');
        else
            _out.append(QString::fromUcs4(&code, 1));
    }

    bool _asciiOnly;
    QString _out;
};

} // namespace

QString XmlElement::toString() const {
    return XmlWriter(false).markupOf(*this);
}

QByteArray XmlElement::toAscii() const {
    return XmlWriter(true).markupOf(*this).toLatin1();
}

} // namespace qm
