#pragma once

#include "runtime/formats/Xml.h"

#include <array>
#include <functional>

namespace qm {

/// One public member of an object, as `ObjectXML` reads and writes it.
struct ObjectMember {
    QString name;
    /// "Boolean", "int", "uint", "Number", "String", or a class name.
    QString type;
    std::function<QString()> read;
    /// Empty for a member that cannot be set from a text.
    std::function<void(const QString&)> write;
    bool isAccessor = false;

    static ObjectMember variable(const QString& name, bool& field);
    static ObjectMember variable(const QString& name, int& field);
    static ObjectMember variable(const QString& name, unsigned& field);
    static ObjectMember variable(const QString& name, double& field);
    static ObjectMember variable(const QString& name, QString& field);
};

/// An object's class name and public members. It refers to the object, and must not outlive it.
struct ObjectDescription {
    QString className;
    std::vector<ObjectMember> members;
};

/// A generic XML record of an object's public members: one `property` element each.
class ObjectXML {
public:
    /// The types that are never recorded.
    static constexpr std::array TYPE_SERIALISATION_BLACK_LIST{"Bitmap", "BitmapData", "ByteArray"};

    static XmlElement objectToXML(const ObjectDescription& instance, const QString& baseName = "<data/>",
                                  bool includeGetSet = false);
    /// Skips the properties that the object cannot take.
    static void xmlToObject(const XmlElement& xml, const ObjectDescription& object);
};

} // namespace qm
