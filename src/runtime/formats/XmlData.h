#pragma once

#include "runtime/formats/Xml.h"

namespace qm {

inline constexpr auto XML_NAMESPACE = "http://www.w3.org/XML/1998/namespace";

/// What the handles on one element share. Only the XML code itself includes this.
struct XmlElement::Data {
    /// The namespace of one prefixed attribute.
    struct Binding {
        QString attribute;
        QString uri;
    };

    QString name;
    QString namespaceUri;
    std::vector<XmlAttribute> attributes;
    std::vector<Binding> bindings;
    std::vector<Node> nodes;
    std::weak_ptr<Data> parent;
};

} // namespace qm
