#pragma once

#include "drawing/element/ElementPicture.h"
#include "drawing/element/GIFLoopOptions.h"
#include "drawing/element/OrvelleFilter.h"
#include "drawing/handUtils/structures/ArcEnum.h"
#include "drawing/handUtils/structures/Compass.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/Effects.h"

#include <QPointF>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace qm {

class DrawImage;
class ElementProperties;
class QMFont;
class SoundEffect;

using ElementPropertiesPtr = std::shared_ptr<ElementProperties>;

/// The times with which an element is played, in milliseconds: all finite, none negative.
struct ElementTimes {
    double draw = 0;
    double pause = 0;
    double transition = 0;

    double total() const { return draw + pause + transition; }
};

/// The record of one folio element: what it shows, where, for how long and in which style.
class ElementProperties : public EventDispatcher {
public:
    static constexpr QLatin1StringView TYPE_DRAWING{"drawing"};
    static constexpr QLatin1StringView TYPE_TEXT{"text"};
    static constexpr QLatin1StringView TYPE_GIF{"gif"};
    static constexpr QLatin1StringView TYPE_CHARACTER{"character"};
    static constexpr QLatin1StringView TYPE_CHART{"chart"};
    static constexpr QLatin1StringView DRAW_STYLE_NORMAL{"draw_style_normal"};
    static constexpr QLatin1StringView DRAW_STYLE_MOVEIN{"draw_style_movein"};
    static constexpr QLatin1StringView DRAW_STYLE_MORPH{"draw_style_morph"};
    static constexpr QLatin1StringView CHART_PREFIX{"chart-"};

    static constexpr Event<> CHANGE_FONT{"change_font"};
    /// A text was set on a record whose text was empty.
    static constexpr Event<> CALC_TEXT_TIMING{"calc_text_timing"};
    static constexpr Event<> TIME_CHANGED{"time_changed"};
    static constexpr Event<> TEXT_FONT{"text_font"};

    /// Values of `colourEffect`; any other leaves the picture as it is.
    static constexpr int EFFECT_OUTLINE = 1;
    static constexpr int EFFECT_SILHOUETTE = 3;
    static constexpr int EFFECT_HALF_TRANSPARENT = 4;

    /// Values of `obsoleteCustomHandIndex`.
    static constexpr int NO_CUSTOM_HAND_SET = -4;
    static constexpr int CUSTOM_HIDE_HAND = -3;
    static constexpr int CUSTOM_LEFT_HAND = -2;
    static constexpr int CUSTOM_RIGHT_HAND = -1;
    static constexpr int NOT_USING_OBSOLETE_INDEX = -99;

    /// A `targetTime` that is worked out when the element is prepared.
    static constexpr double AUTOMATIC_TIME = -1;
    /// A `targetHeight` that keeps the picture at its own size.
    static constexpr double NATURAL_SIZE = -1;
    /// The element size for which the sizes in filter records are given.
    static constexpr double FILTER_BASE_SIZE = 400;

    static inline quint32 lastElementID = 0;
    /// When set, the canvas announces a forced property change for each element that it loads.
    static inline bool forcedPropertyChange = false;

    explicit ElementProperties(QString elementType, QString descName = {}, ElementPicture drawingXML = {},
                               QString drawingText = {}, const std::shared_ptr<DrawImage>& owner = {},
                               std::shared_ptr<QMFont> font = {});

    /// A copy of exactly what the element's XML carries, with the same owning view.
    ElementPropertiesPtr clone() const;
    /// Lets go of the owning view and the picture.
    void killProps();

    // Times, in milliseconds.

    double targetTime() const { return _targetTime; }
    void setTargetTime(double time);
    double pauseTime() const { return _pauseTime; }
    void setPauseTime(double time);
    double transitionTime() const { return _transitionTime; }
    void setTransitionTime(double time);
    double totalTime() const { return _transitionTime + _pauseTime + _targetTime; }
    /// The three times with every value that cannot be played (negative, not finite) taken as 0.
    ElementTimes playTimes() const;

    /// The SVG picture, or the source of an animated GIF; null when the element has none.
    const XmlElement& drawingXML() const { return _picture.document(); }
    /// The picture, and when there is none, which of the forms of none it is.
    const ElementPicture& picture() const { return _picture; }
    void setPicture(ElementPicture picture) { _picture = std::move(picture); }

    // Text. The setters tell the owning view.

    const QString& drawingText() const { return _drawingText; }
    void setDrawingText(const QString& text);
    /// 0xRRGGBB. Also the colour of outlines, of the silhouette and of the pen.
    int textColour() const { return _textColour; }
    void setTextColour(int colour);
    const QString& textAlign() const { return _textAlign; }
    void setTextAlign(const QString& alignment);
    /// For both, none means the font used last, else the first one loaded, if any.
    const std::shared_ptr<QMFont>& font() const;
    void setFont(std::shared_ptr<QMFont> font);

    bool isChart() const { return descName.startsWith(CHART_PREFIX); }
    QString typeDescription() const;
    /// A short label.
    QString content() const;
    /// Steps on through the mirrorings: left to right, both ways, top to bottom, neither.
    void flipFlop();

    // Filters.

    /// The filter of that type, added if need be. The reference holds until `filters` changes.
    OrvelleFilter& addFilter(const QString& type);
    void removeFilter(const QString& type);
    QString describeFilters() const;
    /// How far the filters would reach beyond the picture.
    double getLargestFilter(double size = FILTER_BASE_SIZE) const;
    /// Always empty: filter records are kept, but none becomes a display filter.
    std::vector<Filter> getActualFilters(double size = FILTER_BASE_SIZE) const;
    static std::vector<Filter> calcActualFilters(const std::vector<OrvelleFilter>& filters,
                                                 double size = FILTER_BASE_SIZE);

    // The sound effect.

    void updateSoundEffectStartTime();
    /// These two do nothing: folios cannot hold sound effects. One is attached through `soundEffect`.
    void addSoundEffect(const std::shared_ptr<SoundEffect>& /*effect*/) {}
    void removeSoundEffect(const std::shared_ptr<SoundEffect>& /*effect*/) {}

    std::weak_ptr<DrawImage> DIParent;
    QString elementType;
    QString descName;
    quint32 elementID;
    QString drawStyle = DRAW_STYLE_NORMAL;
    double startTime = 0;
    /// Added by the user rather than loaded: the picture is scaled to `targetHeight`.
    bool newImage = false;
    /// Whether there are unsaved changes.
    bool changes = false;
    bool isCommExImage = false;
    std::shared_ptr<SoundEffect> soundEffect;

    // Placement. The picture's centre, or its rotation point, lies at `currentPos`.
    QPointF currentPos;
    QPointF scales{1, 1};
    double rotation = 0;
    std::optional<QPointF> rotationPoint;
    bool flipHoriz = false;
    bool flipVert = false;
    int flipIt = 0;
    double targetHeight;
    /// The scale at which the picture is rasterised.
    double theScale = 1;

    // Look.
    int colourEffect = 0;
    double opacity = 1;
    QString blendMode;
    std::vector<OrvelleFilter> filters;
    quint32 oldColor = 0;
    bool sketchStyle = false;
    /// The hand also follows the outlines of shapes that have no stroke.
    bool drawDetail = false;

    // The hand. An empty id means the folio's default hand.
    QString customHandMD5;
    int obsoleteCustomHandIndex = NOT_USING_OBSOLETE_INDEX;
    bool followMode = false;

    // A stored camera view, and the size of the canvas for which it was stored.
    std::optional<QPointF> cameraPosition;
    double cameraScale = std::numeric_limits<double>::quiet_NaN();
    std::optional<QPointF> cameraCanvasWidHei;

    // Texts and animated GIFs.
    bool textBackwards = false;
    int textSpacing = 0;
    bool keepRunning = false;
    QString loopOptions = GIFLoopOptions::FIT_TO_TIME;

    // The move-in and morph styles.
    int movinCompass = Compass::SOUTH_EAST;
    int movinFlow = 0;
    int movinArc = ArcEnum::STRAIGHT;
    bool movinAllowRotate = true;
    quint32 morphFromID = 0;
    std::weak_ptr<DrawImage> morphFromDI;
    bool morphCamera = false;
    bool morphRemoveOld = true;

    // The brush and its shape.
    int brush = 0;
    double airfoil_yhalf = 6;
    double airfoil_tmax = 0.3;
    double calligraphy_amplitude = 5.5;
    double calligraphy_angle = 45;
    double shake = 3;
    double wobbly_freq = 3;
    double serrated_freq = 0.07;
    bool if_dots = true;
    int space = 8;
    int dash = 4;
    int dot = 2;

private:
    void tellView(void (DrawImage::*handler)()) const;

    ElementPicture _picture;
    double _targetTime = AUTOMATIC_TIME;
    double _pauseTime;
    double _transitionTime;
    QString _drawingText;
    int _textColour = 0;
    QString _textAlign = QStringLiteral("left");
    mutable std::shared_ptr<QMFont> _font;
};

} // namespace qm
