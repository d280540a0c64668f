#pragma once

#include <QHash>
#include <QString>

#include <map>

namespace qm {

class SVGNode;

/// For each id, the nodes that paint with or wait for the element of that id, in the order of their arrival.
class RefererRegistry {
public:
    /// A node that is there already keeps its place.
    void add(SVGNode& node, const QString& id) {
        Referers& referers = _byId[id];
        if (referers.places.contains(&node))
            return;
        referers.places.insert(&node, ++_lastPlace);
        referers.nodes.emplace(_lastPlace, &node);
    }

    void remove(SVGNode& node, const QString& id) {
        if (const auto referers = _byId.find(id); referers != _byId.end())
            referers->nodes.erase(referers->places.take(&node));
    }

    /// `visit` must not change the registry.
    template <class Visit>
    void forEach(const QString& id, Visit visit) const {
        if (const auto referers = _byId.constFind(id); referers != _byId.cend()) {
            for (const auto& [place, node] : referers->nodes)
                visit(*node);
        }
    }

private:
    struct Referers {
        std::map<quint64, SVGNode*> nodes;
        QHash<SVGNode*, quint64> places;
    };

    QHash<QString, Referers> _byId;
    quint64 _lastPlace = 0;
};

} // namespace qm
