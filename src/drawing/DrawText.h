#pragma once

#include "drawing/PausableClock.h"
#include "drawing/text/TextLines.h"
#include "fontTools/QMFont.h"

namespace qm {

/// A text, and how it is set.
struct TextLayout {
    QString text;
    /// 0xRRGGBB.
    int colour = 0;
    QString align;
    /// The drawing mode of the glyph views.
    QString mode = DrawMode::MODE_DEFAULT;
    /// Each line is written from its right end.
    bool backwards = false;
    /// Pixels added after every glyph.
    int spacing = 0;
};

/// The text player: lays a text out in a vector font, one element view for each glyph, and has the hand write
/// the glyphs one after another. It raises `DrawImage::DRAWING_PREPARED` when a layout is in place.
class DrawText : public Sprite {
public:
    static constexpr Event<> ALL_DONE{"all_done"};

    /// A text is refused when it is longer, or when the drawings of its glyphs hold more characters.
    static constexpr qsizetype MAX_LENGTH = 4000;
    static constexpr qsizetype MAX_DRAWING_SIZE = 32'000'000;
    /// Once the glyphs' bitmaps hold more pixels than this, the remaining glyphs are left out.
    static constexpr qint64 MAX_PIXELS = 64'000'000;

    explicit DrawText(QMFontPtr font, std::vector<Filter> filters = {});

    /// Starts a new layout. False, and no event, when the text has nothing that the font can draw.
    bool draw(const TextLayout& layout);
    void changeAlignment(const QString& textAlign);
    /// Raises `DrawCanvas::SHOW_PROPERTIES` here and on every ancestor, also when the colour stays.
    void changeColour(int colour);
    void clear();

    void showForEditing();
    void hideNow();

    /// In the order of writing.
    const std::vector<TextLines::Glyph>& glyphs() const { return _glyphs; }
    int countActualCharacters() const { return static_cast<int>(_glyphs.size()); }
    /// Milliseconds that the text would take at a natural pace.
    double defaultTimings() const;

    // Writing. Times are milliseconds.

    /// Each glyph, as it starts, gets an equal share of the time that is left. With `slowMode` time passes
    /// only by `tick`.
    void tracePath(double targetTime, const HandPtr& hand, bool slowMode, int colour);
    void tick(double frameRate);
    void pause();
    /// The glyph under the pen goes on where it stopped, but the pause is taken from the glyphs after it.
    void resume();
    /// Ends the writing where it stands, without `ALL_DONE`.
    void stopDrawing();
    /// Shares the last writing's time out evenly again.
    void initForRun();

    double elapsedTime() const;
    double timeRemaining() const;
    int countTicksDone() const;

    /// Takes effect at the next layout. May be null.
    QMFontPtr font;

private:
    void addGlyph(QChar character);
    void characterPrepared(DrawImage& glyph);
    void dropUnpreparedGlyphs();

    /// The glyph started last, if any.
    DrawImage* currentGlyph() const;
    void nextCharacter();
    void startGlyph();
    void deferNextCharacter();
    /// Since the writing began: by the clock, or in a frame-stepped run by the ticks of the glyphs.
    double timeSpent() const;
    double timeShare() const;

    /// Glyph starts, of all texts, since one was last put off.
    static inline int drawStack = 0;

    std::shared_ptr<TextLines> _container = add<TextLines>();
    TextLayout _layout;
    std::vector<TextLines::Glyph> _glyphs;
    int _preparedCharacters = 0;
    qint64 _pixels = 0;
    Subscriptions _glyphEvents;

    HandPtr _hand;
    double _targetTime = 0;
    double _frameRate = 0;
    bool _slowMode = false;
    PausableClock _clock;
    /// How many glyphs this writing has started.
    int _currentChar = 0;
    /// The glyph started last has finished, and the next has not started.
    bool _nextIsDue = false;
    bool _starting = false;
    Subscription _deferral;
};

} // namespace qm
