#pragma once

#include "runtime/display/Rasterise.h"
#include "runtime/formats/Images.h"
#include "support/AppTest.h"
#include "svg/SVGViewer.h"
#include "svg/nodes/SVGSVGNode.h"

namespace qm {

/// Renders small documents, and reads their records and pixels.
class SvgTest : public AppTest {
protected:
    static constexpr QRgb CLEAR = 0, BLACK = 0xFF000000, WHITE = 0xFFFFFFFF;
    static constexpr QRgb RED = 0xFFFF0000, LIME = 0xFF00FF00, BLUE = 0xFF0000FF;

    static XmlElement documentOf(const QString& content, const QString& rootAttributes = {}) {
        return *XmlElement::parse(
            R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )" +
            rootAttributes + ">" + content + "</svg>");
    }

    /// Gives a new viewer its document, and runs no tick.
    void start(const QString& content, const QString& rootAttributes = {}) {
        viewer = std::make_shared<SVGViewer>(options);
        completions = 0;
        _onComplete = viewer->on(SVGViewer::COMPLETE, [this] {
            ++completions;
            recordsAtCompletion = viewer->allCommands.size();
            picture = paint();
        });
        viewer->setXml(documentOf(content, rootAttributes));
    }

    /// Runs until the document has come to rest, by when it must have completed once.
    void render(const QString& content, const QString& rootAttributes = {}) {
        start(content, rootAttributes);
        settle();
    }

    void settle() {
        EXPECT_TRUE(clock.runUntil([this] { return clock.idle(); }, 60'000));
        EXPECT_EQ(completions, 1);
    }

    /// The viewer's first 100 by 100 units.
    QImage paint() const {
        QImage image = *Images::create(100, 100);
        rasterise(*viewer, image);
        return image;
    }

    SVGNode& node(const QString& id) const {
        SVGNode* found = viewer->svgRoot()->getNode(id);
        if (!found)
            throw std::out_of_range("no node has the id " + id.toStdString());
        return *found;
    }

    const std::vector<StrokeRecord>& records() const { return viewer->allCommands; }

    /// Where each record begins.
    std::vector<QPointF> starts() const {
        std::vector<QPointF> points;
        for (const StrokeRecord& record : records())
            points.emplace_back(record.path.data.at(0), record.path.data.at(1));
        return points;
    }

    SVGViewer::Options options;
    std::shared_ptr<SVGViewer> viewer;
    int completions = 0;
    std::size_t recordsAtCompletion = 0;
    /// As it was at completion, which is when the app takes it.
    QImage picture;

private:
    Subscription _onComplete;
};

using Points = std::vector<QPointF>;

/// A path's commands as letters, M for a move, L for a line and Q for a quadratic curve, so that a move where
/// a line belongs, which lifts the hand's pen, shows.
inline std::string codesOf(const GraphicsPath& path) {
    std::string codes;
    for (const PathCommand command : path.commands)
        codes += command == PathCommand::MoveTo ? 'M' : command == PathCommand::LineTo ? 'L' : 'Q';
    return codes;
}

} // namespace qm
