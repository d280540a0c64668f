/*
 * Hosts a stage in a native window: it converts mouse, wheel, key and input method events to stage
 * units and copies the painted stage to the screen. fitStage chooses the stage's height from the
 * window's shape, and stageArea then places the stage in the window, with bars where the shapes
 * differ. Painting and pointer conversion both rest on that placement, so what is seen and what is
 * hit agree. The stage's paint requests go through a timer that is paced by the screen's refresh
 * rate and by the cost of the last paint.
 */
#include "runtime/display/Window.h"

#include "runtime/Turn.h"
#include "runtime/display/Rasterise.h"
#include "runtime/display/Stage.h"
#include "runtime/formats/Images.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Clock.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>

namespace qm {
namespace {

constexpr double STAGE_WIDTH = 750;
constexpr double MIN_STAGE_HEIGHT = 1000;
constexpr double OPENING_STAGE_HEIGHT = 1334;
constexpr double MAX_STAGE_HEIGHT = 1625;
/// Screen height left for the title bar and the frame.
constexpr int FRAME_ALLOWANCE = 64;
constexpr QRgb BAR_COLOUR = 0x1E2423;
/// Stage units for one notch of the wheel, which reports 120 to the notch.
constexpr double WHEEL_STEP = 160;
// In stage units, across plus down: a second press 5 across and 6 down from the first makes 11 and
// still counts.
constexpr double DOUBLE_CLICK_DISTANCE = 12;
/// Painting may take at most one part in this many of the thread's time, so that a costly frame, such as
/// an animation over the whole window, leaves the rest to the work that the animation waits for.
constexpr double PAINT_SHARE = 3;

Window* activeWindow = nullptr;

} // namespace

class Window::Surface : public QWindow {
public:
    explicit Surface(std::shared_ptr<Stage> stage) : _stage(std::move(stage)) {
        setMinimumSize({300, 400});
        // With 1080 available the window becomes 571 by 1016, and fitStage makes the stage 1335
        // high, since 750 * 1016 / 571 is just over 1334.5.
        const int height = std::max(400, screen()->availableSize().height() - FRAME_ALLOWANCE);
        resize(qRound(height * STAGE_WIDTH / OPENING_STAGE_HEIGHT), height);
        fitStage();

        _paintTimer.setSingleShot(true);
        _paintTimer.setTimerType(Qt::PreciseTimer);
        connect(&_paintTimer, &QTimer::timeout, this, &Surface::paint);
        _subscriptions += _stage->on(Stage::NEEDS_PAINT, this, &Surface::schedulePaint);
        // Text half composed for the old field is dropped, and the input method is made to ask
        // `answer` again.
        _subscriptions += _stage->on(Stage::FOCUS_CHANGED, [] {
            QGuiApplication::inputMethod()->reset();
            QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
        });
    }

protected:
    bool event(QEvent* event) override {
        switch (event->type()) {
        // Painted at once, whereas a resize joins the other changes that wait for the timer.
        case QEvent::Expose: paint(); break;
        case QEvent::Resize:
            fitStage();
            schedulePaint();
            break;
        case QEvent::Leave: _stage->pointerLeave(); break;
        case QEvent::InputMethod: {
            const auto* input = static_cast<QInputMethodEvent*>(event);
            _stage->inputText(input->commitString(), input->preeditString());
            return true;
        }
        case QEvent::InputMethodQuery: answer(*static_cast<QInputMethodQueryEvent*>(event)); return true;
        default: break;
        }
        return QWindow::event(event);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        const QPointF position = toStage(event->position());
        const bool repeated =
            Clock::realNow() - _lastPressTime < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
            (position - _lastPress).manhattanLength() < DOUBLE_CLICK_DISTANCE;
        // The comparison is with the press just before, so a third quick press gives 3.
        _clickCount = repeated ? _clickCount + 1 : 1;
        _lastPress = position;
        _lastPressTime = Clock::realNow();
        _stage->pointerDown(position, _clickCount, event->modifiers().testFlag(Qt::ShiftModifier));
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        _stage->pointerMove(toStage(event->position()));
        showCursor();
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            _stage->pointerUp(toStage(event->position()));
    }

    void wheelEvent(QWheelEvent* event) override {
        // The sign is turned round: one notch that reports -120 gives a delta of 160.
        _stage->wheel(toStage(event->position()), -event->angleDelta().y() / 120.0 * WHEEL_STEP);
    }

    void keyPressEvent(QKeyEvent* event) override {
        _stage->keyDown({event->key(), event->modifiers(), event->text()});
    }

private:
    void fitStage() {
        // A window 600 by 900 gives 1125; one 1000 by 1000 gives 750, which is raised to 1000. A
        // width of zero counts as 1, to avoid dividing by it.
        const double height = std::round(STAGE_WIDTH * this->height() / std::max(1, width()));
        _stage->resize({STAGE_WIDTH, std::clamp(height, MIN_STAGE_HEIGHT, MAX_STAGE_HEIGHT)});
    }

    /// Where the stage lies in an area of the window's shape.
    QRect stageArea(QSize size) const {
        // The tolerance below is one stage unit in pixels. At 571 by 1016 with a stage 1335 high,
        // the heights differ by about 0.4 against 0.76 allowed, so the stage fills the window.
        const double shape = _stage->stageHeight() / STAGE_WIDTH;
        // The stage's height is rounded, which is no reason for bars.
        if (std::abs(size.height() - size.width() * shape) <= size.width() / STAGE_WIDTH)
            return {{}, size};
        // At 1000 by 1000 with a stage 1000 high this gives 750 by 1000, placed at x = 125.
        const QSize fitted = QSizeF(1, shape).scaled(size, Qt::KeepAspectRatio).toSize();
        return {QPoint(size.width() - fitted.width(), size.height() - fitted.height()) / 2, fitted};
    }

    QTransform stageToWindow() const {
        const QRectF area = stageArea(size());
        return {area.width() / STAGE_WIDTH, 0, 0, area.width() / STAGE_WIDTH, area.x(), area.y()};
    }

    QPointF toStage(QPointF position) const { return stageToWindow().inverted().map(position); }

    void schedulePaint() {
        // In milliseconds from the start of the last paint. At 60 Hz a cheap frame gives 16.7,
        // while one that took 20 gives 60. A refresh rate below 30 counts as 30.
        const double interval =
            std::max(1000 / std::max(30.0, screen()->refreshRate()), PAINT_SHARE * _paintDuration);
        // Further requests join the paint that is already due, and an overdue one gets a delay of
        // 0.
        if (!_paintTimer.isActive())
            _paintTimer.start(static_cast<int>(std::max(0.0, _lastPaintTime + interval - Clock::realNow())));
    }

    void paint() {
        _paintTimer.stop();
        // Returning here leaves the stage still waiting for `render`, so it raises no new
        // NEEDS_PAINT; the next expose event does the painting.
        if (!isExposed())
            return;
        _lastPaintTime = Clock::realNow();
        const QRect whole({}, size());
        if (_store.size() != size())
            _store.resize(size());
        _store.beginPaint(whole);
        Turn::run([this] { paintInto(*_store.paintDevice()); });
        _store.endPaint();
        _store.flush(whole);
        // Includes the flush, and sets the pause before the next paint in schedulePaint.
        _paintDuration = Clock::realNow() - _lastPaintTime;

        // Content may have moved under a pointer that is at rest.
        showCursor();
        if (_stage->focus())
            QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
    }

    void paintInto(QPaintDevice& device) {
        // The renderer works on the window's own pixels, if they are of a kind that it knows.
        auto* screen = dynamic_cast<QImage*>(&device);
        const bool direct = screen && (screen->format() == QImage::Format_RGB32 ||
                                       screen->format() == QImage::Format_ARGB32_Premultiplied);
        const QSize pixels = direct ? screen->size() : size() * devicePixelRatio();
        // The direct image wraps the window's memory without copying it, so it is valid only while
        // that memory is. The other one is painted in device pixels and drawn to the window's size
        // below: 571 by 1016 at a ratio of 2 is painted at 1142 by 2032.
        QImage target = direct ? QImage(screen->bits(), pixels.width(), pixels.height(),
                                        screen->bytesPerLine(), screen->format())
                               : QImage(pixels, QImage::Format_RGB32);
        const QRect area = stageArea(pixels);
        if (area != target.rect())
            target.fill(QColor(BAR_COLOUR));
        _stage->render(target, area);
        if (!direct)
            QPainter(&device).drawImage(QRect({}, size()), target);
    }

    void showCursor() {
        const Cursor wanted = _stage->cursor();
        const Qt::CursorShape shape = wanted == Cursor::Pointing ? Qt::PointingHandCursor
                                      : wanted == Cursor::Text   ? Qt::IBeamCursor
                                                                 : Qt::ArrowCursor;
        if (cursor().shape() != shape)
            setCursor(shape);
    }

    void answer(QInputMethodQueryEvent& query) const {
        const TextField* field = _stage->focus();
        // Answered even without a field, so that the input method is off when nothing takes text.
        query.setValue(Qt::ImEnabled, field && field->mode() == TextField::Mode::Input);
        if (!field)
            return;
        query.setValue(Qt::ImCursorRectangle,
                       (field->globalTransform() * stageToWindow()).mapRect(field->caretRect()));
        const auto secret = Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
        query.setValue(Qt::ImHints, field->masked() ? secret.toInt() : 0);
    }

    std::shared_ptr<Stage> _stage;
    QBackingStore _store{this};
    QTimer _paintTimer;
    double _lastPaintTime = 0;
    double _paintDuration = 0;
    QPointF _lastPress;
    double _lastPressTime = 0;
    int _clickCount = 0;
    // Declared last and so destroyed first, ahead of the timer that the paint request starts.
    Subscriptions _subscriptions;
};

Window::Window(std::shared_ptr<Stage> stage, const QString& title)
    : _surface(std::make_unique<Surface>(std::move(stage))) {
    _surface->setTitle(title);
    activeWindow = this;
}

Window::~Window() {
    activeWindow = nullptr;
}

void Window::setIcon(const DisplayObject& icon) {
    constexpr double SIDE = 128;
    QImage image = *Images::create(SIDE, SIDE);
    // Each axis has its own scale, so an icon 64 by 32 is stretched to fill the square.
    rasterise(icon, image, QTransform::fromScale(SIDE / icon.width(), SIDE / icon.height()));
    _surface->setIcon(QIcon(QPixmap::fromImage(image)));
}

void Window::show() {
    _surface->show();
    // Without a window manager nothing else would give it the keys.
    _surface->requestActivate();
}

Window* Window::active() {
    return activeWindow;
}

} // namespace qm
