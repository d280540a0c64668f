/*
 * Looks up the class for an element's type or draw style in two constant tables and builds it for
 * the given view. Both lookups go through `makeFrom`, so a new kind needs a row in a table and no
 * new branch.
 */
#include "drawing/view/ElementKinds.h"

#include "drawing/DrawImage.h"
#include "drawing/view/GifContent.h"
#include "drawing/view/MorphEntrance.h"
#include "drawing/view/MoveInEntrance.h"
#include "drawing/view/PictureContent.h"
#include "drawing/view/TextContent.h"

namespace qm::ElementKinds {
namespace {

template <class Base>
using Table = std::map<QString, std::function<std::unique_ptr<Base>(DrawImage&)>>;

// Gives a constructor the form of a plain function, so that it can stand in a table. The table's
// function type converts the result to a pointer to the base.
template <class Kind>
std::unique_ptr<Kind> make(DrawImage& view) {
    return std::make_unique<Kind>(view);
}

const Table<ElementContent> CONTENTS{
    {ElementProperties::TYPE_DRAWING, make<PictureContent>},
    {ElementProperties::TYPE_GIF, make<GifContent>},
    {ElementProperties::TYPE_TEXT, make<TextContent>},
};

const Table<ElementEntrance> ENTRANCES{
    {ElementProperties::DRAW_STYLE_MOVEIN, make<MoveInEntrance>},
    {ElementProperties::DRAW_STYLE_MORPH, MorphEntrance::create},
};

template <class Base>
std::unique_ptr<Base> makeFrom(const Table<Base>& table, const QString& name, DrawImage& view) {
    const auto row = table.find(name);
    // A name without a row is not an error here; the caller must be ready for null.
    return row == table.end() ? nullptr : row->second(view);
}

} // namespace

std::unique_ptr<ElementContent> makeContent(DrawImage& view) {
    return makeFrom(CONTENTS, view.properties()->elementType, view);
}

std::unique_ptr<ElementEntrance> makeEntrance(DrawImage& view) {
    return makeFrom(ENTRANCES, view.properties()->drawStyle, view);
}

} // namespace qm::ElementKinds
