// Gradients: paint for the fills and strokes of the nodes that name them.
#pragma once

#include "svg/core/SVGNode.h"

namespace qm {

/// A `stop` element; its gradient reads it.
class SVGStopNode : public SVGNode {
public:
    using SVGNode::SVGNode;
};

/// What a gradient lacks, it takes from the node that its `href` names.
class SVGGradient : public SVGNode {
public:
    using SVGNode::SVGNode;

    /// `fill-opacity` does not apply to a gradient.
    virtual void beginGradientFill(SVGNode& node) = 0;
    /// Turns the line that is set on the node's draw sprite into the gradient.
    virtual void lineGradientStyle(SVGNode& node, double alpha = 1) = 0;
    /// From the gradient square into the drawing coordinates of the painted node.
    virtual QTransform getMatrix(SVGNode& node) = 0;
    Gradient::Spread getSpreadMethod() const;
    /// The stops at the end of the `href` chain, neither sorted nor clamped. There are none before that
    /// gradient's first render. The node will render again when a stop that has an id does.
    std::vector<Gradient::Stop> getStopData(SVGNode& node, double alpha = 1);

protected:
    std::optional<QString> _getAttribute(QStringView name, bool useStyles) const override;
    std::optional<QString> _getStyle(QStringView name) const override;

    Gradient paintFor(SVGNode& node, Gradient::Type type, double alpha);
    bool inUserSpace() const;
    /// Of the gradient and its chain, never of its ancestors.
    QString ownValue(QStringView name, const QString& fallback) const;
    /// A length in user space, and a fraction of the box otherwise.
    double coordinate(const SVGNode& node, const QString& text, Qt::Orientation direction) const;
    /// The last steps of every matrix: the gradient's own transform, and the shift to the node's draw sprite.
    QTransform placed(const QTransform& matrix, SVGNode& node) const;

private:
    template <class Ask>
    std::optional<QString> askSource(Ask ask) const;
};

class SVGLinearGradient : public SVGGradient {
public:
    using SVGGradient::SVGGradient;

    void beginGradientFill(SVGNode& node) override;
    void lineGradientStyle(SVGNode& node, double alpha = 1) override;
    QTransform getMatrix(SVGNode& node) override;
};

class SVGRadialGradient : public SVGGradient {
public:
    using SVGGradient::SVGGradient;

    void beginGradientFill(SVGNode& node) override;
    void lineGradientStyle(SVGNode& node, double alpha = 1) override;
    QTransform getMatrix(SVGNode& node) override { return circleFor(node).matrix; }

private:
    struct Circle {
        QTransform matrix;
        /// How far out the focal point lies, as a part of the radius.
        double focalLen = 0;
    };

    Circle circleFor(SVGNode& node) const;
    Gradient radialPaint(SVGNode& node, double alpha);
};

} // namespace qm
