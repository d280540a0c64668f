#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

namespace qm::e2e {

/// Where things are on a stage 750 by 1334, the shape of the window that the journeys open, and the
/// colours by which a page or dialog is known. The pages lay themselves out from the top, so the
/// places hold for a project of two sentences.
namespace Stage {

struct Landmark {
    QPointF point;
    QRgb colour;

    /// Within a few steps of each channel, which leaves room for anti-aliasing.
    bool on(const QImage& stage) const {
        const QColor seen = stage.pixelColor(point.toPoint()), wanted(colour);
        const auto near = [](int a, int b) { return std::abs(a - b) <= 12; };
        return near(seen.red(), wanted.red()) && near(seen.green(), wanted.green()) &&
               near(seen.blue(), wanted.blue());
    }
};

inline constexpr QSize WINDOW{750, 1334};

// Every page
inline constexpr QPointF MENU{694, 65};
inline constexpr QPointF NEXT{650, 185};
// The script page
inline constexpr QPointF SCRIPT{375, 386};
inline constexpr Landmark SCRIPT_PAGE{{30, 185}, 0xFCFFF5}; // no back button
// The pictures page: a row a sentence, 270 apart
inline constexpr double ROW_STEP = 270;
inline constexpr QPointF PICTURE{100, 412};
inline constexpr QPointF RECORD{650, 412};
inline constexpr QRectF ROW{12, 255, 726, 250};
inline constexpr Landmark PICTURES_PAGE{{650, 380}, 0xF9E7E2};          // the first row's record button
inline constexpr Landmark PICTURES_PAGE_RECORDED{{650, 380}, 0xDDF2EB}; // ... once it has a take
// The picture chooser: five pictures a row, 150 apart
inline constexpr QPointF SECOND_CHOICE{215, 110};
inline constexpr Landmark CHOOSER{{375, 1259},
                                  0x374140}; // its cancel button, as in the colour and paper pickers
// The recording bar
inline constexpr QPointF STOP{634, 1259};
inline constexpr QRectF RECORDING_TIME{130, 1225, 200, 40};
inline constexpr Landmark RECORDING{{40, 1259}, 0xFF6B61};
// The video page
inline constexpr QRectF VIDEO{0, 250, 750, 380};
inline constexpr QRectF OPTIONS{16, 728, 718, 152};
inline constexpr QPointF HAND{106, 804};
inline constexpr QPointF BACKGROUND{285, 804};
inline constexpr QPointF PAPER{644, 804};
inline constexpr QPointF SAVE_ONLINE{196, 1274};
inline constexpr QPointF PUBLISH{555, 1274};
inline constexpr Landmark VIDEO_PAGE{{60, 684}, 0x374140}; // the transport bar
// The colour picker (a 150 square a colour) and the paper picker
inline constexpr QPointF SAND_COLOUR{75, 975};
inline constexpr QPointF RECYCLED_PAPER{525, 75};
// The menu and the project list
inline constexpr QPointF OPEN_PROJECT{375, 298};
inline constexpr QPointF FIRST_PROJECT{300, 350};
inline constexpr Landmark PROJECT_LIST{{300, 350}, 0xFCFFF5};
// The message dialog (its OK button lies lower the more lines it shows) and the question dialog
inline constexpr QPointF MESSAGE_OK{375, 730};
inline constexpr QRectF MESSAGE_BUTTONS{115, 660, 520, 140}; // below the video
inline constexpr QPointF YES{509, 730};
inline constexpr Landmark MESSAGE{{200, 730}, 0x0B7268};
inline constexpr Landmark QUESTION{{200, 730}, 0xE6EDE6}; // its no button
// The account forms
inline constexpr QPointF FIRST_NAME{227, 479};
inline constexpr QPointF LAST_NAME{522, 479};
inline constexpr QPointF EMAIL{375, 619};
inline constexpr QPointF PASSWORD{375, 759};
inline constexpr QPointF TERMS{112, 848};
inline constexpr QPointF SIGN_UP{375, 944};
inline constexpr QPointF LOG_IN{375, 806};
inline constexpr Landmark REGISTER_FORM{{150, 944}, 0x0B7268};
inline constexpr Landmark LOGIN_FORM{{150, 806}, 0x0B7268};
// The published link
inline constexpr QPointF OPEN_LINK{375, 882};
inline constexpr Landmark LINK_DETAILS{{120, 881}, 0x0B7268};

} // namespace Stage
} // namespace qm::e2e
