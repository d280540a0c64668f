#include "runtime/formats/Xml.h"

#include "runtime/formats/Numbers.h"
#include "runtime/formats/XmlData.h"

#include <stdexcept>

namespace qm {
namespace {

/// Names are ASCII wherever the app asks for one, so lengths tell most of them apart at once.
bool sameName(const QString& name, QAnyStringView wanted) {
    return name.size() == wanted.size() && QAnyStringView::equal(name, wanted);
}

} // namespace

XmlElement::XmlElement(const QString& name) : _data(std::make_shared<Data>(Data{.name = name})) {}

const XmlElement::Data& XmlElement::data() const {
    static const Data none;
    return _data ? *_data : none;
}

XmlElement::Data& XmlElement::mutableData() {
    if (!_data)
        throw std::logic_error("a null XML element cannot be changed");
    return *_data;
}

const QString& XmlElement::name() const {
    return data().name;
}

QString XmlElement::localName() const {
    return name().mid(name().indexOf(':') + 1);
}

const QString& XmlElement::namespaceUri() const {
    return data().namespaceUri;
}

std::map<QString, QString> XmlElement::namespacesInScope() const {
    std::map<QString, QString> namespaces;
    for (XmlElement scope = *this; scope; scope = scope.parent()) {
        for (const auto& [name, value] : scope.attributes()) {
            if (name.section(':', 0, 0) == u"xmlns")
                namespaces.emplace(name.section(':', 1), value);
        }
    }
    return namespaces;
}

const std::vector<XmlAttribute>& XmlElement::attributes() const {
    return data().attributes;
}

QString XmlElement::attribute(QAnyStringView name) const {
    const QString* value = findAttribute(name);
    return value ? *value : QString();
}

const QString* XmlElement::findAttribute(QAnyStringView name) const {
    for (const XmlAttribute& attribute : attributes()) {
        if (sameName(attribute.name, name))
            return &attribute.value;
    }
    return nullptr;
}

const QString* XmlElement::findAttribute(QAnyStringView namespaceUri, QAnyStringView localName) const {
    for (const auto& [attribute, uri] : data().bindings) {
        if (sameName(uri, namespaceUri) && sameName(attribute.section(':', 1), localName))
            return findAttribute(attribute);
    }
    return nullptr;
}

void XmlElement::setAttribute(const QString& name, const QString& value) {
    auto& all = mutableData().attributes;
    const auto found = std::ranges::find(all, name, &XmlAttribute::name);
    if (found == all.end())
        all.push_back({name, value});
    else
        found->value = value;
}

void XmlElement::setAttribute(const QString& name, double value) {
    setAttribute(name, numberToText(value));
}

void XmlElement::setAttribute(const QString& namespaceUri, const QString& localName, const QString& value) {
    auto& bindings = mutableData().bindings;
    for (const auto& [attribute, uri] : bindings) {
        if (uri == namespaceUri && attribute.section(':', 1) == localName)
            return setAttribute(attribute, value);
    }

    auto namespaces = namespacesInScope();
    namespaces["xml"] = XML_NAMESPACE;
    namespaces.erase(QString());
    const auto declared =
        std::ranges::find(namespaces, namespaceUri, [](const auto& each) { return each.second; });
    QString prefix = declared == namespaces.end() ? "ns" : declared->first;
    if (declared == namespaces.end()) {
        while (namespaces.contains(prefix))
            prefix += '_';
        setAttribute("xmlns:" + prefix, namespaceUri);
    }
    bindings.push_back({prefix + ':' + localName, namespaceUri});
    setAttribute(bindings.back().attribute, value);
}

void XmlElement::removeAttribute(QAnyStringView name) {
    std::erase_if(mutableData().attributes,
                  [&](const XmlAttribute& each) { return sameName(each.name, name); });
}

XmlElement XmlElement::parent() const {
    XmlElement parent;
    parent._data = data().parent.lock();
    return parent;
}

const std::vector<XmlElement::Node>& XmlElement::nodes() const {
    return data().nodes;
}

std::vector<XmlElement> XmlElement::children() const {
    std::vector<XmlElement> children;
    for (const Node& node : nodes()) {
        if (const auto* child = std::get_if<XmlElement>(&node))
            children.push_back(*child);
    }
    return children;
}

std::vector<XmlElement> XmlElement::children(QAnyStringView name) const {
    auto named = children();
    std::erase_if(named, [&](const XmlElement& child) { return !sameName(child.name(), name); });
    return named;
}

XmlElement XmlElement::child(QAnyStringView name) const {
    const auto named = children(name);
    return named.empty() ? XmlElement() : named.front();
}

QString XmlElement::text() const {
    QString text;
    for (const Node& node : nodes()) {
        if (const auto* run = std::get_if<QString>(&node))
            text += *run;
    }
    return text;
}

XmlElement XmlElement::appendChild(const XmlElement& child) {
    return insertChild(child, std::ssize(nodes()));
}

XmlElement XmlElement::insertChild(const XmlElement& child, qsizetype index) {
    XmlElement added = child;
    if (XmlElement former = added.parent())
        former.removeChild(added);
    added.mutableData().parent = _data;
    auto& all = mutableData().nodes;
    all.emplace(all.begin() + std::clamp<qsizetype>(index, 0, std::ssize(all)), added);
    return added;
}

void XmlElement::appendText(const QString& text) {
    mutableData().nodes.emplace_back(text);
}

void XmlElement::setText(const QString& text) {
    std::erase_if(mutableData().nodes,
                  [](const Node& node) { return std::holds_alternative<QString>(node); });
    if (!text.isEmpty())
        appendText(text);
}

void XmlElement::replaceContent(const QString& text) {
    std::vector<Node> content;
    if (!text.isEmpty())
        content.emplace_back(text);
    for (Node& node : std::exchange(mutableData().nodes, std::move(content))) {
        if (auto* child = std::get_if<XmlElement>(&node))
            child->_data->parent.reset();
    }
}

void XmlElement::removeChild(const XmlElement& child) {
    const XmlElement removed = child;
    if (std::erase(mutableData().nodes, Node(removed)))
        removed._data->parent.reset();
}

XmlElement XmlElement::copy() const {
    XmlElement twin;
    if (!_data)
        return twin;
    twin._data = std::make_shared<Data>(*_data);
    twin._data->parent.reset();
    for (Node& node : twin._data->nodes) {
        if (auto* child = std::get_if<XmlElement>(&node)) {
            *child = child->copy();
            child->_data->parent = twin._data;
        }
    }
    return twin;
}

} // namespace qm
