#pragma once

#include "ui/theme/Drawing.h"

namespace qm {

/// A drawn piece of the interface. It is aligned by its frame, whatever shadows or touch areas reach beyond.
class Symbol : public Sprite {
public:
    explicit Symbol(QSizeF size) : _size(size) {}

    double width() const override { return _size.width() * scaleX(); }
    double height() const override { return _size.height() * scaleY(); }
    void setWidth(double width) override { setScaleX(width / _size.width()); }
    void setHeight(double height) override { setScaleY(height / _size.height()); }

    /// In the symbol's own coordinates.
    QRectF frame() const { return {{}, _size}; }

protected:
    void setFrameSize(QSizeF size) { _size = size; }

private:
    QSizeF _size;
};

/// Names a part of a symbol, so that it can be found in the display tree.
template <class Part>
std::shared_ptr<Part> named(const QString& name, std::shared_ptr<Part> part) {
    part->setName(name);
    return part;
}

} // namespace qm
