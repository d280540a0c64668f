#pragma once

#include "common/ui/utilities/SupportLog.h"
#include "drawing/DrawCanvas.h"
#include "support/AppTest.h"

namespace qm {

using Attributes = std::map<QString, QString>;

inline XmlElement xmlOf(const QString& name, const Attributes& attributes) {
    XmlElement xml(name);
    for (const auto& [key, value] : attributes)
        xml.setAttribute(key, value);
    return xml;
}

/// A red bar 100 by 50, drawn from left to right in `commands` commands.
inline QString barPicture(int commands = 101) {
    QString path = "M25 25";
    for (int index = 1; index < commands; ++index)
        path += QString("L%1 25").arg(25 + 50.0 * index / (commands - 1));
    return QString(
               R"(<svg><path d="%1" fill="none" stroke="red" stroke-width="50" stroke-linecap="round"/></svg>)")
        .arg(path);
}

/// An element with that picture, drawn in 2 s, with a pause of 1.2 s and a move of 0.5 s.
inline XmlElement elementXml(Attributes attributes = {}) {
    attributes.insert({{"elementType", "drawing"},
                       {"drawingXML", barPicture()},
                       {"targetTime", "2000"},
                       {"pauseTime", "1200"},
                       {"transitionTime", "500"},
                       {"scalesX", "1"},
                       {"scalesY", "1"}});
    return xmlOf("element", attributes);
}

/// A folio whose elements stand in a row, unless they say where they stand.
inline XmlElement folioXml(std::vector<Attributes> elements, const Attributes& rootAttributes = {}) {
    XmlElement root = xmlOf("drawing", rootAttributes);
    int x = 0;
    for (Attributes& element : elements) {
        element.emplace("currentPosX", QString::number(std::exchange(x, x + 300)));
        root.appendChild(elementXml(element));
    }
    return root;
}

/// Counts how often an event is raised.
class EventCount {
public:
    template <class Payload>
    EventCount(EventDispatcher& source, Event<Payload> event)
        : _subscription(source.on(event, [this] { ++count; })) {}

    int count = 0;

private:
    Subscription _subscription;
};

/// A canvas of the video's size that fills the stage.
class FolioTest : public AppTest {
protected:
    FolioTest() {
        stage->resize({750, 422});
        canvas->setWidth(750);
        canvas->setHeight(422);
    }

    void load(const std::vector<Attributes>& elements, const Attributes& root = {}) {
        const int before = loads.count;
        canvas->createFromXML(folioXml(elements, root));
        ASSERT_TRUE(clock.runUntil([&] { return loads.count > before; }, 10'000));
    }

    DrawImage& view(int index = 0) const { return *canvas->getDrawImageAtIndex(index); }
    ElementProperties& record(int index = 0) const { return *view(index).properties(); }

    /// What the stage shows at a point of an element, counted from the element's centre.
    QRgb colourAt(QPointF point, int index = 0) const {
        return stage->snapshot().pixel(view(index).localToGlobal(point).toPoint()) & 0xFFFFFF;
    }

    static bool logged(const QString& text) { return SupportLog::getLog().contains(text); }

    std::shared_ptr<DrawCanvas> canvas = stage->add<DrawCanvas>();
    EventCount loads{*canvas, DrawCanvas::FULLY_LOADED};
    EventCount finishes{*canvas, DrawCanvas::FINISHED_RUN};
};

} // namespace qm
