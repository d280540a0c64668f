#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/formats/Xml.h"
#include "svg/StrokeRecord.h"

namespace qm {

class SVGDocument;
class SVGSVGNode;

/// The entry to the SVG engine: a sprite that renders one document over frame ticks, one tree level a tick,
/// and then raises `COMPLETE`. From then on it holds the picture and its stroke records. It need not be on
/// the display. Make it with `std::make_shared` or `Sprite::add`, and leave it untransformed until it
/// completes.
class SVGViewer : public Sprite {
public:
    struct Options {
        /// Paints every fill white.
        bool outlined = false;
        /// In outline mode, the colour of every stroke when it is above 0.
        int nonWhiteColour = -1;
        /// Strokes keep their width when the picture is scaled.
        bool ignoreLineScaling = false;
        bool sketch = false;
    };

    /// The largest file that is read as a document.
    static constexpr qint64 MAX_DOCUMENT_BYTES = 32 << 20;

    SVGViewer();
    explicit SVGViewer(const Options& options);
    ~SVGViewer() override;

    /// Null without a document.
    XmlElement xml() const;
    /// Clears the viewer and starts on a document, unless that is null. The engine writes into the document
    /// (styles and texts), so hand it a copy of one that is needed again.
    void setXml(const XmlElement& document);
    /// Clears the viewer and fetches a document. A failed load raises nothing.
    void loadURL(const QString& address);
    /// Stops all rendering and drops the node tree. The picture and the records stay.
    void kill();
    /// As `kill`, and drops the picture and the records too.
    void clear();

    /// Null without a document.
    SVGSVGNode* svgRoot() const;
    /// Whether nodes wait for a frame tick. They may after completion too, because a node renders again
    /// whenever one that it refers to does.
    bool isRendering() const;

    /// What a size or a percentage is taken of where a document gives none.
    static constexpr double getWidth() { return 1024; }
    static constexpr double getHeight() { return 768; }

    /// Sets the length of a suspension. It starts none.
    void drawStilted(int delayMs) { susTimer = delayMs; }
    void unSuspendNow() { isSuspended = false; }

    const bool outlined;
    const int nonWhiteColour;
    const bool ignoreLineScaling;
    /// While true, rendering waits.
    bool isSuspended = false;
    std::optional<int> susTimer;

    /// In the order of rendering, which is breadth-first. Hidden shapes are here too, and a shape that
    /// renders again is here again: stored folios are timed by that.
    std::vector<StrokeRecord> allCommands;
    /// The top-left corner of all stroke points, less half the line width.
    std::optional<QPointF> topLeft;
    /// For the folio player; the engine never sets it.
    std::optional<QPointF> rotationPoint;
    /// Whether a raster image was drawn, and the last one that was.
    bool containsBitmap = false;
    QImage bitmapData;
    double lineScaleDown;
    double lineScaleUp = 1;

private:
    std::shared_ptr<SVGDocument> _document;
    DisplayObjectPtr _picture;
    Subscription _onComplete;
    Subscription _urlLoader;
};

} // namespace qm
