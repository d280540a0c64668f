#include "runtime/formats/XmlData.h"
#include "runtime/formats/XmlEntities.h"

#include <QStringDecoder>
#include <QStringList>

#include <pugixml.hpp>

#include <unordered_map>

namespace qm {

/// Builds an element tree from markup, resolving namespaces on the way.
class XmlReader {
public:
    static Result<XmlElement> read(const QByteArray& markup, pugi::xml_encoding encoding) {
        const auto expanded = expandXmlEntities(markup);
        if (!expanded)
            return Error{expanded.error()};

        if (countItems(*expanded) > XmlElement::MAX_ITEMS)
            return Error{QString("there are more than %1 tags and attributes").arg(XmlElement::MAX_ITEMS)};

        pugi::xml_document document;
        const pugi::xml_parse_result parsed =
            document.load_buffer(expanded->constData(), expanded->size(),
                                 pugi::parse_default | pugi::parse_ws_pcdata_single, encoding);
        if (!parsed)
            return Error{QString("%1 at byte %2").arg(parsed.description()).arg(parsed.offset)};

        if (XmlElement root = XmlReader().build(document.document_element(), 1))
            return root;
        return Error{QString("elements are nested more than %1 deep").arg(XmlElement::MAX_DEPTH)};
    }

private:
    /// An upper bound, found before a tree of them takes fifty times the memory of their markup. Markup that
    /// is escaped inside an attribute, as the pictures of a folio are, does not count.
    static qsizetype countItems(const QByteArray& markup) {
        return markup.count('<') + markup.count('"') / 2 + markup.count('\'') / 2;
    }

    /// Null when the tree is too deep.
    XmlElement build(pugi::xml_node source, int depth) {
        if (depth > XmlElement::MAX_DEPTH)
            return {};
        XmlElement element(intern(source.name()));
        XmlElement::Data& data = *element._data;

        for (const pugi::xml_attribute attribute : source.attributes())
            data.attributes.push_back({intern(attribute.name()), QString::fromUtf8(attribute.value())});
        const QStringList declared = declareNamespaces(data.attributes);
        data.namespaceUri = uriOf(data.name);
        for (const XmlAttribute& attribute : data.attributes) {
            if (attribute.name.contains(':'))
                data.bindings.push_back({attribute.name, uriOf(attribute.name)});
        }

        for (const pugi::xml_node node : source.children()) {
            if (node.type() != pugi::node_element)
                element.appendText(QString::fromUtf8(node.value()));
            else if (const XmlElement child = build(node, depth + 1))
                element.appendChild(child);
            else
                return {};
        }

        for (const QString& prefix : declared)
            _namespaces[prefix].removeLast();
        return element;
    }

    QStringList declareNamespaces(const std::vector<XmlAttribute>& attributes) {
        QStringList prefixes;
        for (const auto& [name, value] : attributes) {
            if (name == u"xmlns" || name.startsWith(u"xmlns:")) {
                prefixes.append(name.mid(6));
                _namespaces[prefixes.last()].append(value);
            }
        }
        return prefixes;
    }

    QString uriOf(const QString& name) const {
        const auto scopes = _namespaces.find(name.left(std::max<qsizetype>(name.indexOf(':'), 0)));
        return scopes == _namespaces.end() || scopes->second.isEmpty() ? QString() : scopes->second.last();
    }

    /// Names repeat, so all uses of one share its text.
    const QString& intern(const char* name) {
        QString& text = _names[name];
        if (text.isNull())
            text = QString::fromUtf8(name);
        return text;
    }

    std::unordered_map<std::string_view, QString> _names;
    /// For each prefix, what it is bound to from the outermost scope to the innermost.
    std::map<QString, QStringList> _namespaces{{"xml", {XML_NAMESPACE}}};
};

Result<XmlElement> XmlElement::parse(const QString& text) {
    return XmlReader::read(text.toUtf8(), pugi::encoding_utf8);
}

Result<XmlElement> XmlElement::parseBytes(const QByteArray& bytes) {
    // Entities are expanded on bytes, which needs an encoding that extends ASCII.
    const auto encoding = QStringConverter::encodingForData(bytes, u'<');
    if (encoding && *encoding != QStringConverter::Utf8)
        return parse(QStringDecoder(*encoding).decode(bytes));
    return XmlReader::read(bytes, pugi::encoding_auto);
}

} // namespace qm
