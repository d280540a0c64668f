#pragma once

#include "runtime/Result.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QString>

#include <map>
#include <memory>
#include <variant>
#include <vector>

namespace qm {

struct XmlAttribute {
    /// As written, with its prefix.
    QString name;
    QString value;
};

/// A handle on one element of an XML tree. Copies of a handle share the element; `copy` makes a
/// new tree. A default-constructed handle is null, and reads as an element without content.
class XmlElement {
public:
    /// A child element or a run of text. Comments and processing instructions are not kept.
    using Node = std::variant<XmlElement, QString>;

    static constexpr int MAX_DEPTH = 256;
    /// Tags and attributes in one document.
    static constexpr qsizetype MAX_ITEMS = 1'500'000;

    XmlElement() = default;
    explicit XmlElement(const QString& name);

    /// The root element of a document. Internal entities are expanded, under a cap; external ones
    /// are never read. Text that is only white space is kept only where it is an element's whole content.
    static Result<XmlElement> parse(const QString& text);
    /// The same for bytes, in the encoding that they declare.
    static Result<XmlElement> parseBytes(const QByteArray& bytes);

    explicit operator bool() const { return _data != nullptr; }
    /// Identity, not equal content.
    bool operator==(const XmlElement&) const = default;

    /// As written, with its prefix.
    const QString& name() const;
    QString localName() const;
    /// Resolved when the document was parsed; empty for none.
    const QString& namespaceUri() const;
    /// What the element and its ancestors declare, by prefix; that of the default namespace is empty.
    std::map<QString, QString> namespacesInScope() const;

    const std::vector<XmlAttribute>& attributes() const;
    /// The empty text when absent.
    QString attribute(QAnyStringView name) const;
    /// Null when absent; valid until the element's attributes change.
    const QString* findAttribute(QAnyStringView name) const;
    /// Finds a prefixed attribute by its namespace, whatever the prefix.
    const QString* findAttribute(QAnyStringView namespaceUri, QAnyStringView localName) const;
    bool hasAttribute(QAnyStringView name) const { return findAttribute(name) != nullptr; }
    /// A new attribute goes last.
    void setAttribute(const QString& name, const QString& value);
    void setAttribute(const QString& name, double value);
    /// Declares a prefix for the namespace when none is in scope.
    void setAttribute(const QString& namespaceUri, const QString& localName, const QString& value);
    void removeAttribute(QAnyStringView name);

    /// Null for a root, and when nothing holds the parent any more.
    XmlElement parent() const;
    const std::vector<Node>& nodes() const;
    std::vector<XmlElement> children() const;
    std::vector<XmlElement> children(QAnyStringView name) const;
    /// The first child of that name, or null.
    XmlElement child(QAnyStringView name) const;
    /// The element's own runs of text, joined.
    QString text() const;
    /// Takes the child from its former parent, and returns it.
    XmlElement appendChild(const XmlElement& child);
    /// The same, before the node at `index`; an index past the end appends.
    XmlElement insertChild(const XmlElement& child, qsizetype index);
    void appendText(const QString& text);
    /// The text takes the place of the element's own runs of text.
    void setText(const QString& text);
    /// The text takes the place of everything inside the element, child elements included.
    void replaceContent(const QString& text);
    void removeChild(const XmlElement& child);

    XmlElement copy() const;

    /// Indented markup without a declaration; the empty text for a null handle. Characters that XML
    /// cannot hold are left out.
    QString toString() const;
    /// The same in pure ASCII, with character references for everything else.
    QByteArray toAscii() const;

private:
    friend class XmlReader;
    struct Data;

    const Data& data() const;
    Data& mutableData();

    std::shared_ptr<Data> _data;
};

} // namespace qm
