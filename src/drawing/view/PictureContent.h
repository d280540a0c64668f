#pragma once

#include "drawing/DrawPath.h"
#include "drawing/view/ElementContent.h"
#include "runtime/display/Bitmap.h"

namespace qm {

class SVGViewer;

/// An SVG picture. It is rendered once into a bitmap, which the stroke plotter then uncovers as a mask.
class PictureContent : public ElementContent {
public:
    using ElementContent::ElementContent;

    /// Null until prepared, and for an empty picture.
    const std::shared_ptr<Bitmap>& bitmap() const { return _bitmap; }
    /// Shows another bitmap, or none. The strokes that uncover it stay.
    void setBitmap(const std::shared_ptr<Bitmap>& bitmap);
    const std::shared_ptr<TidyCommand>& commands() const { return _commands; }
    /// The point of the picture that lies at the bitmap's top-left corner.
    QPointF offset() const { return _commands ? _commands->topLeft : QPointF(); }

    void prepare() override;
    void clear() override;
    void drawSnapshot(QImage& target, bool colour, int size) override;

    void show() override { setShown(true); }
    void hide() override { setShown(false); }
    void showStraightAway() override;

    void draw(RevealOptions options) override;
    void tick(double frameRate) override;
    void pause() override;
    void resume() override;
    void stop() override;
    double elapsedTime() const override { return _drawPath ? _drawPath->elapsedTime() : 0; }
    double timeRemaining() const override { return _drawPath ? _drawPath->timeRemaining() : 0; }

private:
    void rendered();
    void buildCommands(const SVGViewer& viewer);
    double chooseScale(QSizeF size) const;
    QImage rasterisePicture(const SVGViewer& viewer, double margin) const;
    /// Bitmap pixels to a unit of the picture.
    double pixelScale() const;
    void setShown(bool shown);
    void removeMask();
    void revealOriginal();

    std::shared_ptr<SVGViewer> _viewer;
    std::shared_ptr<Bitmap> _bitmap;
    std::shared_ptr<TidyCommand> _commands;
    std::shared_ptr<DrawPath> _drawPath;
    Subscription _onRendered;
    Subscription _onPlotted;
};

} // namespace qm
